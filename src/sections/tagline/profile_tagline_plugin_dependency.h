#pragma once

#include <memory>
#include <optional>

#include "foundations/streams/any_publisher.h"
#include "host/config/config_protocol.h"
#include "host/image/image_service.h"
#include "section_contract/data/profile_detail_user.h"
#include "section_contract/data/profile_detail_user_data_manager.h"
#include "sections/tagline/profile_tagline_view_factory.h"

namespace zeruv {

// What the tagline card's plugin needs from the screen: what it decides by, and what the card it
// builds needs. None of the pointers may be null.
class ProfileTaglinePluginDependency {
public:
    virtual ~ProfileTaglinePluginDependency() = default;

    [[nodiscard]] virtual std::shared_ptr<ConfigProtocol> configService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileDetailUserDataManager> profileDetailUserDataManager() const = 0;

    // For the card.
    [[nodiscard]] virtual std::shared_ptr<ImageService> imageService() const = 0;
    // The profile the screen shows: the current one at once, then every change; absent while none
    // is known.
    [[nodiscard]] virtual AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileTaglineViewFactory> profileTaglineViewFactory() const = 0;
};

} // namespace zeruv
