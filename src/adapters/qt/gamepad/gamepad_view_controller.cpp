/*
 * Turns a configuration into the action-button row. render stores the configuration, starts
 * following its overlay token's colour if the token changed, and applies it once the view exists.
 * viewDidLoad builds one button per entry of the fixed role table, so buttonViews_ matches
 * buttonRoles index for index, and renderButtons relies on that. Each apply redraws both the
 * buttons and the background from config_. A new overlay colour redraws only the background.
 */
#include "adapters/qt/gamepad/gamepad_view_controller.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include <QHBoxLayout>
#include <QWidget>

#include "adapters/qt/gamepad/action_button.h"
#include "adapters/qt/gamepad/gamepad_background_view.h"
#include "foundations/streams/log.h"
#include "views/qt/qt_color.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

namespace {

// Diameters of the buttons. Rewind, zing and boost take the small one; pass and like take the
// large one.
constexpr int smallDiameter = 48;
constexpr int largeDiameter = 64;

// One entry of the table below. It says how a button is named and drawn, whether a configuration
// shows it, and which listener method a tap calls, through the member pointer `tap`.
struct ButtonRole {
    const char* objectName;
    const char* accessibleName;
    ActionGlyph glyph;
    // Points back, so right to left it points the other way.
    bool mirrored;
    Color ownColor;
    int diameter;
    bool (*shown)(const GamepadModuleBridgingConfig& config);
    void (GamepadModuleBridgingListener::*tap)();
};

// Kept in row order. renderButtons indexes this table and buttonViews_ together, so a role added
// here also gets its button in viewDidLoad.
const std::array<ButtonRole, 5> buttonRoles{{
    {"rewindButton", "Rewind", drawRewindGlyph, true, Color::fromRgb(0xF7B538), smallDiameter,
     [](const GamepadModuleBridgingConfig& c) { return c.rewindAvailable || c.rewindPseudoEnabled; },
     &GamepadModuleBridgingListener::gamepadDidTapRewind},
    {"passButton", "Pass", drawPassGlyph, false, Color::fromRgb(0xFF4F6D), largeDiameter,
     [](const GamepadModuleBridgingConfig& c) { return c.passButtonAvailable; },
     &GamepadModuleBridgingListener::gamepadDidTapPass},
    {"zingButton", "Zing", drawZingGlyph, false, Color::fromRgb(0x2E9CF4), smallDiameter,
     [](const GamepadModuleBridgingConfig& c) { return c.zingAvailable; },
     &GamepadModuleBridgingListener::gamepadDidTapZing},
    {"likeButton", "Like", drawLikeGlyph, false, Color::fromRgb(0x21D07F), largeDiameter,
     [](const GamepadModuleBridgingConfig&) { return true; }, &GamepadModuleBridgingListener::gamepadDidTapLike},
    {"boostButton", "Boost", drawBoostGlyph, false, Color::fromRgb(0xA15AF0), smallDiameter,
     [](const GamepadModuleBridgingConfig&) { return true; }, &GamepadModuleBridgingListener::gamepadDidTapBoost},
}};

// Pairs colours and locations by index only up to the shorter list, so 3 colours with 2 locations
// drop the third colour. Each location is clamped into 0..1: -0.2 becomes 0 and 1.5 becomes 1. The
// sort is stable, so stops sharing a location keep the order the configuration gave them.
QGradientStops gradientStops(const GamepadModuleBridgingConfig& config)
{
    const auto& colors = config.backgroundGradientColors;
    const auto& locations = config.backgroundGradientColorLocations;
    QGradientStops stops;
    for (std::size_t index = 0; index < std::min(colors.size(), locations.size()); ++index) {
        stops.append({std::clamp(locations[index], 0.0, 1.0), toQColor(colors[index])});
    }
    // A gradient takes its stops in order.
    std::ranges::stable_sort(stops, {}, &QGradientStop::first);
    return stops;
}

// Only logs. gradientStops still draws the paired entries.
void warnOfMismatchedGradient(const GamepadModuleBridgingConfig& config)
{
    const auto colors = config.backgroundGradientColors.size();
    const auto locations = config.backgroundGradientColorLocations.size();
    if (colors == locations) return;
    log(5, [] { return AnyLoggable{"Action-button background has unequal numbers of colours and locations"}; },
        {{"colors", std::to_string(colors)}, {"locations", std::to_string(locations)}});
}

} // namespace

