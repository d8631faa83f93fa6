/*
 * Tests QtModalWindow, which presents each alert as an AlertView child covering the host window.
 * The fixture shows a white phone-sized window and makes it active so keys and shortcuts reach it.
 * It also builds actions whose handlers log their title into handled. Tests cover the layout and
 * styling of texts and buttons, and that an answered alert closes before its handler runs from the
 * manual main queue. Others cover Escape picking the first cancel action ahead of window
 * shortcuts, tab order kept inside the alert, focus restore, blocked clicks and stacking. The last
 * ones cover the logged fallbacks for an alert without actions and for a host that is gone.
 */
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adapters/qt/navigation/alert_view.h"
#include "adapters/qt/navigation/qt_modal_window.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/app_kit/vorrel.h"
#include "views/qt/qt_color.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr QSize phone(390, 844);

class ModalWindowTest : public ::testing::Test {
protected:
    ModalWindowTest()
    {
        window.setAutoFillBackground(true);
        auto palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        window.resize(phone);
        window.show();
        // Keys go to the focus widget of the active window, and shortcuts act in it.
        window.activateWindow();
        // The Tab and Escape tests depend on this window's focus widget, so the fixture waits
        // until the window is really active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Presses `key` as the keyboard would: on the focused widget, shortcuts first.
    void press(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }

    // An action whose handler writes its title into the log of handlers, with whether an alert was
    // still on screen then.
    AlertAction action(const std::string& title, AlertActionStyle style = AlertActionStyle::standard)
    {
        // The suffix records whether the alert was still visible when the handler ran. Tests that
        // expect a bare title therefore require the alert to have closed first.
        return {title, style, [this, title] { handled.push_back(title + (shownAlert() ? " (alert shown)" : "")); }};
    }

    // Presents `alert` and lays it out as the window shows it.
    AlertView& present(Alert alert)
    {
        // Processing events lets the window lay out and show the new alert before it is looked up.
        modalWindow.present(std::move(alert));
        QApplication::processEvents();
        auto* shown = shownAlert();
        // Throwing fails the test with an error instead of returning a reference to nothing.
        if (shown == nullptr) throw std::runtime_error("no alert shown");
        return *shown;
    }

    AlertView* shownAlert()
    {
        // Only direct children named alert are searched, and the first visible one is taken, so
        // closed alerts not yet deleted are skipped.
        for (auto* child : window.findChildren<QWidget*>(QStringLiteral("alert"), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) return dynamic_cast<AlertView*>(child);
        }
        return nullptr;
    }

    std::vector<std::string> titles(const AlertView& alert)
    {
        std::vector<std::string> texts;
        for (const auto* button : alert.buttons()) texts.push_back(button->text().toStdString());
        return texts;
    }

    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    QWidget window;
    QtModalWindow modalWindow{window, queue};
    std::vector<std::string> handled;
};

TEST_F(ModalWindowTest, ShowsTheTextsAndTheButtonsInTheirOrderOverTheWholeWindow)
{
    struct Case {
        const char* name;
        Alert alert;
        bool sideBySide;
    };
    // Two buttons are expected side by side; three buttons or one are expected stacked. Each
    // button touches the previous one with no gap.
    const Case cases[] = {
        {"two buttons",
         {"Delete photo?",
          "It cannot be undone.",
          {action("Cancel", AlertActionStyle::cancel), action("Delete", AlertActionStyle::destructive)}},
         true},
        {"three buttons",
         {"Share",
          "How do you want to share?",
          {action("Copy"), action("Mail"), action("Cancel", AlertActionStyle::cancel)}},
         false},
        {"one button, no message", {"Something went wrong", std::nullopt, {action("OK")}}, false},
    };
    for (const auto& c : cases) {
        auto& alert = present(c.alert);
        const auto& buttons = alert.buttons();

        EXPECT_EQ(alert.geometry(), window.rect()) << c.name;
        EXPECT_EQ(alert.card().geometry().center(), window.rect().center()) << c.name;
        EXPECT_EQ(alert.card().width(), AlertView::cardWidth) << c.name;
        const auto* title = alert.findChild<QLabel*>(QStringLiteral("alertTitle"));
        const auto* message = alert.findChild<QLabel*>(QStringLiteral("alertMessage"));
        // A missing title is compared as the empty string; a missing message must leave its label
        // hidden and empty.
        EXPECT_EQ(title->text().toStdString(), c.alert.title.value_or("")) << c.name;
        EXPECT_EQ(message->isVisible(), c.alert.message.has_value()) << c.name;
        EXPECT_EQ(message->text().toStdString(), c.alert.message.value_or("")) << c.name;
        ASSERT_EQ(buttons.size(), c.alert.actions.size()) << c.name;
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            EXPECT_EQ(buttons[index]->text().toStdString(), c.alert.actions[index].title) << c.name;
            EXPECT_EQ(buttons[index]->accessibleName(), buttons[index]->text()) << c.name;
            EXPECT_EQ(buttons[index]->height(), AlertView::buttonHeight) << c.name;
            if (index == 0) continue;
            const auto previous = buttons[index - 1]->geometry();
            const auto current = buttons[index]->geometry();
            if (c.sideBySide) {
                EXPECT_EQ(current.top(), previous.top()) << c.name;
                // Side by side means the same top, with the next button starting one pixel after
                // the previous one's right edge.
                EXPECT_EQ(current.left(), previous.right() + 1) << c.name;
            } else {
                EXPECT_EQ(current.left(), previous.left()) << c.name;
                EXPECT_EQ(current.top(), previous.bottom() + 1) << c.name;
            }
        }
        // Pressing the last button dismisses this alert so it does not remain visible during the
        // next case.
        alert.buttons().back()->click();
    }
}

