#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

#include "adapters/qt/gamepad/action_button.h"
#include "adapters/qt/gamepad/gamepad_view_controller.h"
#include "adapters/qt/gamepad/qt_gamepad_builder.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

using Config = GamepadModuleBridgingConfig;

constexpr Color base = Color::fromRgb(0xF5F7FA);
const QColor baseColor(0xF5, 0xF7, 0xFA);
// Behind the row in these tests.
const QColor grey(0x80, 0x80, 0x80);
const std::vector<std::string> everyButton{"rewind", "pass", "zing", "like", "boost"};

// The screen's gradient off the recommendations deck.
Config offScreenGradient(Config config)
{
    config.backgroundGradientColors = {base.withAlpha(0), base, base};
    config.backgroundGradientColorLocations = {0, 0.5, 1};
    return config;
}

const Config everythingOffered{.rewindAvailable = true, .zingAvailable = true, .passButtonAvailable = true};

class RecordingListener final : public GamepadModuleBridgingListener {
public:
    void gamepadDidTapRewind() override { taps.emplace_back("rewind"); }
    void gamepadDidTapPass() override { taps.emplace_back("pass"); }
    void gamepadDidTapZing() override { taps.emplace_back("zing"); }
    void gamepadDidTapLike() override { taps.emplace_back("like"); }
    void gamepadDidTapBoost() override { taps.emplace_back("boost"); }

    std::vector<std::string> taps;
};

::testing::AssertionResult near(const QColor& actual, const QColor& expected)
{
    constexpr int tolerance = 2;
    const bool close = std::abs(actual.red() - expected.red()) <= tolerance &&
                       std::abs(actual.green() - expected.green()) <= tolerance &&
                       std::abs(actual.blue() - expected.blue()) <= tolerance && actual.alpha() == expected.alpha();
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name(QColor::HexArgb).toStdString() << " is not "
                                         << expected.name(QColor::HexArgb).toStdString();
}

void tapDisc(ActionButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.disc().center().toPoint());
}

class GamepadRowTest : public ::testing::Test {
protected:
    GamepadRowTest()
    {
        container.setAutoFillBackground(true);
        auto palette = container.palette();
        palette.setColor(QPalette::Window, grey);
        container.setPalette(palette);
        containerLayout->setContentsMargins(0, 0, 0, 0);
    }

    GamepadViewController& controller() { return dynamic_cast<GamepadViewController&>(*flow->viewControllable()); }

    // The row in its container, on screen.
    QWidget& shownRow()
    {
        auto& view = controller().view();
        if (view.parentWidget() != &container) containerLayout->addWidget(&view);
        container.resize(375, static_cast<int>(GamepadViewController::rowHeight));
        container.show();
        QApplication::processEvents();
        return view;
    }

    ActionButton& button(const std::string& kind)
    {
        auto* found = controller().view().findChild<ActionButton*>(QString::fromStdString(kind + "Button"));
        EXPECT_NE(found, nullptr) << kind;
        return *found;
    }

    // The buttons shown, left to right.
    std::vector<std::string> shownButtons()
    {
        std::vector<std::string> shown;
        std::ranges::copy_if(everyButton, std::back_inserter(shown),
                             [&](const std::string& kind) { return !button(kind).isHidden(); });
        std::ranges::sort(shown, {}, [&](const std::string& kind) { return button(kind).x(); });
        return shown;
    }

    // The row in its container, one pixel per point.
    QImage rendering()
    {
        shownRow();
        return renderWidget(container, container.size(), 1);
    }

    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    const CurrentValueSubject<Config> config{Config{}};
    // The screen's place for the row. Made before the flow, so the row's view is gone before it.
    QWidget container;
    QHBoxLayout* const containerLayout = new QHBoxLayout(&container);
    std::shared_ptr<GamepadModuleBridgingFlow> flow = QtGamepadBuilder(queue).build(listener, config);
};