// Holds the listener weakly, so the row never keeps the host's listener alive.
GamepadViewController::GamepadViewController(std::weak_ptr<GamepadModuleBridgingListener> listener,
                                             std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov)
    : listener_(std::move(listener)), mainQueue_(std::move(mainQueue)), vov_(std::move(vov))
{}

// followOverlayColor reads config_, so it must come after the assignment. On a new token it resets
// the colour to clear, so apply never draws the previous token's colour. Before the view loads,
// only config_ and the overlay colour change.
void GamepadViewController::render(const GamepadModuleBridgingConfig& config)
{
    warnOfMismatchedGradient(config);
    config_ = config;
    followOverlayColor();
    if (isViewLoaded()) apply();
}

// Builds the widgets once. The root holds the background edge to edge, and the background holds
// the buttons between two stretches, which centre them horizontally. The closing apply shows any
// configuration rendered before loading.
void GamepadViewController::viewDidLoad()
{
    auto& root = view();
    background_ = new GamepadBackgroundView;
    background_->setObjectName(QStringLiteral("gamepadBackground"));
    auto* rootLayout = new QHBoxLayout(&root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->addWidget(background_);

    auto* row = new QHBoxLayout(background_);
    row->setContentsMargins(0, 0, 0, 0);
    // The room the buttons keep for their shadows is the gap between their discs.
    row->setSpacing(0);
    row->addStretch();
    for (const auto& role : buttonRoles) {
        auto* button = new ActionButton(role.glyph, role.diameter, role.mirrored);
        button->setObjectName(QString::fromLatin1(role.objectName));
        button->setAccessibleName(QString::fromLatin1(role.accessibleName));
        // The button is the connection's context, so the lambda, which holds this raw, is
        // disconnected when the button is destroyed. The listener is locked on each tap, and a tap
        // after it is gone does nothing.
        QObject::connect(button, &ActionButton::clicked, button, [this, tap = role.tap] {
            if (const auto listener = listener_.lock()) ((*listener).*tap)();
        });
        row->addWidget(button, 0, Qt::AlignVCenter);
        buttonViews_.push_back(button);
    }
    row->addStretch();

    apply();
}

void GamepadViewController::apply()
{
    renderButtons();
    renderBackground();
}

void GamepadViewController::renderButtons()
{
    // Only `enabled` enables the buttons. Any other state disables all of them, while visibility
    // and look still follow the configuration.
    const bool enabled = config_.gamepadState == GamepadState::enabled;
    for (std::size_t index = 0; index < buttonRoles.size(); ++index) {
        auto* button = buttonViews_[index];
        button->setVisible(buttonRoles[index].shown(config_));
        button->setEnabled(enabled);
        button->setLook(actionButtonLook(buttonRoles[index].ownColor, config_));
    }
}

void GamepadViewController::renderBackground()
{
    const bool docked = config_.hoverVariant == OnCardHoverVariant::docked;
    background_->setStops(gradientStops(config_));
    // Docked without a token gives a white bar. Otherwise the foot takes overlayColor_, which
    // stays clear until the token's first colour arrives and is clear with no token at all.
    background_->setFootColor(docked && !overlayKey_ ? Color::white() : overlayColor_);
    background_->setDocked(docked);
}

// The equality check keeps an unchanged token's subscription, so re-rendering the same
// configuration does not subscribe again. The old subscription is released before a new one is
// made.
void GamepadViewController::followOverlayColor()
{
    if (config_.vovBottomOverlayKey == overlayKey_) return;
    overlayKey_ = config_.vovBottomOverlayKey;
    overlaySubscription_ = {};
    overlayColor_ = Color::clear();
    if (!overlayKey_) return;
    // With a key but no design system the foot stays clear; the problem is logged and nothing more
    // happens.
    if (vov_ == nullptr) {
        log(5, [] { return AnyLoggable{"Action-button row has no design system for its overlay colour"}; });
        return;
    }
    overlaySubscription_ = sinkOnMainQueue(
        vov_->color(*overlayKey_), mainQueue_, weakSelf<GamepadViewController>(),
        [](GamepadViewController& controller, const Color& color) { controller.showOverlayColor(color); });
}

// A colour that arrives before the view loads is only stored; apply in viewDidLoad draws it.
void GamepadViewController::showOverlayColor(const Color& color)
{
    overlayColor_ = color;
    if (isViewLoaded()) renderBackground();
}

} // namespace zeruv
