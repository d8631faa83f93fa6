/*
 * Joins AbstractWorker's behaviour to the analytics interface, adding nothing itself.
 */
#pragma once

#include "audio/spotify/spotify_analytics.h"
#include "foundations/node/abstract_worker.h"

namespace zeruv {

class SpotifyAnalyticsImp final : public AbstractWorker, public SpotifyAnalytics {};

} // namespace zeruv
