#pragma once

#include <memory>

#include "host/config/config_protocol.h"
#include "section_contract/data/profile_detail_user_data_manager.h"
#include "sections/tagline/profile_tagline_builder.h"

namespace zeruv {

class ProfileTaglinePluginDependency {
public:
    virtual ~ProfileTaglinePluginDependency() = default;

    [[nodiscard]] virtual std::shared_ptr<ConfigProtocol> configService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileDetailUserDataManager> profileDetailUserDataManager() const = 0;
    // The card's builder; supplied from outside while the card is not part of the module.
    [[nodiscard]] virtual std::shared_ptr<ProfileTaglineBuilder> profileTaglineBuilder() const = 0;
};

} // namespace zeruv
