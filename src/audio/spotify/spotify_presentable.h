#pragma once

#include "audio/spotify/spotify_receiver.h"
#include "section_contract/kit/section_view.h"

namespace zeruv {

using SpotifyPresentable = SectionPresentable<SpotifyReceiver>;

} // namespace zeruv
