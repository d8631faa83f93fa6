#include "audio/anthem/qt/track_details_view.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "host/color.h"
#include "views/qt/brand_font.h"
#include "views/qt/click_on_enter.h"
#include "views/qt/focus_ring.h"
#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

// The music service's green.
constexpr Color buttonTitleColor = Color::fromRgb(0x30D667);

VOVLabel* makeOneLineLabel(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov, const char* identifier)
{
    auto* label = new VOVLabel(std::move(mainQueue), std::move(vov));
    label->setObjectName(QString::fromLatin1(identifier));
    // Just under 1: the font keeps its size, and what does not fit is cut with an ellipsis.
    label->setMinimumScaleFactor(0.99);
    label->setMinimumWidth(1);
    return label;
}

QPushButton* makePlayFullTrackButton()
{
    auto* button = new QPushButton(QStringLiteral("Play Full Track"));
    button->setObjectName(QStringLiteral("play_full_track_button"));
    button->setFlat(true);
    button->setFont(brandFont({12, FontWeight::regular}));
    button->setCursor(Qt::PointingHandCursor);
    // Tab reaches it, taps do not focus it, and Enter presses it as Space does.
    button->setFocusPolicy(Qt::TabFocus);
    clickOnEnter(*button);
    new FocusRing(*button);
    // A text button: no frame, and no padding beyond the text's own; underlined as the keyboard's
    // focus ring would show.
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; background: transparent; }"
                                         "QPushButton[%1=\"true\"] { text-decoration: underline; }")
                              .arg(QLatin1String(FocusRing::shownProperty)));
    return button;
}

} // namespace

TrackDetailsView::TrackDetailsView(std::shared_ptr<MainQueue> mainQueue, Alignment alignment,
                                   std::shared_ptr<const VOV> vov, QWidget* parent)
    : QWidget(parent), alignment_(alignment), trackTitleLabel_(makeOneLineLabel(mainQueue, vov, "track_title_label")),
      serviceIconView_(new QLabel), artistLabel_(makeOneLineLabel(mainQueue, vov, "artist_label")),
      playFullTrackButton_(makePlayFullTrackButton()), verticalStackView_(new StackView(StackView::Axis::vertical)),
      artistRowStackView_(new StackView(StackView::Axis::horizontal))
{
    serviceIconView_->setScaledContents(false);
    serviceIconView_->setAlignment(Qt::AlignCenter);

    artistRowStackView_->setAlignment(StackView::Alignment::leading);
    artistRowStackView_->setSpacing(2);
    artistRowStackView_->setArrangedSubviews({serviceIconView_, artistLabel_});

    verticalStackView_->setAlignment(alignment == Alignment::center ? StackView::Alignment::center
                                                                    : StackView::Alignment::leading);
    verticalStackView_->setDistribution(StackView::Distribution::equalSpacing);
    verticalStackView_->setArrangedSubviews({trackTitleLabel_, artistRowStackView_, playFullTrackButton_});

    auto* edges = new QVBoxLayout(this);
    edges->setContentsMargins(0, 0, 0, 0);
    edges->addWidget(verticalStackView_);

    connect(playFullTrackButton_, &QPushButton::clicked, this, [this] {
        if (const auto receiver = receiver_.lock()) receiver->didTapPlayFullTrackButton();
    });

    playFullTrackButton_->setHidden(true);
    setPlayFullTrackButtonAlpha(0);
    serviceIconView_->setHidden(true);
    layoutIfNeeded();
}

// The title's colour carries the opacity: a graphics effect would also do, but widgets that
// have one are left out when a view is rendered into an image.
void TrackDetailsView::setPlayFullTrackButtonAlpha(double alpha)
{
    playFullTrackButtonAlpha_ = alpha;
    auto colors = playFullTrackButton_->palette();
    colors.setColor(QPalette::ButtonText, toQColor(buttonTitleColor.withAlpha(alpha)));
    playFullTrackButton_->setPalette(colors);
}

void TrackDetailsView::layoutIfNeeded()
{
    verticalStackView_->layout()->activate();
    layout()->activate();
}

} // namespace zeruv
