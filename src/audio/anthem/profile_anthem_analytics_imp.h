/*
 * Concrete analytics worker: it takes its lifecycle from AbstractWorker and adds nothing.
 */
#pragma once

#include "audio/anthem/profile_anthem_analytics.h"
#include "foundations/node/abstract_worker.h"

namespace zeruv {

class ProfileAnthemAnalyticsImp final : public AbstractWorker, public ProfileAnthemAnalytics {};

} // namespace zeruv