TEST_F(ModalWindowTest, DestructiveActionsAreRedAndCancelActionsBold)
{
    auto& alert = present({"Report Ada?",
                           std::nullopt,
                           {action("Report", AlertActionStyle::destructive), action("Later"),
                            action("Cancel", AlertActionStyle::cancel)}});
    struct Expected {
        Color color;
        bool bold;
    };
    // In button order: destructive, standard, cancel.
    const Expected expected[] = {{Vorrel::red(), false}, {Vorrel::textBase(), false}, {Vorrel::textBase(), true}};

    for (std::size_t index = 0; index < std::size(expected); ++index) {
        const auto* button = alert.buttons()[index];
        EXPECT_EQ(button->palette().color(QPalette::ButtonText), toQColor(expected[index].color)) << index;
        EXPECT_EQ(button->font().bold(), expected[index].bold) << index;
    }
}

TEST_F(ModalWindowTest, AnAnsweredAlertClosesThenRunsTheHandlerOfThatActionOnce)
{
    struct Answer {
        const char* name;
        std::function<void(QPushButton&)> press;
    };
    // Each of these presses is tried on each of the three buttons.
    const Answer answers[] = {
        {"a click", [](QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }},
        {"Space", [](QPushButton& button) { QTest::keyClick(&button, Qt::Key_Space); }},
        {"Return", [](QPushButton& button) { QTest::keyClick(&button, Qt::Key_Return); }},
    };
    const std::vector<std::string> actions{"Block", "Report", "Cancel"};
    for (const auto& answer : answers) {
        for (std::size_t index = 0; index < actions.size(); ++index) {
            handled.clear();
            auto& alert = present({"Ada", std::nullopt, {action(actions[0]), action(actions[1]), action(actions[2])}});
            const QPointer<AlertView> watched = &alert;
            // Pressing may let Qt delete the closed alert at once; its buttons are watched too.
            std::vector<QPointer<QPushButton>> buttons(alert.buttons().begin(), alert.buttons().end());
            // Focus goes to the target button so the key presses reach it.
            buttons[index]->setFocus();

            answer.press(*buttons[index]);
            EXPECT_TRUE(watched == nullptr || !watched->isVisible()) << answer.name;
            // The handler has not run at the press itself; it waits on the manual queue.
            EXPECT_THAT(handled, IsEmpty()) << answer.name;
            // Clicking the other buttons of an answered alert must add no handler runs.
            for (const auto& other : buttons) {
                if (other != nullptr) other->click();
            }
            queue->drain();
            // Flushing deferred deletes lets the check below require that the closed alert was
            // destroyed.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            // Exactly one bare title: the pressed action ran once, and only after the alert had
            // closed.
            EXPECT_THAT(handled, ElementsAre(actions[index])) << answer.name;
            EXPECT_EQ(watched, nullptr) << answer.name;
        }
    }
}

