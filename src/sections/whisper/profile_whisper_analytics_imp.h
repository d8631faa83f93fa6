/*
 * An analytics worker for the note card that adds nothing to AbstractWorker.
 */
#pragma once

#include "foundations/node/abstract_worker.h"
#include "sections/whisper/profile_whisper_analytics.h"

namespace zeruv {

class ProfileWhisperAnalyticsImp final : public AbstractWorker, public ProfileWhisperAnalytics {};

} // namespace zeruv
