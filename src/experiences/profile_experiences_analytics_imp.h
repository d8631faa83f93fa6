/*
 * Concrete experiences analytics worker: AbstractWorker's behaviour, with no events of its own.
 */
#pragma once

#include "experiences/profile_experiences_analytics.h"
#include "foundations/node/abstract_worker.h"

namespace zeruv {

class ProfileExperiencesAnalyticsImp final : public AbstractWorker, public ProfileExperiencesAnalytics {};

} // namespace zeruv