TEST_F(ModalWindowTest, EscIsTheFirstCancelActionEvenOverAViewWithAnEscShortcutOfItsOwn)
{
    int coveredEscapes = 0;
    // An Escape shortcut on the window itself stands for a covered view that handles Escape on its
    // own.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [&] { ++coveredEscapes; });
    struct Case {
        const char* name;
        std::vector<AlertAction> actions;
        std::vector<std::string> handled;
    };
    // Only the first cancel action runs, so "Not now" is expected and not "Never".
    const Case cases[] = {
        {"a cancel action",
         {action("Retry"), action("Not now", AlertActionStyle::cancel), action("Never", AlertActionStyle::cancel)},
         {"Not now"}},
        {"no cancel action", {action("Retry"), action("Delete", AlertActionStyle::destructive)}, {}},
    };
    // Shows that the shortcut fires when no alert is up, before the cases rely on it staying
    // silent.
    press(Qt::Key_Escape);
    ASSERT_EQ(coveredEscapes, 1);
    for (const auto& c : cases) {
        handled.clear();
        const QPointer<AlertView> alert = &present({"Offline", std::nullopt, c.actions});
        // The presented alert takes focus, so Escape reaches it first.
        ASSERT_EQ(QApplication::focusWidget(), alert.data()) << c.name;

        press(Qt::Key_Escape);
        queue->drain();

        const bool stillShown = alert != nullptr && alert->isVisible();
        EXPECT_EQ(handled, c.handled) << c.name;
        // With no cancel action, Escape does nothing and the alert stays up.
        EXPECT_EQ(stillShown, c.handled.empty()) << c.name;
        EXPECT_EQ(coveredEscapes, 1) << c.name;
        // Dismissed by a click so it does not sit over the next case; the title this click logs is
        // cleared at the start of the loop.
        if (stillShown) alert->buttons().front()->click();
    }
}

TEST_F(ModalWindowTest, TabMovesBetweenTheAlertsButtonsOnly)
{
    auto* covered = new QPushButton(QStringLiteral("Covered"), &window);
    covered->show();
    auto& alert = present({"Ada", std::nullopt, {action("One"), action("Two"), action("Three")}});
    const auto& buttons = alert.buttons();
    std::vector<QWidget*> forwards;
    std::vector<QWidget*> backwards;

    // The fourth Tab wraps from the last button back to the first, never reaching the covered
    // button.
    for (int step = 0; step < 4; ++step) {
        press(Qt::Key_Tab);
        forwards.push_back(QApplication::focusWidget());
    }
    // From the first button, Backtab wraps around to the last.
    press(Qt::Key_Backtab);
    backwards.push_back(QApplication::focusWidget());

    EXPECT_THAT(forwards, ElementsAre(buttons[0], buttons[1], buttons[2], buttons[0]));
    EXPECT_THAT(backwards, ElementsAre(buttons[2]));
}

