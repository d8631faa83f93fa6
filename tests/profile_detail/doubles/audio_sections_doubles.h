#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "audio/anthem/support/fake_anthem_data_manager.h"
#include "audio/anthem/support/spy_anthem_view.h"
#include "audio/player/audio_av_player_service_factory.h"
#include "audio/spotify/support/spy_spotify_view.h"
#include "host/image/file_image_service.h"

namespace zeruv::testing {

// Screens under these tests never play a preview.
class NoPlayerFactory final : public AudioAVPlayerServiceFactory {
public:
    std::shared_ptr<AudioAVPlayerService> makeService() override
    {
        ADD_FAILURE() << "a preview was played";
        return nullptr;
    }
};

// What the anthem section and the top-artists slot need, in memory, for a dependency of the screen
// that offers them: the anthems, images, players and spy views.
template <class Dependency>
class WithAudioSections : public Dependency {
public:
    std::shared_ptr<ImageService> imageService() const override { return images; }
    std::shared_ptr<ProfileDetailAnthemDataManager> profileDetailAnthemDataManager() const override { return anthems; }
    std::shared_ptr<AudioAVPlayerServiceFactory> audioAVPlayerServiceFactory() const override { return players; }
    std::shared_ptr<ProfileAnthemViewFactory> profileAnthemViewFactory() const override { return anthemViews; }
    std::shared_ptr<SpotifyViewFactory> spotifyViewFactory() const override { return spotifyViews; }

    const std::shared_ptr<FakeAnthemDataManager> anthems = std::make_shared<FakeAnthemDataManager>();
    const std::shared_ptr<ImageService> images = std::make_shared<FileImageService>();
    const std::shared_ptr<NoPlayerFactory> players = std::make_shared<NoPlayerFactory>();
    const std::shared_ptr<SpyAnthemViewFactory> anthemViews = std::make_shared<SpyAnthemViewFactory>();
    const std::shared_ptr<SpySpotifyViewFactory> spotifyViews = std::make_shared<SpySpotifyViewFactory>();
};

} // namespace zeruv::testing
