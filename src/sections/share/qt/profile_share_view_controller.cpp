#include "sections/share/qt/profile_share_view_controller.h"

#include <utility>

#include <QBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

#include "foundations/streams/log.h"
#include "host/app_kit/vorrel.h"
#include "sections/share/profile_share_sheet.h"
#include "sections/share/qt/bottom_sheet.h"
#include "sections/share/qt/elided_label.h"
#include "sections/share/qt/rounded_image_view.h"
#include "sections/share/qt/share_target_button.h"
#include "views/qt/brand_font.h"
#include "views/qt/divider_view.h"
#include "views/qt/qt_color.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

namespace {

constexpr int sideMargin = 16;
constexpr int headerSpacing = 12;
constexpr int targetSpacing = 8;
constexpr int cancelButtonHeight = 48;
constexpr FontStyle linkStyle{14, FontWeight::regular};
constexpr FontStyle cancelStyle{16, FontWeight::bold};
constexpr Color cancelBackground = Color::fromRgb(0xF0F1F3);

QImage decoded(const EncodedImage& data)
{
    return QImage::fromData(reinterpret_cast<const uchar*>(data.data()), static_cast<int>(data.size()));
}

// A target's icon, or none when it has none or it cannot be decoded.
QImage iconOf(const ShareActivity& activity)
{
    const auto data = activity.icon();
    if (data.empty()) return {};
    auto icon = decoded(data);
    if (icon.isNull())
        log(5, [] { return AnyLoggable{"Share target icon could not be decoded"}; },
            {{"activityType", activity.activityType()}});
    return icon;
}

} // namespace

ProfileShareViewController::ProfileShareViewController(std::shared_ptr<MainQueue> mainQueue,
                                                       std::shared_ptr<ShareActivityProvider> activities,
                                                       std::shared_ptr<ImageService> imageService,
                                                       std::shared_ptr<ShareProfileItemSource> itemSource,
                                                       ProfileShareViewState /*viewState*/)
    : mainQueue_(std::move(mainQueue)), activities_(std::move(activities)), imageService_(std::move(imageService)),
      itemSource_(std::move(itemSource))
{}

void ProfileShareViewController::viewDidLoad()
{
    auto& root = view();
    sheet_ = new BottomSheet;
    sheet_->setObjectName(QStringLiteral("backdrop"));
    sheet_->setAccessibleName(QStringLiteral("Close"));
    sheet_->setBackdropTapHandler([this] { cancel(); });
    auto& panel = sheet_->panel();
    panel.setObjectName(QStringLiteral("sheetPanel"));
    panel.setAccessibleName(QStringLiteral("Share"));

    auto* column = new QVBoxLayout(&panel);
    column->setContentsMargins(0, 0, 0, sideMargin);
    column->setSpacing(0);
    column->addWidget(makeHeader(itemSource_->item()));
    auto* divider = new DividerView(mainQueue_, nullptr);
    divider->setColor(Vorrel::borderLightGray());
    column->addWidget(divider);
    column->addWidget(makeTargetRow());
    column->addWidget(makeCancelButton());

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &root);
    QObject::connect(escape, &QShortcut::activated, escape, [this] { cancel(); });

    auto* edges = new QVBoxLayout(&root);
    edges->setContentsMargins(0, 0, 0, 0);
    edges->addWidget(sheet_);
}

void ProfileShareViewController::viewWillAppear()
{
    const auto url = itemSource_->item().previewImageURL;
    if (!url || !preview_->image().isNull()) return;
    sinkOnMainQueue(imageService_->image(*url), mainQueue_, weakSelf<ProfileShareViewController>(),
                    [url = *url](ProfileShareViewController& controller, const Result<EncodedImage>& result) {
                        controller.showPreview(result, url);
                    })
        .store(cancellables_);
}

void ProfileShareViewController::viewDidAppear()
{
    // Keys go to the sheet, not to what it covers; Tab then reaches the first target.
    sheet_->panel().setFocus(Qt::OtherFocusReason);
}

void ProfileShareViewController::viewDidDisappear()
{
    cancellables_ = {};
}

QWidget* ProfileShareViewController::makeHeader(const ShareItem& item)
{
    auto* header = new QWidget;
    preview_ = new RoundedImageView(previewSide, previewCornerRadius);
    preview_->setObjectName(QStringLiteral("previewImage"));
    preview_->setAccessibleName(QStringLiteral("Profile photo"));

    // Without a link the targets receive no text, so the header shows none rather than words
    // that would pass for one.
    auto* link = new ElidedLabel(Qt::ElideMiddle);
    link->setObjectName(QStringLiteral("linkLabel"));
    link->setText(QString::fromStdString(item.text));
    link->setAccessibleName(link->text());
    link->setFont(brandFont(linkStyle));
    auto palette = link->palette();
    palette.setColor(QPalette::WindowText, toQColor(Vorrel::textBase()));
    link->setPalette(palette);
    // Only ever hidden here: showing a widget that has no parent yet would open it as a window.
    if (item.text.empty()) link->hide();

    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(sideMargin, sideMargin, sideMargin, sideMargin);
    row->setSpacing(headerSpacing);
    row->addWidget(preview_);
    row->addWidget(link, 1);
    row->addStretch();
    return header;
}