TEST_F(ModalWindowTest, TheFocusGoesBackWhereItWasOnceTheAlertCloses)
{
    auto* covered = new QPushButton(QStringLiteral("Covered"), &window);
    covered->show();
    covered->setFocus();
    auto& alert = present({"Ada", std::nullopt, {action("OK", AlertActionStyle::cancel)}});
    // Presenting the alert moves focus from the covered button to the alert.
    ASSERT_EQ(QApplication::focusWidget(), &alert);

    press(Qt::Key_Escape);

    // Escape answers the single cancel action, and closing the alert gives focus back to the
    // button that had it.
    EXPECT_EQ(QApplication::focusWidget(), covered);
}

TEST_F(ModalWindowTest, ClicksBesideTheCardReachNeitherTheAlertsActionsNorTheWindowBeneath)
{
    int coveredClicks = 0;
    auto* covered = new QPushButton(QStringLiteral("Covered"), &window);
    // Placed under the click point below, so a click that went through the alert would hit it.
    covered->setGeometry(0, 0, 100, 40);
    covered->show();
    QObject::connect(covered, &QPushButton::clicked, &window, [&] { ++coveredClicks; });
    auto& alert = present({"Ada", std::nullopt, {action("OK", AlertActionStyle::cancel)}});

    // (20, 20) is inside the alert, which covers the whole window, but outside the centred card.
    QTest::mouseClick(&alert, Qt::LeftButton, {}, QPoint(20, 20));
    // Drained so that any handler queued by the click would have run before the checks.
    queue->drain();

    EXPECT_TRUE(alert.isVisible());
    EXPECT_EQ(coveredClicks, 0);
    EXPECT_THAT(handled, IsEmpty());
}

TEST_F(ModalWindowTest, ALaterAlertShowsAboveAnEarlierOne)
{
    modalWindow.present({"First", std::nullopt, {action("OK")}});
    modalWindow.present({"Second", std::nullopt, {action("OK")}});
    QApplication::processEvents();

    // Beside the cards, where only the alerts themselves are.
    const auto* top = window.childAt(4, 4);
    ASSERT_NE(top, nullptr);
    // An alert's accessible name is its title, which tells the two alerts apart.
    EXPECT_EQ(top->accessibleName(), QStringLiteral("Second"));
}

TEST_F(ModalWindowTest, AnAlertWithoutActionsGetsAnOkCancelButtonAndIsLogged)
{
    const LogCapture capture;

    const QPointer<AlertView> alert = &present({"Nothing to press", std::nullopt, {}});

    // The alert is given a single OK button, and one entry at level 5 is logged.
    EXPECT_EQ(titles(*alert), std::vector<std::string>{"OK"});
    ASSERT_EQ(capture.entries().size(), 1U);
    EXPECT_EQ(capture.entries()[0].level, 5);
    // Escape closes the alert, so the substituted button acts as a cancel action.
    press(Qt::Key_Escape);
    EXPECT_TRUE(alert == nullptr || !alert->isVisible());
}

TEST_F(ModalWindowTest, AnAlertOverAWindowThatIsGoneIsLoggedAndDropped)
{
    auto host = std::make_unique<QWidget>();
    // Built over a host that is then destroyed while the modal window lives on.
    QtModalWindow orphan(*host, queue);
    host.reset();
    const LogCapture capture;

    orphan.present({"Lost", std::nullopt, {action("OK")}});

    // Presenting over the destroyed host logs exactly one entry.
    EXPECT_EQ(capture.entries().size(), 1U);
}

TEST_F(ModalWindowTest, LooksAsRecorded)
{
    present({"Delete your note?",
             "Ada will no longer see it on your profile.",
             {action("Cancel", AlertActionStyle::cancel), action("Delete", AlertActionStyle::destructive)}});

    // The whole phone-sized window is rendered, so the card and everything around it are compared
    // with the image named alert_view.
    const auto image = renderWidget(window, phone);

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(image, "alert_view"));
}

} // namespace
} // namespace zeruv
