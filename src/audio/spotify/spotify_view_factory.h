#pragma once

#include "audio/spotify/spotify_presentable.h"
#include "foundations/node/view_controllable.h"
#include "section_contract/kit/section_view.h"

namespace zeruv {

using SpotifyView = SectionView<SpotifyPresentable, ViewControllable>;

// Makes the top-artists slot's (empty) view. The slot sends no analytics, so its view needs nothing.
using SpotifyViewFactory = SectionViewFactory<SpotifyView>;

} // namespace zeruv
