#pragma once

#include <memory>
#include <optional>

#include "foundations/node/abstract_worker.h"
#include "foundations/streams/current_value_subject.h"
#include "host/domain/gamepad_style_data_provider.h"
#include "host/domain/theme_context_protocol.h"
#include "host/gamepad/gamepad_module_bridging_config.h"
#include "profile_detail/actions/observe_profile_detail_user_action.h"
#include "section_contract/data/get_profile_detail_config_action.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

// Keeps the action-button row's configuration current while it works: a fresh record in
// `gamepadModuleBridgingConfigSubject` for every change of the screen's configuration or profile,
// once both are known. The stronger like is offered only when the configuration offers it, a
// profile is shown that may receive it, and the screen is not the mystery-fan game. The record
// carries the button style current when it is made and the app theme the theme context last told
// of (none before it tells one); a change of either alone makes no record. Behind the buttons the
// row fades from clear to a light grey, or stays clear on the recommendations deck.
//
// Configuration and profile may arrive on any thread; records are made one at a time on the thread
// of whichever arrived.
class ProfileDetailGamepadWorkerImp final : public AbstractWorker,
                                            public std::enable_shared_from_this<ProfileDetailGamepadWorkerImp> {
public:
    ProfileDetailGamepadWorkerImp(ObserveProfileDetailUserAction observeUser,
                                  GetProfileDetailConfigAction observeConfig,
                                  CurrentValueSubject<GamepadModuleBridgingConfig> gamepadModuleBridgingConfigSubject,
                                  std::shared_ptr<const GamepadStyleDataProvider> gamepadStyleDataProvider,
                                  std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                  std::shared_ptr<ThemeContextProtocol> themeContext);

protected:
    void didStart() override;

private:
    void followTheme();
    void followConfigAndUser();
    GamepadModuleBridgingConfig bridgingConfig(const ProfileDetailConfig& config,
                                               const std::optional<ProfileDetailUser>& user) const;

    const ObserveProfileDetailUserAction observeUser_;
    const GetProfileDetailConfigAction observeConfig_;
    const CurrentValueSubject<GamepadModuleBridgingConfig> gamepadModuleBridgingConfigSubject_;
    const std::shared_ptr<const GamepadStyleDataProvider> gamepadStyleDataProvider_;
    const std::shared_ptr<const ProfileThemeConfig> themeConfig_;
    const std::shared_ptr<ThemeContextProtocol> themeContext_;
    // The theme the context last told of; it may tell on any thread.
    const CurrentValueSubject<std::optional<AppTheme>> currentTheme_{std::nullopt};
};

} // namespace zeruv
