#include "adapters/qt/gamepad/gamepad_view_controller.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include <QHBoxLayout>
#include <QWidget>

#include "adapters/qt/gamepad/action_button.h"
#include "adapters/qt/gamepad/vertical_gradient_view.h"
#include "foundations/streams/log.h"
#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

constexpr int smallDiameter = 48;
constexpr int largeDiameter = 64;

struct ButtonRole {
    const char* objectName;
    const char* accessibleName;
    ActionButtonLook look;
    bool (*shown)(const GamepadModuleBridgingConfig& config);
    void (GamepadModuleBridgingListener::*tap)();
};

const std::array<ButtonRole, 5> buttonRoles{{
    {"rewindButton",
     "Rewind",
     {drawRewindGlyph, Color::fromRgb(0xF7B538), smallDiameter},
     [](const GamepadModuleBridgingConfig& c) { return c.rewindAvailable || c.rewindPseudoEnabled; },
     &GamepadModuleBridgingListener::gamepadDidTapRewind},
    {"passButton",
     "Pass",
     {drawPassGlyph, Color::fromRgb(0xFF4F6D), largeDiameter},
     [](const GamepadModuleBridgingConfig& c) { return c.passButtonAvailable; },
     &GamepadModuleBridgingListener::gamepadDidTapPass},
    {"zingButton",
     "Zing",
     {drawZingGlyph, Color::fromRgb(0x2E9CF4), smallDiameter},
     [](const GamepadModuleBridgingConfig& c) { return c.zingAvailable; },
     &GamepadModuleBridgingListener::gamepadDidTapZing},
    {"likeButton",
     "Like",
     {drawLikeGlyph, Color::fromRgb(0x21D07F), largeDiameter},
     [](const GamepadModuleBridgingConfig&) { return true; },
     &GamepadModuleBridgingListener::gamepadDidTapLike},
    {"boostButton",
     "Boost",
     {drawBoostGlyph, Color::fromRgb(0xA15AF0), smallDiameter},
     [](const GamepadModuleBridgingConfig&) { return true; },
     &GamepadModuleBridgingListener::gamepadDidTapBoost},
}};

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

void warnOfMismatchedGradient(const GamepadModuleBridgingConfig& config)
{
    const auto colors = config.backgroundGradientColors.size();
    const auto locations = config.backgroundGradientColorLocations.size();
    if (colors == locations) return;
    log(5, [] { return AnyLoggable{"Action-button background has unequal numbers of colours and locations"}; },
        {{"colors", std::to_string(colors)}, {"locations", std::to_string(locations)}});
}

} // namespace

GamepadViewController::GamepadViewController(std::weak_ptr<GamepadModuleBridgingListener> listener)
    : listener_(std::move(listener))
{}

void GamepadViewController::render(const GamepadModuleBridgingConfig& config)
{
    warnOfMismatchedGradient(config);
    config_ = config;
    if (isViewLoaded()) apply();
}

void GamepadViewController::viewDidLoad()
{
    auto& root = view();
    background_ = new VerticalGradientView;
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
        auto* button = new ActionButton(role.look);
        button->setObjectName(QString::fromLatin1(role.objectName));
        button->setAccessibleName(QString::fromLatin1(role.accessibleName));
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
    const bool enabled = config_.gamepadState == GamepadState::enabled;
    for (std::size_t index = 0; index < buttonRoles.size(); ++index) {
        auto* button = buttonViews_[index];
        button->setVisible(buttonRoles[index].shown(config_));
        button->setEnabled(enabled);
    }
}

void GamepadViewController::renderBackground()
{
    background_->setStops(gradientStops(config_));
}

} // namespace zeruv
