/*
 * Supplies everything the anthem section's dependency interface asks for, from fields a test can
 * reach directly. These are file images, a default style table, a fake anthem store, scripted
 * players that log to a shared journal, and spy views. A test flips designSystem or swaps
 * viewFactory before the section is built. The other fields are const pointers whose objects the
 * test still drives.
 */
#pragma once

#include <memory>

#include "audio/anthem/profile_anthem_dependency.h"
#include "doubles/scripted_audio_player_service.h"
#include "host/image/file_image_service.h"
#include "host/style/default_vov.h"
#include "support/fake_anthem_data_manager.h"
#include "support/spy_anthem_view.h"

namespace zeruv::testing {

// What a screen hands the anthem section, in memory, with players the test scripts.
class AnthemSectionDependency final : public ProfileAnthemDependency {
public:
    std::shared_ptr<ImageService> imageService() const override { return images; }
    std::shared_ptr<ProfileDetailAnthemDataManager> profileDetailAnthemDataManager() const override
    {
        return dataManager;
    }
    std::shared_ptr<const VOV> vov() const override { return styles; }
    bool isDeprecatedDesignSystemCoverageEnabled() const override { return designSystem; }
    std::shared_ptr<AudioAVPlayerServiceFactory> audioAVPlayerServiceFactory() const override { return players; }
    std::shared_ptr<ProfileAnthemViewFactory> profileAnthemViewFactory() const override { return viewFactory; }

    bool designSystem = false;
    const std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    const std::shared_ptr<ScriptedAudioPlayerServiceFactory> players =
        std::make_shared<ScriptedAudioPlayerServiceFactory>(journal);
    const std::shared_ptr<FakeAnthemDataManager> dataManager = std::make_shared<FakeAnthemDataManager>();
    // Kept apart from viewFactory, so the spies can still be inspected after a test swaps in
    // another factory.
    const std::shared_ptr<SpyAnthemViewFactory> views = std::make_shared<SpyAnthemViewFactory>();
    // The spy views unless a test chooses others.
    std::shared_ptr<ProfileAnthemViewFactory> viewFactory = views;
    const std::shared_ptr<ImageService> images = std::make_shared<FileImageService>();
    const std::shared_ptr<DefaultVOV> styles = std::make_shared<DefaultVOV>();
};

} // namespace zeruv::testing
