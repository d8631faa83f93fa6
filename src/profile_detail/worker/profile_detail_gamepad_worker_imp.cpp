/*
 * Builds the gamepad bridging config from the latest screen configuration and profile, and pushes
 * each one into the shared subject. didStart subscribes to the theme first, keeping each theme it
 * is told in currentTheme_. It then combines the configuration and user streams. Each combined
 * value calls bridgingConfig, which also reads the style provider, the theme config and the latest
 * theme at that moment. Both subscriptions live in cancellables.
 */
#include "profile_detail/worker/profile_detail_gamepad_worker_imp.h"

#include <tuple>
#include <utility>

#include "foundations/streams/combine_latest.h"

namespace zeruv {

namespace {

// The grey behind the action buttons; off the recommendations deck the row fades in to it from clear.
constexpr Color gradientBase = Color::fromRgb(0xF5F7FA);

} // namespace

ProfileDetailGamepadWorkerImp::ProfileDetailGamepadWorkerImp(
    ObserveProfileDetailUserAction observeUser, GetProfileDetailConfigAction observeConfig,
    CurrentValueSubject<GamepadModuleBridgingConfig> gamepadModuleBridgingConfigSubject,
    std::shared_ptr<const GamepadStyleDataProvider> gamepadStyleDataProvider,
    std::shared_ptr<const ProfileThemeConfig> themeConfig, std::shared_ptr<ThemeContextProtocol> themeContext)
    : observeUser_(std::move(observeUser)), observeConfig_(std::move(observeConfig)),
      gamepadModuleBridgingConfigSubject_(std::move(gamepadModuleBridgingConfigSubject)),
      gamepadStyleDataProvider_(std::move(gamepadStyleDataProvider)), themeConfig_(std::move(themeConfig)),
      themeContext_(std::move(themeContext))
{}

void ProfileDetailGamepadWorkerImp::didStart()
{
    // First, so that a context which tells its theme at once has it in the first record.
    followTheme();
    followConfigAndUser();
}

void ProfileDetailGamepadWorkerImp::followTheme()
{
    // This subscription only stores the theme and sends no record, so a theme change waits for the
    // next configuration or profile before it shows up.
    themeContext_
        ->observeTheme(
            [currentTheme = currentTheme_](const std::optional<AppTheme>& theme) { currentTheme.send(theme); })
        .store(cancellables);
}

void ProfileDetailGamepadWorkerImp::followConfigAndUser()
{
    using Inputs = std::tuple<ProfileDetailConfig, std::optional<ProfileDetailUser>>;
    observeConfig_()
        .combineLatest(observeUser_())
        .sink(weak_from_this(),
              [](ProfileDetailGamepadWorkerImp& self, const Inputs& inputs) {
                  const auto& [config, user] = inputs;
                  self.gamepadModuleBridgingConfigSubject_.send(self.bridgingConfig(config, user));
              })
        .store(cancellables);
}

GamepadModuleBridgingConfig
ProfileDetailGamepadWorkerImp::bridgingConfig(const ProfileDetailConfig& config,
                                              const std::optional<ProfileDetailUser>& user) const
{
    // On the recommendations deck the row draws nothing behind its buttons.
    const bool isOnRecs = themeConfig_->isOnRecs();
    return {
        .gamepadState = config.gamepadState,
        .gamepadStyle = gamepadStyleDataProvider_->currentStyle(),
        .rewindAvailable = config.rewindAvailable,
        .rewindPseudoEnabled = config.rewindPseudoEnabled,
        .zingAvailable = config.zingAvailable && user && user->canZingUser && !config.isMysteryFanGame,
        .passButtonAvailable = config.passButtonAvailable,
        .backgroundGradientColors = isOnRecs ? std::vector{Color::clear(), Color::clear()}
                                             : std::vector{gradientBase.withAlpha(0), gradientBase, gradientBase},
        .backgroundGradientColorLocations = isOnRecs ? std::vector{0.0, 1.0} : std::vector{0.0, 0.5, 1.0},
        .vovBottomOverlayKey = VOVColorKey::profileGamepadBackground,
        .reportsBoostCountUpdates = false,
        .hoverVariant = OnCardHoverVariant::floating,
        .currentTheme = currentTheme_.value(),
    };
}

} // namespace zeruv
