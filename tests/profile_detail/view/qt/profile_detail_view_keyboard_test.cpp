/*
 * Drives the profile detail screen from the keyboard and checks what assistive tools read. The
 * fixture shows the screen at phone size and makes its window active. It then hands over the
 * button row, then the two sections (anthem before bio), then the two photos and the first view
 * state. walk() presses Tab, or Shift+Tab, on whatever holds the focus and records each stop by
 * object name, so focus-order tests compare plain lists. Key tests clear the RecordingReceiver's
 * call log before each case and compare it afterwards. A subclass repeats the setup on a shorter
 * screen to check that tabbing scrolls the page.
 */
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "profile_detail/view/qt/action_sheet.h"
#include "profile_detail/view/qt/arrow_button.h"
#include "profile_detail/view/qt/elastic_scroll_area.h"
#include "profile_detail/view/qt/prematch_ellipsis_button.h"
#include "profile_detail/view/qt/title_button.h"
#include "profile_detail/view/qt/widget_slot.h"
#include "support/button_row_controller.h"
#include "support/profile_detail_screen.h"
#include "views/qt/support/accessible_reading.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;
using ::testing::ElementsAre;

// Two photos, so the carousel reads as "photo 1 of 2" and the Right key has a next page to move
// to.
const Url firstPhoto = *Url::parse("https://photos.example.com/ada/1.png");
const Url secondPhoto = *Url::parse("https://photos.example.com/ada/2.png");

// The screen on a phone, with Ada's two photos, two sections with controls and the action buttons,
// each handed over in an order of its own, the keyboard's window active.
class ProfileDetailKeyboardTest : public ::testing::Test {
protected:
    // The default is a phone-sized screen. ProfileDetailShortScreenKeyboardTest passes a shorter
    // height so that the lower controls start out of view.
    explicit ProfileDetailKeyboardTest(QSize size = {375, 812})
    {
        screen.show(size);
        // QApplication::focusWidget() only reports a widget while its window is active, so without
        // this focused() would throw and keyClick would reach no focused control.
        QApplication::setActiveWindow(&screen.controller->view());
        screen.controller->addGamepadView(gamepad);
        screen.controller->setGamepadContainerHeight(60);
        screen.controller->setSections({anthem, bio});
        screen.carousel->setPhotos({firstPhoto, secondPhoto});
        screen.states.send(ProfileDetailScreen::ada());
        // Lets the work posted by the calls above run before any test reads focus, geometry or
        // accessible names.
        QApplication::processEvents();
    }

    // Throws rather than returning null, so a lost focus fails the test with a message instead of
    // dereferencing nothing.
    QWidget& focused() const
    {
        auto* widget = QApplication::focusWidget();
        if (widget == nullptr) throw std::runtime_error("nothing has the focus");
        return *widget;
    }
    // What has the focus after each press of Tab, by object name ("photos" for the carousel).
    std::vector<std::string> walk(int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        std::vector<std::string> visited;
        for (int press = 0; press < presses; ++press) {
            // Qt treats Tab with the Shift modifier as Backtab, so walk(3, Qt::ShiftModifier)
            // steps backwards three times.
            QTest::keyClick(&focused(), Qt::Key_Tab, modifiers);
            // The carousel is matched by pointer rather than by object name, which is why it shows
            // up in the lists as "photos".
            visited.push_back(&focused() == screen.carousel.get() ? "photos" : focused().objectName().toStdString());
        }
        return visited;
    }
    ActionSheet* sheet() const
    {
        // Returns null while no child named "actionSheet" exists. Tests use this both to see the
        // sheet open and to see it gone once it has been deleted.
        return dynamic_cast<ActionSheet*>(screen.controller->view().findChild<QObject*>(QStringLiteral("actionSheet")));
    }

    ProfileDetailScreen screen;
    // Made before the sections it comes after, and handed over first.
    const std::shared_ptr<ButtonRowController> gamepad =
        std::make_shared<ButtonRowController>(QStringList{QStringLiteral("pass"), QStringLiteral("like")});
    const std::shared_ptr<ButtonRowController> bio =
        std::make_shared<ButtonRowController>(QStringList{QStringLiteral("readMore")});
    // Declared after bio but passed to setSections first, so its two buttons come before readMore
    // in both reading and tab order.
    const std::shared_ptr<ButtonRowController> anthem =
        std::make_shared<ButtonRowController>(QStringList{QStringLiteral("play"), QStringLiteral("playFullTrack")});
};