TEST_F(GamepadRowTest, ShowsTheButtonsTheConfigurationOffers)
{
    struct Case {
        const char* name;
        Config config;
        std::vector<std::string> shown;
        bool enabled;
    };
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
        EXPECT_NEAR(centre.y(), GamepadViewController::rowHeight / 2, 1) << e.kind;
        EXPECT_EQ(b.accessibleName(), QString::fromLatin1(e.accessibleName)) << e.kind;
        EXPECT_EQ(b.focusPolicy(), Qt::StrongFocus) << e.kind;
    }
    const int left = button("rewind").geometry().left();
    const int right = row.width() - 1 - button("boost").geometry().right();
    EXPECT_LE(std::abs(left - right), 1);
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
            listener->taps.clear();

            act.act(button(kind));

            EXPECT_EQ(listener->taps, std::vector<std::string>{kind}) << act.name << " on " << kind;
        }
    }
}

TEST_F(GamepadRowTest, ATapOnTheShadowBesideTheDiscIsNoTap)
{
    shownRow();

    QTest::mouseClick(&button("like"), Qt::LeftButton, {}, QPoint(1, 1));

    EXPECT_TRUE(listener->taps.empty());
}

TEST_F(GamepadRowTest, ADisabledRowTakesNoTapsOrKeysAndIsDimmed)
{
    config.send(everythingOffered);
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
    listener.reset();

    // The sanitizer build would see a listener touched after its release.
    for (const auto& kind : everyButton) tapDisc(button(kind));
}

TEST_F(GamepadRowTest, AConfigurationFromAnotherThreadShowsOnceTheMainQueueRuns)
{
    shownRow();

    std::thread([&] { config.send(everythingOffered); }).join();
    EXPECT_EQ(shownButtons(), (std::vector<std::string>{"like", "boost"}));
    queue->drain();

    EXPECT_EQ(shownButtons(), everyButton);
}

TEST_F(GamepadRowTest, AConfigurationSentBeforeTheViewLoadsShowsWhenItLoads)
{
    config.send(offScreenGradient({.passButtonAvailable = true}));
    EXPECT_FALSE(controller().isViewLoaded());

    EXPECT_EQ(shownButtons(), (std::vector<std::string>{"pass", "like", "boost"}));
    EXPECT_TRUE(near(rendering().pixelColor(2, 44), baseColor));
}

TEST_F(GamepadRowTest, ANewConfigurationChangesTheRowInPlace)
{
    shownRow();
    const auto* like = &button("like");

    config.send(everythingOffered);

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
    const Case cases[] = {
        {"a colour too many", {base.withAlpha(0), base, Color::clear()}, {0, 0.5}},
        {"a location too many", {base.withAlpha(0), base}, {0, 0.5, 1}},
    };
    for (const auto& c : cases) {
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

    const auto image = renderWidget(container, {375, static_cast<int>(GamepadViewController::rowHeight)});

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(image, "action_button_row"));
}

TEST(QtGamepadFlowTest, AsksForTheRowsHeightAndLeavesNothingAliveOnceEndedAndReleased)
{
    const LeakTracker tracker;
    const auto queue = std::make_shared<ManualMainQueue>();
    const auto listener = std::make_shared<RecordingListener>();
    {
        const CurrentValueSubject<Config> config{everythingOffered};
        const auto flow = QtGamepadBuilder(queue).build(listener, config);
        EXPECT_EQ(flow->height(), 88);
        flow->start();
        auto* like = dynamic_cast<GamepadViewController&>(*flow->viewControllable())
                         .view()
                         .findChild<ActionButton*>(QStringLiteral("likeButton"));
        ASSERT_NE(like, nullptr);
        like->window()->show();
        tapDisc(*like);
        std::thread([&] { config.send(Config{}); }).join();
        flow->end();
    }
    queue->drain();
    QApplication::sendPostedEvents();

    EXPECT_EQ(listener->taps, std::vector<std::string>{"like"});
    EXPECT_TRUE(testing::noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
