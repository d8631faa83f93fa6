/*
 * Behaviour tests for the gamepad row built by QtGamepadBuilder. They cover which buttons a config
 * shows and enables, their sizes, centring, accessibility and tab order, and right-to-left
 * mirroring. They also check that taps and activation keys reach the listener once, that a
 * disabled row is dimmed, and how the background gradient is painted. Several tests cover timing:
 * a config sent from another thread takes effect only once the manual main queue drains, a config
 * sent before the view loads applies when it loads, and a new config updates the existing buttons.
 * The last test takes a flow through start and end, then checks that the leak tracker finds no
 * nodes alive after release.
 */
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "adapters/qt/gamepad/gamepad_row_fixture.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/log.h"
#include "views/qt/focus_ring.h"
#include "views/qt/qt_color.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

TEST_F(GamepadRowTest, ShowsTheButtonsTheConfigurationOffers)
{
    struct Case {
        const char* name;
        Config config;
        std::vector<std::string> shown;
        bool enabled;
    };
    // Like and boost appear in every case. Rewind shows when it is either available or
    // pseudo-enabled. The disabled state keeps the offered buttons shown but disables all five.
    const Case cases[] = {
        {"everything offered", everythingOffered, everyButton, true},
        {"nothing offered", {}, {"like", "boost"}, true},
        {"rewind available", {.rewindAvailable = true}, {"rewind", "like", "boost"}, true},
        {"rewind pseudo-enabled", {.rewindPseudoEnabled = true}, {"rewind", "like", "boost"}, true},
        {"pass", {.passButtonAvailable = true}, {"pass", "like", "boost"}, true},
        {"zing", {.zingAvailable = true}, {"zing", "like", "boost"}, true},
        {"disabled",
         {.gamepadState = GamepadState::disabled, .rewindAvailable = true, .passButtonAvailable = true},
         {"rewind", "pass", "like", "boost"},
         false},
    };
    shownRow();
    for (const auto& c : cases) {
        config.send(c.config);

        EXPECT_EQ(shownButtons(), c.shown) << c.name;
        // Checks every kind, hidden ones included, so enabling follows the gamepad state and not
        // visibility.
        for (const auto& kind : everyButton) EXPECT_EQ(button(kind).isEnabled(), c.enabled) << c.name << " " << kind;
    }
}

TEST_F(GamepadRowTest, LinesUpRoundButtonsOfTwoSizesInTheMiddleOfTheRow)
{
    struct Expected {
        const char* kind;
        int diameter;
        const char* accessibleName;
    };
    // The two larger buttons, pass and like, alternate with the three smaller ones; each
    // accessible name is the kind capitalised.
    const Expected expected[] = {
        {"rewind", 48, "Rewind"}, {"pass", 64, "Pass"},   {"zing", 48, "Zing"},
        {"like", 64, "Like"},     {"boost", 48, "Boost"},
    };
    config.send(everythingOffered);
    auto& row = shownRow();

    for (const auto& e : expected) {
        auto& b = button(e.kind);
        EXPECT_EQ(b.diameter(), e.diameter) << e.kind;
        const QPointF centre = b.mapTo(&row, b.disc().center().toPoint());
        // Each disc centre, mapped into the row, must sit on the row's horizontal midline to
        // within a pixel.
        EXPECT_NEAR(centre.y(), GamepadViewController::rowHeight / 2, 1) << e.kind;
        EXPECT_EQ(b.accessibleName(), QString::fromLatin1(e.accessibleName)) << e.kind;
        EXPECT_EQ(b.focusPolicy(), Qt::StrongFocus) << e.kind;
    }
    const int left = button("rewind").geometry().left();
    // QRect::right() is left + width - 1, so this is the free space right of boost. The row is
    // balanced when it equals the space left of rewind to within a pixel.
    const int right = row.width() - 1 - button("boost").geometry().right();
    EXPECT_LE(std::abs(left - right), 1);
}

