#pragma once

#include "audio/spotify/spotify_listener.h"
#include "section_contract/kit/section_builder.h"

namespace zeruv {

// Makes the top-artists slot for one user. It has nothing to show, so the screen never shows it.
using SpotifyBuilder = SectionBuilder<SpotifyListener>;

} // namespace zeruv
