/*
 * Builds the report screen when its view loads: a prompt naming the user, one radio row per
 * reason, and Send and Cancel buttons at the bottom. Send stays disabled until a reason is picked.
 * Either button calls finish, which acts at most once per controller and tells the listener on the
 * main queue. Send is reported as a completion carrying the user ID and Cancel as a cancellation;
 * the chosen reason is not passed on.
 */
#include "adapters/qt/reporting/user_report_view_controller.h"

#include <utility>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "host/app_kit/vorrel.h"
#include "views/qt/brand_font.h"
#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

// The screen's outer margin, also used as the gap between its sections.
constexpr int margin = 20;
// The minimum height of each reason row.
constexpr int reasonHeight = 44;
constexpr int buttonHeight = 48;
constexpr int buttonSpacing = 12;
constexpr FontStyle promptStyle{20, FontWeight::semibold};
constexpr FontStyle reasonStyle{16, FontWeight::regular};
constexpr FontStyle buttonStyle{16, FontWeight::bold};
// The Cancel button's background; Send uses the brand colour instead.
constexpr Color cancelBackground = Color::fromRgb(0xF0F1F3);

// A reason, chosen by a tap anywhere on its row, as in a phone's lists.
class ReasonButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // By default, Qt counts only the indicator and label as the hit area. Using the whole rect
    // makes a tap anywhere on the row toggle it.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QString hex(const Color& color)
{
    // HexArgb keeps the alpha that the disabled colours need; the default name format would drop
    // it.
    return toQColor(color).name(QColor::HexArgb);
}

// A wide rounded button in `background` with its title in `foreground`; disabled, both fade.
QPushButton* makeButton(const char* title, const char* name, const Color& background, const Color& foreground)
{
    // Latin-1 is enough for the ASCII titles and object names passed in this file.
    auto* button = new QPushButton(QString::fromLatin1(title));
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(button->text());
    button->setFont(brandFont(buttonStyle));
    button->setFixedHeight(buttonHeight);
    // With autoDefault on, a focused button also fires on Enter or Return, not only on Space.
    button->setAutoDefault(true);
    // The five colours in arg fill %1 to %5 in order. On focus, a 2px border replaces border:
    // none, so keyboard users can see which button is current.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; "
                                         "border-radius: 10px; }"
                                         "QPushButton:disabled { background-color: %3; color: %4; }"
                                         "QPushButton:focus { border: 2px solid %5; }")
                              .arg(hex(background), hex(foreground), hex(background.withAlpha(0.35)),
                                   hex(foreground.withAlpha(0.8)), hex(Vorrel::textBase())));
    return button;
}

} // namespace

UserReportViewController::UserReportViewController(std::shared_ptr<MainQueue> mainQueue,
                                                   std::weak_ptr<UserReportListener> listener, std::string userID)
    : mainQueue_(std::move(mainQueue)), listener_(std::move(listener)), userID_(std::move(userID))
{}

void UserReportViewController::viewDidLoad()
{
    auto& root = view();
    root.setObjectName(QStringLiteral("userReport"));
    // Converted with an explicit size, so title need not be null-terminated.
    // ReportingContainerViewController reads this window title when it loads.
    root.setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    root.setAutoFillBackground(true);
    auto palette = root.palette();
    palette.setColor(QPalette::Window, toQColor(Color::white()));
    palette.setColor(QPalette::WindowText, toQColor(Vorrel::textBase()));
    root.setPalette(palette);

    // fromStdString reads userID_ as UTF-8.
    auto* prompt = new QLabel(QStringLiteral("Why are you reporting %1?").arg(QString::fromStdString(userID_)));
    prompt->setObjectName(QStringLiteral("reportPrompt"));
    // Plain text, so a user ID that contains markup is shown as typed.
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    prompt->setFont(brandFont(promptStyle));

    auto* column = new QVBoxLayout(&root);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    column->addWidget(prompt);
    // Reasons are made before buttons, but the reasons' handler only reads sendButton_ on a
    // toggle. By then makeButtons, called on the next lines, has set it.
    column->addWidget(makeReasons());
    // The stretch pushes the buttons to the bottom, so spare height goes above them rather than
    // between rows.
    column->addStretch();
    column->addWidget(makeButtons());
}

QWidget* UserReportViewController::makeReasons()
{
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A QButtonGroup is exclusive by default, so at most one reason is checked. It is parented to
    // the list and dies with it.
    auto* group = new QButtonGroup(list);
    // One row per entry of reasons, in order; no row starts checked.
    for (const auto reason : reasons) {
        auto* choice = new ReasonButton(QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size())));
        choice->setFont(brandFont(reasonStyle));
        choice->setMinimumHeight(reasonHeight);
        group->addButton(choice);
        column->addWidget(choice);
    }
    // buttonToggled also fires when a row is unchecked, but only enabling matters. In an exclusive
    // group, once a reason is picked one stays picked, so Send never needs disabling again.
    QObject::connect(group, &QButtonGroup::buttonToggled, list, [this] { sendButton_->setEnabled(true); });
    return list;
}

QWidget* UserReportViewController::makeButtons()
{
    auto* buttons = new QWidget;
    // Stored so the reasons' handler can enable it. It starts disabled because no reason is picked
    // yet.
    sendButton_ = makeButton("Send", "sendButton", vorrelBrand(), Color::white());
    sendButton_->setEnabled(false);
    // The button is the connection's context, so the handler goes with it. Both buttons call
    // finish, which lets only the first call through.
    QObject::connect(sendButton_, &QPushButton::clicked, sendButton_, [this] { finish(true); });
    auto* cancel = makeButton("Cancel", "cancelButton", cancelBackground, Vorrel::textBase());
    QObject::connect(cancel, &QPushButton::clicked, cancel, [this] { finish(false); });

    auto* column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(buttonSpacing);
    column->addWidget(sendButton_);
    column->addWidget(cancel);
    return buttons;
}

void UserReportViewController::finish(bool sent)
{
    // isFinished_ is set at once, so a double click, or Send after Cancel, is ignored even before
    // the posted task runs.
    if (isFinished_) return;
    isFinished_ = true;
    // Posted rather than called, so the listener runs after the click handler returns. If the
    // controller has been destroyed by the time the task runs, the lock fails and nothing happens.
    mainQueue_->async([self = weakSelf<UserReportViewController>(), sent] {
        const auto controller = self.lock();
        // The listener is held weakly as well; if it is gone, nobody is told.
        const auto listener = controller ? controller->listener_.lock() : nullptr;
        if (!listener) return;
        if (sent)
            listener->didCompleteReporting(UserReportCompletion{controller->userID_});
        else
            listener->didCancelReporting();
    });
}

} // namespace zeruv