TEST_F(GamepadRowTest, AssistiveToolsSeeButtonsAndTabGoesAlongTheRowRingingEach)
{
    config.send(everythingOffered);
    shownRow();
    // Key clicks go to the focus widget of the active window, so the container must be the active
    // window.
    QApplication::setActiveWindow(&container);
    button("rewind").setFocus(Qt::TabFocusReason);

    std::vector<std::string> visited{"rewind"};
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // chopped(6) strips the "Button" suffix, turning "zingButton" into "zing".
        visited.push_back(QApplication::focusWidget()->objectName().chopped(6).toStdString());
    }

    // Four Tabs from rewind must visit the other four buttons in row order.
    EXPECT_EQ(visited, everyButton);
    for (const auto& kind : everyButton) {
        auto* seen = QAccessible::queryAccessibleInterface(&button(kind));
        EXPECT_EQ(seen->role(), QAccessible::PushButton) << kind;
    }
    auto& boost = button("boost");
    // The top centre of the disc, raised by the ring's gap plus half its width, which puts the
    // point in the middle of the focus ring's stroke.
    const QPoint onTheRing =
        (boost.disc().topLeft() + QPointF(boost.disc().width() / 2, -FocusRing::gap - FocusRing::width / 2)).toPoint();
    // Boost is checked because the Tab sequence above leaves focus on it.
    EXPECT_EQ(renderWidget(boost, boost.size(), 1).pixelColor(onTheRing), toQColor(FocusRing::color));
}

TEST_F(GamepadRowTest, RightToLeftTheRowRunsFromTheRightAndTheRewindArrowTurnsAround)
{
    config.send(everythingOffered);
    shownRow();
    const auto drawn = [this](const std::string& kind) {
        auto& b = button(kind);
        return renderWidget(b, b.size(), 1);
    };
    const QImage rewind = drawn("rewind");
    const QImage like = drawn("like");

    // The direction set on the container reaches the row's widgets; processing events applies the
    // new layout.
    container.setLayoutDirection(Qt::RightToLeft);
    QApplication::processEvents();

    EXPECT_EQ(shownButtons(), (std::vector<std::string>{"boost", "like", "zing", "pass", "rewind"}));
    // The like button must draw identically after the flip, while the rewind button must change.
    EXPECT_EQ(drawn("like"), like);
    EXPECT_NE(drawn("rewind"), rewind);
    // Mirrored the way the image would be, but for the odd edge pixel drawn on the other side.
    const QImage mirrored = rewind.mirrored(true, false).convertToFormat(QImage::Format_ARGB32);
    const QImage turned = drawn("rewind").convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            if (!near(turned.pixelColor(x, y), mirrored.pixelColor(x, y))) ++differing;
        }
    }
    // Up to one pixel in a hundred may differ beyond near's tolerance; a 64 by 64 image, for
    // example, would allow 40.
    EXPECT_LE(differing, turned.width() * turned.height() / 100);
}

TEST_F(GamepadRowTest, ATapOrAnActivationKeyTellsTheListenerOfThatButtonOnce)
{
    struct Act {
        const char* name;
        std::function<void(ActionButton&)> act;
    };
    const Act acts[] = {
        {"a tap", tapDisc},
        {"Return", [](ActionButton& b) { QTest::keyClick(&b, Qt::Key_Return); }},
        {"Enter", [](ActionButton& b) { QTest::keyClick(&b, Qt::Key_Enter); }},
        {"Space", [](ActionButton& b) { QTest::keyClick(&b, Qt::Key_Space); }},
    };
    config.send(everythingOffered);
    shownRow();
    for (const auto& act : acts) {
        for (const auto& kind : everyButton) {
            // Cleared before each act so the check sees only that act's taps.
            listener->taps.clear();

            act.act(button(kind));

            // Exactly one entry, naming the button acted on.
            EXPECT_EQ(listener->taps, std::vector<std::string>{kind}) << act.name << " on " << kind;
        }
    }
}

