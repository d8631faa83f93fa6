/*
 * Supplies the tagline plugin with an in-memory config that counts reads, a profile source that
 * counts live subscriptions, a controlled image service and the view factory the test passes in.
 * The services are public fields, so tests set the switch, publish profiles and read the counters
 * on the same objects the plugin receives.
 */
#pragma once

#include <memory>
#include <utility>

#include "audio/anthem/qt/support/controlled_image_service.h"
#include "doubles/counting_config_service.h"
#include "sections/tagline/profile_tagline_plugin_dependency.h"
#include "sections/tagline/support/profile_source.h"

namespace zeruv::testing {

// What a screen hands the tagline card's plugin, in memory, with the views the test chooses.
class TaglineCardDependency final : public ProfileTaglinePluginDependency {
public:
    // The factory is the one part the test chooses, such as a spy factory or the Qt factory.
    explicit TaglineCardDependency(std::shared_ptr<ProfileTaglineViewFactory> viewFactory)
        : views(std::move(viewFactory))
    {}

    std::shared_ptr<ConfigProtocol> configService() const override { return config; }
    std::shared_ptr<ProfileDetailUserDataManager> profileDetailUserDataManager() const override { return profiles; }
    std::shared_ptr<ImageService> imageService() const override { return images; }
    AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const override
    {
        // Each call subscribes through the same profile source, so every subscription the card
        // keeps shows up in `profiles->liveObservers`.
        return profiles->observeUser();
    }
    std::shared_ptr<ProfileTaglineViewFactory> profileTaglineViewFactory() const override { return views; }

    const std::shared_ptr<CountingConfigService> config = std::make_shared<CountingConfigService>();
    const std::shared_ptr<ProfileSource> profiles = std::make_shared<ProfileSource>();
    const std::shared_ptr<ControlledImageService> images = std::make_shared<ControlledImageService>();
    const std::shared_ptr<ProfileTaglineViewFactory> views;
};

} // namespace zeruv::testing
