#pragma once

#include <memory>

#include "audio/anthem/profile_anthem_view_factory.h"
#include "audio/player/audio_av_player_service_factory.h"
#include "host/image/image_service.h"
#include "host/style/vov.h"
#include "section_contract/data/profile_detail_anthem_data_manager.h"

namespace zeruv {

// What the anthem section needs from the screen. None of the pointers may be null.
class ProfileAnthemDependency {
public:
    virtual ~ProfileAnthemDependency() = default;

    // Where the player control fetches the album art.
    [[nodiscard]] virtual std::shared_ptr<ImageService> imageService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileDetailAnthemDataManager> profileDetailAnthemDataManager() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const VOV> vov() const = 0;
    [[nodiscard]] virtual bool isDeprecatedDesignSystemCoverageEnabled() const = 0;
    // Makes the player of each preview the section plays, over the device's shared audio session.
    [[nodiscard]] virtual std::shared_ptr<AudioAVPlayerServiceFactory> audioAVPlayerServiceFactory() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileAnthemViewFactory> profileAnthemViewFactory() const = 0;
};

} // namespace zeruv