TEST_F(GamepadRowTest, ATapOnTheShadowBesideTheDiscIsNoTap)
{
    shownRow();

    // (1, 1) lies in the margin outside the disc's circle.
    QTest::mouseClick(&button("like"), Qt::LeftButton, {}, QPoint(1, 1));

    EXPECT_TRUE(listener->taps.empty());
}

TEST_F(GamepadRowTest, ADisabledRowTakesNoTapsOrKeysAndIsDimmed)
{
    config.send(everythingOffered);
    // A point a few pixels inside the disc's left edge at y 40, mapped into the row. The row sits
    // at the container's origin, so the point also addresses the rendered container.
    const QPoint likeDisc = button("like").mapTo(&shownRow(), QPoint(ActionButton::shadowMargin + 4, 40));
    const QColor enabled = rendering().pixelColor(likeDisc);

    auto disabled = everythingOffered;
    disabled.gamepadState = GamepadState::disabled;
    config.send(disabled);
    for (const auto& kind : everyButton) {
        tapDisc(button(kind));
        QTest::keyClick(&button(kind), Qt::Key_Return);
        QTest::keyClick(&button(kind), Qt::Key_Space);
    }

    EXPECT_TRUE(listener->taps.empty());
    EXPECT_EQ(enabled, QColor(Qt::white));
    // White at the dimmed opacity over the grey.
    EXPECT_NEAR(rendering().pixelColor(likeDisc).red(), 0x80 + (0xFF - 0x80) * ActionButton::dimmedOpacity, 12);
}

TEST_F(GamepadRowTest, TapsAfterTheListenerIsGoneGoNowhere)
{
    config.send(everythingOffered);
    shownRow();
    // Drops the fixture's reference; the flow must not deliver the taps below to the released
    // listener.
    listener.reset();

    // The sanitizer build would see a listener touched after its release.
    for (const auto& kind : everyButton) tapDisc(button(kind));
}

TEST_F(GamepadRowTest, AConfigurationFromAnotherThreadShowsOnceTheMainQueueRuns)
{
    shownRow();

    // The send has finished once the thread joins, but the row keeps its old buttons until the
    // drain.
    std::thread([&] { config.send(everythingOffered); }).join();
    EXPECT_EQ(shownButtons(), (std::vector<std::string>{"like", "boost"}));
    queue->drain();

    EXPECT_EQ(shownButtons(), everyButton);
}

TEST_F(GamepadRowTest, AConfigurationSentBeforeTheViewLoadsShowsWhenItLoads)
{
    // Sent before controller().view() is ever called, so the view is not loaded yet.
    config.send(offScreenGradient({.passButtonAvailable = true}));
    EXPECT_FALSE(controller().isViewLoaded());

    EXPECT_EQ(shownButtons(), (std::vector<std::string>{"pass", "like", "boost"}));
    // The middle row showing the base colour proves the early config's gradient was applied as
    // well.
    EXPECT_TRUE(near(rendering().pixelColor(2, 44), baseColor));
}

TEST_F(GamepadRowTest, ANewConfigurationChangesTheRowInPlace)
{
    shownRow();
    const auto* like = &button("like");

    config.send(everythingOffered);

    // The same object address shows the config updated the existing button rather than rebuilding
    // the row.
    EXPECT_EQ(&button("like"), like);
    EXPECT_TRUE(button("like").isVisible());
    EXPECT_TRUE(button("zing").isVisible());
}

