#pragma once

#include "audio/spotify/spotify_presentable.h"
#include "audio/spotify/spotify_receiver.h"
#include "section_contract/kit/section_context.h"

namespace zeruv {

// The top-artists slot's logic: with no artists to show it does nothing when it becomes active or
// resigns, and never reports to its listener.
class SpotifyContextImp final : public SectionContext<ProfileSectionType::spotify, SpotifyPresentable>,
                                public SpotifyReceiver {
public:
    using SectionContext::SectionContext;
};

} // namespace zeruv
