#pragma once

#include "audio/spotify/qt/spotify_view_controller.h"
#include "audio/spotify/spotify_view_factory.h"
#include "views/qt/qt_section_view_factory.h"

namespace zeruv {

using SpotifyViewControllerFactory = QtSectionViewFactory<SpotifyViewController, SpotifyViewFactory>;

} // namespace zeruv