TEST_F(GamepadRowTest, PaintsTheGradientBehindTheButtons)
{
    struct Case {
        const char* name;
        Config config;
        QColor top;
        QColor middle;
        QColor bottom;
    };
    // Two clear stops and an empty list both leave the grey showing. The off-screen gradient
    // reaches the base colour by y 44 and keeps it down to y 87.
    const Case cases[] = {
        {"on the deck: clear",
         {.backgroundGradientColors = {Color::clear(), Color::clear()}, .backgroundGradientColorLocations = {0, 1}},
         grey,
         grey,
         grey},
        {"elsewhere: from clear to the base colour by the middle", offScreenGradient({}), grey, baseColor, baseColor},
        {"no colours", {}, grey, grey, grey},
    };
    for (const auto& c : cases) {
        config.send(c.config);
        const QImage drawn = rendering();

        // Left of the buttons, at the top, middle and bottom of the row.
        EXPECT_TRUE(near(drawn.pixelColor(2, 0), c.top)) << c.name;
        EXPECT_TRUE(near(drawn.pixelColor(2, 44), c.middle)) << c.name;
        EXPECT_TRUE(near(drawn.pixelColor(2, 87), c.bottom)) << c.name;
    }
}

TEST_F(GamepadRowTest, ColoursAndLocationsOfUnequalCountsPairUpAsFarAsTheyGoAndAreLoggedOnce)
{
    struct Case {
        const char* name;
        std::vector<Color> colors;
        std::vector<double> locations;
    };
    // Entries beyond the shorter list are dropped: the trailing clear colour in the first case and
    // the location 1 in the second. Either way, the bottom reads as the base colour.
    const Case cases[] = {
        {"a colour too many", {base.withAlpha(0), base, Color::clear()}, {0, 0.5}},
        {"a location too many", {base.withAlpha(0), base}, {0, 0.5, 1}},
    };
    for (const auto& c : cases) {
        // A new capture per case, so each case must produce its own single log entry.
        const LogCapture capture;
        config.send({.backgroundGradientColors = c.colors, .backgroundGradientColorLocations = c.locations});
        const QImage drawn = rendering();

        EXPECT_TRUE(near(drawn.pixelColor(2, 87), baseColor)) << c.name;
        const auto entries = capture.entries();
        ASSERT_EQ(entries.size(), 1U) << c.name;
        EXPECT_EQ(entries[0].level, 5) << c.name;
    }
}

TEST_F(GamepadRowTest, LooksAsRecorded)
{
    config.send(offScreenGradient(everythingOffered));
    shownRow();

    // Rendered at the row's full size and compared with the stored image named action_button_row.
    const auto image = renderWidget(container, {375, static_cast<int>(GamepadViewController::rowHeight)});

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(image, "action_button_row"));
}

TEST(QtGamepadFlowTest, AsksForTheRowsHeightAndLeavesNothingAliveOnceEndedAndReleased)
{
    // Created before the flow so it sees every node the flow makes.
    const LeakTracker tracker;
    const auto queue = std::make_shared<ManualMainQueue>();
    const auto listener = std::make_shared<RecordingListener>();
    {
        const CurrentValueSubject<Config> config{everythingOffered};
        const auto flow = QtGamepadBuilder(queue, std::make_shared<DefaultVOV>()).build(listener, config);
        EXPECT_EQ(flow->height(), 88);
        flow->start();
        auto* like = dynamic_cast<GamepadViewController&>(*flow->viewControllable())
                         .view()
                         .findChild<ActionButton*>(QStringLiteral("likeButton"));
        ASSERT_NE(like, nullptr);
        // The row must be in a shown window for the click to be delivered.
        like->window()->show();
        tapDisc(*like);
        // This config is queued on the main queue while the flow still runs. It is only run by the
        // drain below, after the flow has ended and been released.
        std::thread([&] { config.send(Config{}); }).join();
        flow->end();
    }
    // Runs the pending queued work, then delivers posted events such as deferred deletions, before
    // live nodes are counted.
    queue->drain();
    QApplication::sendPostedEvents();

    // Only the tap made while the flow was running reaches the listener.
    EXPECT_EQ(listener->taps, std::vector<std::string>{"like"});
    EXPECT_TRUE(testing::noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
