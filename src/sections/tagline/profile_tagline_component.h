/*
 * The scope of one tagline card; each of its four accessors forwards to the parent dependency
 * unchanged.
 */
#pragma once

#include <memory>
#include <optional>

#include "foundations/node/component.h"
#include "sections/tagline/profile_tagline_dependency.h"

namespace zeruv {

// The scope of one tagline card.
class ProfileTaglineComponent : public Component<ProfileTaglineDependency> {
public:
    using Component::Component;

    [[nodiscard]] std::shared_ptr<ImageService> imageService() const { return parent()->imageService(); }
    // Each call asks the parent again; the component keeps no publisher or pointer of its own.
    [[nodiscard]] AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const
    {
        return parent()->profileDetailUserPublisher();
    }
    [[nodiscard]] std::shared_ptr<ConfigProtocol> configService() const { return parent()->configService(); }
    [[nodiscard]] std::shared_ptr<ProfileTaglineViewFactory> profileTaglineViewFactory() const
    {
        return parent()->profileTaglineViewFactory();
    }
};

} // namespace zeruv
