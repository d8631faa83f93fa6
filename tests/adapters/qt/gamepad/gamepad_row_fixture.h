/*
 * Shared fixture for the gamepad row tests. It builds the row through QtGamepadBuilder from a
 * manual main queue, a default VOV, a recording listener and a config subject that tests push new
 * configurations into. The row's view goes into a grey container laid out as the screen places it.
 * Helpers find buttons by object name, list the visible ones in on-screen order, and render the
 * container for pixel checks. The view is only parented and shown on the first call to shownRow or
 * rendering, so tests can observe behaviour before the view loads.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

#include "adapters/qt/gamepad/action_button.h"
#include "adapters/qt/gamepad/gamepad_background_view.h"
#include "adapters/qt/gamepad/gamepad_view_controller.h"
#include "adapters/qt/gamepad/qt_gamepad_builder.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/style/default_vov.h"
#include "views/qt/support/golden_images.h"

// The action-button row as the screen places it, for the row's tests.
namespace zeruv::testing {

using Config = GamepadModuleBridgingConfig;

// Kept twice: as a Color for configurations and as a QColor for comparing rendered pixels.
inline constexpr Color base = Color::fromRgb(0xF5F7FA);
inline const QColor baseColor(0xF5, 0xF7, 0xFA);
// Behind the row in these tests.
inline const QColor grey(0x80, 0x80, 0x80);
// In left-to-right order, which is what shownButtons returns for a left-to-right row with every
// button offered.
inline const std::vector<std::string> everyButton{"rewind", "pass", "zing", "like", "boost"};

// The screen's gradient off the recommendations deck.
inline Config offScreenGradient(Config config)
{
    // Fully transparent at the top and opaque base from the middle down, so the row's lower half
    // reads as the base colour while the top shows the grey behind.
    config.backgroundGradientColors = {base.withAlpha(0), base, base};
    config.backgroundGradientColorLocations = {0, 0.5, 1};
    return config;
}

// Like and boost have no flag here; the tests expect them shown under every configuration.
inline const Config everythingOffered{.rewindAvailable = true, .zingAvailable = true, .passButtonAvailable = true};

// Logs each tap as the button's kind, in tap order, using the same names as everyButton.
class RecordingListener final : public GamepadModuleBridgingListener {
public:
    void gamepadDidTapRewind() override { taps.emplace_back("rewind"); }
    void gamepadDidTapPass() override { taps.emplace_back("pass"); }
    void gamepadDidTapZing() override { taps.emplace_back("zing"); }
    void gamepadDidTapLike() override { taps.emplace_back("like"); }
    void gamepadDidTapBoost() override { taps.emplace_back("boost"); }

    std::vector<std::string> taps;
};

// Allows 2 per colour channel for rendering rounding but requires alpha to match exactly; the
// failure message gives both colours in #AARRGGBB form.
inline ::testing::AssertionResult near(const QColor& actual, const QColor& expected)
{
    constexpr int tolerance = 2;
    const bool close = std::abs(actual.red() - expected.red()) <= tolerance &&
                       std::abs(actual.green() - expected.green()) <= tolerance &&
                       std::abs(actual.blue() - expected.blue()) <= tolerance && actual.alpha() == expected.alpha();
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name(QColor::HexArgb).toStdString() << " is not "
                                         << expected.name(QColor::HexArgb).toStdString();
}

inline void tapDisc(ActionButton& button)
{
    // Clicks the disc's centre rather than the widget's, since the widget also holds a margin
    // around the disc.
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
        // Zero margins put the row at the container's origin, so pixel coordinates in the
        // container match the row's.
        containerLayout->setContentsMargins(0, 0, 0, 0);
    }

    // A dynamic_cast to a reference throws std::bad_cast if the flow's view controllable is of
    // another type.
    GamepadViewController& controller() { return dynamic_cast<GamepadViewController&>(*flow->viewControllable()); }

    // The row in its container, on screen.
    QWidget& shownRow()
    {
        auto& view = controller().view();
        // Adds the view only once; later calls just resize, show and process events so that layout
        // and pending paints settle.
        if (view.parentWidget() != &container) containerLayout->addWidget(&view);
        container.resize(375, static_cast<int>(GamepadViewController::rowHeight));
        container.show();
        QApplication::processEvents();
        return view;
    }

    ActionButton& button(const std::string& kind)
    {
        // Buttons are found by object name, the kind plus "Button"; for example "like" gives
        // "likeButton". A missing one records a failure naming the kind.
        auto* found = controller().view().findChild<ActionButton*>(QString::fromStdString(kind + "Button"));
        EXPECT_NE(found, nullptr) << kind;
        return *found;
    }

    GamepadBackgroundView& background()
    {
        auto* found = dynamic_cast<GamepadBackgroundView*>(
            controller().view().findChild<QWidget*>(QStringLiteral("gamepadBackground")));
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // The buttons shown, left to right.
    std::vector<std::string> shownButtons()
    {
        std::vector<std::string> shown;
        // Hidden buttons are dropped and the rest are ordered by x, so a right-to-left layout
        // yields the list reversed.
        std::ranges::copy_if(everyButton, std::back_inserter(shown),
                             [&](const std::string& kind) { return !button(kind).isHidden(); });
        std::ranges::sort(shown, {}, [&](const std::string& kind) { return button(kind).x(); });
        return shown;
    }

    // The row in its container, one pixel per point.
    QImage rendering()
    {
        shownRow();
        // A scale of 1 keeps image pixels equal to widget points, so test coordinates address the
        // rendered image directly.
        return renderWidget(container, container.size(), 1);
    }

    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<DefaultVOV> vov = std::make_shared<DefaultVOV>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    const CurrentValueSubject<Config> config{Config{}};
    // The screen's place for the row. Made before the flow, so the row's view is gone before it.
    QWidget container;
    // The container is the layout's parent and owns it, so the raw pointer is never deleted here.
    QHBoxLayout* const containerLayout = new QHBoxLayout(&container);
    // Built from the members above it, which are initialised first in declaration order.
    std::shared_ptr<GamepadModuleBridgingFlow> flow = QtGamepadBuilder(queue, vov).build(listener, config);
};

} // namespace zeruv::testing
