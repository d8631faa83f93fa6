/*
 * Concrete top-artists worker: AbstractWorker's behaviour with nothing of its own added.
 */
#pragma once

#include "audio/spotify/spotify_worker.h"
#include "foundations/node/abstract_worker.h"

namespace zeruv {

class SpotifyWorkerImp final : public AbstractWorker, public SpotifyWorker {};

} // namespace zeruv
