#pragma once

#include <memory>
#include <optional>

#include "audio/anthem/profile_anthem_dependency.h"
#include "audio/playback/audio_currently_playing.h"
#include "foundations/node/component.h"
#include "foundations/streams/current_value_subject.h"

namespace zeruv {

// The scope of one anthem section.
class ProfileAnthemComponent : public Component<ProfileAnthemDependency> {
public:
    using Component::Component;

    // What the section plays, absent at first: the section's data manager publishes on it and its
    // view follows it. One per component.
    [[nodiscard]] CurrentValueSubject<std::optional<AudioCurrentlyPlaying>> currentlyPlayingSubject() const
    {
        return shared([] { return CurrentValueSubject<std::optional<AudioCurrentlyPlaying>>(std::nullopt); });
    }

    [[nodiscard]] std::shared_ptr<ImageService> imageService() const { return parent()->imageService(); }
    [[nodiscard]] std::shared_ptr<ProfileDetailAnthemDataManager> profileDetailAnthemDataManager() const
    {
        return parent()->profileDetailAnthemDataManager();
    }
    [[nodiscard]] std::shared_ptr<const VOV> vov() const { return parent()->vov(); }
    [[nodiscard]] bool isDeprecatedDesignSystemCoverageEnabled() const
    {
        return parent()->isDeprecatedDesignSystemCoverageEnabled();
    }
    [[nodiscard]] std::shared_ptr<AudioAVPlayerServiceFactory> audioAVPlayerServiceFactory() const
    {
        return parent()->audioAVPlayerServiceFactory();
    }
    [[nodiscard]] std::shared_ptr<ProfileAnthemViewFactory> profileAnthemViewFactory() const
    {
        return parent()->profileAnthemViewFactory();
    }
};

} // namespace zeruv