// Five controls are read in order. The more options reading is the only one with a third field.
// Pressing Return on that button then opens the sheet, which reads as a dialog followed by its
// three buttons.
TEST_F(ProfileDetailKeyboardTest, AssistiveToolsKnowEveryControlByRoleAndName)
{
    auto& content = screen.content();
    std::vector<AccessibleReading> controls;
    for (QWidget* control :
         std::initializer_list<QWidget*>{&content.closeButton(), &content.moreOptionsButton(), screen.carousel.get(),
                                         &content.shareButton(), &content.reportButton()})
        controls.push_back(readingOf(control));

    EXPECT_THAT(controls,
                ElementsAre(AccessibleReading{QAccessible::PushButton, QStringLiteral("Close")},
                            AccessibleReading{QAccessible::PushButton, QStringLiteral("rec_profile_more_options"),
                                              QStringLiteral("More options")},
                            AccessibleReading{QAccessible::Slider, QStringLiteral("photo 1 of 2")},
                            AccessibleReading{QAccessible::PushButton,
                                              QStringLiteral("SHARE ADA’S PROFILE\nSEE WHAT A FRIEND THINKS")},
                            AccessibleReading{QAccessible::PushButton, QStringLiteral("Report Ada")}));

    QTest::keyClick(&content.moreOptionsButton(), Qt::Key_Return);
    // ASSERT rather than EXPECT, so the test stops before sheet() is dereferenced if the sheet
    // never opened.
    ASSERT_NE(sheet(), nullptr);
    EXPECT_THAT(readThrough(*sheet()),
                ElementsAre(AccessibleReading{QAccessible::Dialog, QStringLiteral("More options")},
                            AccessibleReading{QAccessible::PushButton, QStringLiteral("Share Profile")},
                            AccessibleReading{QAccessible::PushButton, QStringLiteral("Report Ada")},
                            AccessibleReading{QAccessible::PushButton, QStringLiteral("Cancel")}));
}

// Reading order puts the gamepad's pass and like last, after the report button, even though the
// fixture handed them over before the sections.
TEST_F(ProfileDetailKeyboardTest, AssistiveToolsGoThroughTheScreenAsItReads)
{
    std::vector<std::string> read;
    for (const auto& part : readThrough(screen.controller->view())) read.push_back(part.name.toStdString());

    EXPECT_THAT(read,
                ElementsAre("Close", "rec_profile_more_options", "photo 1 of 2", "play", "playFullTrack", "readMore",
                            "SHARE ADA’S PROFILE\nSEE WHAT A FRIEND THINKS", "Report Ada", "pass", "like"));
}

TEST_F(ProfileDetailKeyboardTest, TabGoesRoundTheScreenAsItReadsAndBacktabTheOtherWay)
{
    // Starting on close, eleven presses make ten distinct stops; the eleventh wraps round to the
    // more options button rather than returning to close.
    screen.content().closeButton().setFocus(Qt::TabFocusReason);

    EXPECT_THAT(walk(11), ElementsAre("rec_profile_more_options", "photos", "play", "playFullTrack", "readMore",
                                      "recommend_to_friend_button", "reportButton", "pass", "like", "doneButton",
                                      "rec_profile_more_options"));
    EXPECT_EQ(&focused(), &screen.content().moreOptionsButton());
    // From more options, Backtab retraces the same chain in reverse: doneButton, then like, then
    // pass.
    EXPECT_THAT(walk(3, Qt::ShiftModifier), ElementsAre("doneButton", "like", "pass"));
}

TEST_F(ProfileDetailKeyboardTest, TabOverlooksControlsThatAreHiddenOrDisabled)
{
    // ada(true) sets loadingShareLink. Starting at report, two Backtabs land on readMore and then
    // playFullTrack, skipping recommend_to_friend_button in that state.
    screen.states.send(ProfileDetailScreen::ada(true));
    screen.content().reportButton().setFocus(Qt::TabFocusReason);

    EXPECT_THAT(walk(2, Qt::ShiftModifier), ElementsAre("readMore", "playFullTrack"));
}