QWidget* ProfileShareViewController::makeTargetRow()
{
    auto* targets = new QWidget;
    auto* row = new QHBoxLayout(targets);
    // The first icon lines up with the preview photo above it.
    const int edge = sideMargin - (ShareTargetButton::buttonWidth - ShareTargetButton::iconSide) / 2;
    row->setContentsMargins(edge, sideMargin, edge, sideMargin);
    row->setSpacing(targetSpacing);
    for (const auto& activity : ProfileShareSheet::offeredActivities(activities_->activities())) {
        auto* button = new ShareTargetButton(QString::fromStdString(activity->title()), iconOf(*activity));
        button->setObjectName(QStringLiteral("shareTarget:") + QString::fromStdString(activity->activityType()));
        QObject::connect(button, &QAbstractButton::clicked, button, [this, activity] { choose(*activity); });
        row->addWidget(button);
    }
    row->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("shareTargets"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The row itself is no control: Tab goes from target to target, and the row scrolls to show
    // the one that has focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(targets);
    // The panel's white shows through.
    scroll->viewport()->setAutoFillBackground(false);
    targets->setAutoFillBackground(false);
    // As tall as the row, and the scroll bar when the targets overflow the width; the bar comes
    // and goes with the scroll range.
    const auto fitHeight = [scroll, targets] {
        const auto* bar = scroll->horizontalScrollBar();
        scroll->setFixedHeight(targets->sizeHint().height() + (bar->maximum() > 0 ? bar->sizeHint().height() : 0));
    };
    fitHeight();
    QObject::connect(scroll->horizontalScrollBar(), &QScrollBar::rangeChanged, scroll, fitHeight);
    return scroll;
}

QWidget* ProfileShareViewController::makeCancelButton()
{
    auto* area = new QWidget;
    auto* button = new QPushButton(QStringLiteral("Cancel"));
    button->setObjectName(QStringLiteral("cancelButton"));
    button->setAccessibleName(QStringLiteral("Cancel"));
    button->setFont(brandFont(cancelStyle));
    button->setFixedHeight(cancelButtonHeight);
    // Enter presses it too, as it does a dialog's buttons.
    button->setAutoDefault(true);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; border-radius: 10px; }"
                       "QPushButton:pressed { background-color: %3; }"
                       "QPushButton:focus { border: 2px solid %4; }")
            .arg(toQColor(cancelBackground).name(), toQColor(Vorrel::textBase()).name(),
                 toQColor(Vorrel::borderLightGray()).name(), toQColor(vorrelBrand()).name()));
    QObject::connect(button, &QPushButton::clicked, button, [this] { cancel(); });

    auto* edges = new QHBoxLayout(area);
    edges->setContentsMargins(sideMargin, 0, sideMargin, 0);
    edges->addWidget(button);
    return area;
}

void ProfileShareViewController::choose(ShareActivity& activity)
{
    if (isClosed_) return;
    // Marked closed before the target runs: a target that opens a window of its own spins the event
    // loop, and nothing clicked meanwhile may close the sheet a second time.
    isClosed_ = true;
    const bool taken = activity.perform(itemSource_->item());
    dismiss(activity.activityType(), taken);
}

void ProfileShareViewController::cancel()
{
    if (isClosed_) return;
    isClosed_ = true;
    dismiss(std::nullopt, false);
}

void ProfileShareViewController::dismiss(std::optional<std::string> activityType, bool completed)
{
    view().hide();
    // Told from the main queue, once the click or key that closed the sheet has been handled: the
    // receiver lets go of the sheet, and its widgets must not go in the middle of their own event.
    mainQueue_->async([self = weakSelf<ProfileShareViewController>(),
                       outcome = ProfileShareSheet::outcome(std::move(activityType), completed)] {
        const auto controller = self.lock();
        if (!controller) return;
        if (const auto receiver = controller->receiver_.lock()) receiver->didFinishSharing(outcome);
    });
}

void ProfileShareViewController::showPreview(const Result<EncodedImage>& result, const Url& url)
{
    if (!result) {
        log(5, [] { return AnyLoggable{"Share preview photo could not be loaded"}; },
            {{"url", url.text()}, {"error", result.error().description()}});
        return;
    }
    auto image = decoded(*result);
    if (image.isNull()) {
        log(5, [] { return AnyLoggable{"Share preview photo could not be decoded"}; }, {{"url", url.text()}});
        return;
    }
    preview_->setImage(std::move(image));
}

} // namespace zeruv