TEST_F(ProfileDetailKeyboardTest, KeysPressTheScreensButtonsAndTurnThePhotos)
{
    // Each case names a control, a key and the exact calls the receiver should hold afterwards. An
    // empty list, as for A on close, means the key must do nothing.
    const struct {
        const char* name;
        QWidget* control;
        Qt::Key key;
        std::vector<std::string> calls;
    } cases[] = {
        {"Return on close", &screen.content().closeButton(), Qt::Key_Return, {"close"}},
        {"Space on close", &screen.content().closeButton(), Qt::Key_Space, {"close"}},
        {"Enter on share", &screen.content().shareButton(), Qt::Key_Enter, {"share"}},
        {"Space on report", &screen.content().reportButton(), Qt::Key_Space, {"report"}},
        {"Right on the photos", screen.carousel.get(), Qt::Key_Right, {"photo 1"}},
        {"A on close", &screen.content().closeButton(), Qt::Key_A, {}},
    };
    for (const auto& c : cases) {
        // Cleared per case, so each comparison sees only the calls made by that case's key.
        screen.receiver->calls.clear();
        c.control->setFocus(Qt::TabFocusReason);

        QTest::keyClick(c.control, c.key);

        EXPECT_EQ(screen.receiver->calls, c.calls) << c.name;
    }
}

// Each case opens the sheet with Return and checks that the focus goes onto the sheet. It then
// presses its keys and lets the sheet finish and be deleted. Finally it checks the calls and that
// the focus is back on more options.
TEST_F(ProfileDetailKeyboardTest, TheMoreOptionsSheetWorksFromTheKeyboardAndHandsTheFocusBack)
{
    auto& moreOptions = screen.content().moreOptionsButton();
    const struct {
        const char* name;
        std::vector<Qt::Key> keys;
        std::vector<std::string> calls;
    } cases[] = {
        {"Esc", {Qt::Key_Escape}, {}},
        {"Tab to the first action and Enter", {Qt::Key_Tab, Qt::Key_Return}, {"share"}},
        {"Backtab to Cancel and Space", {Qt::Key_Backtab, Qt::Key_Space}, {}},
        {"round the actions to the report and Return",
         {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
         {"report"}},
    };
    for (const auto& c : cases) {
        screen.receiver->calls.clear();
        moreOptions.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&moreOptions, Qt::Key_Return);
        ASSERT_NE(sheet(), nullptr) << c.name;
        EXPECT_EQ(&focused(), sheet()) << c.name;

        for (const auto key : c.keys) QTest::keyClick(&focused(), key);
        // Runs the manual queue far enough ahead for the sheet's slide animation to complete;
        // without it the sheet would still be on screen.
        screen.queue->advance(2 * ActionSheet::slideDuration);
        // Deleting with deleteLater needs its DeferredDelete events delivered. No event loop runs
        // here, so they are sent by hand; otherwise sheet() would still find the closing sheet.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(sheet(), nullptr) << c.name;
        EXPECT_EQ(screen.receiver->calls, c.calls) << c.name;
        EXPECT_EQ(&focused(), &moreOptions) << c.name;
    }
}

class ProfileDetailShortScreenKeyboardTest : public ProfileDetailKeyboardTest {
protected:
    // At 520 points tall, the report button starts below the visible part of the scroll view.
    ProfileDetailShortScreenKeyboardTest() : ProfileDetailKeyboardTest({375, 520}) {}
};

TEST_F(ProfileDetailShortScreenKeyboardTest, ThePageScrollsToShowTheControlTheFocusReaches)
{
    auto& scroll = screen.page().scrollView();
    auto& report = screen.content().reportButton();
    // From top to bottom; the close button's touch area reaches past the side of the screen.
    const auto inView = [&](QWidget& control) {
        // The control's top is mapped into viewport coordinates. A negative value means it is
        // scrolled off the top, and a bottom past the viewport height means it is cut off below.
        const int top = control.mapTo(scroll.viewport(), QPoint(0, 0)).y();
        return top >= 0 && top + control.height() <= scroll.viewport()->height();
    };
    // The precondition that makes the later check meaningful: the report button must start out of
    // view for the scrolling to be observed.
    ASSERT_FALSE(inView(report));
    screen.content().shareButton().setFocus(Qt::TabFocusReason);

    QTest::keyClick(&focused(), Qt::Key_Tab);
    EXPECT_EQ(&focused(), &report);
    EXPECT_TRUE(inView(report));

    // Round past the action buttons to the top.
    for (int press = 0; press < 3; ++press) QTest::keyClick(&focused(), Qt::Key_Tab);
    // The close button sits at the top of the page, so reaching it proves the view scrolled back
    // up as well as down.
    EXPECT_EQ(&focused(), &screen.content().closeButton());
    EXPECT_TRUE(inView(screen.content().closeButton()));
}

} // namespace
} // namespace zeruv
