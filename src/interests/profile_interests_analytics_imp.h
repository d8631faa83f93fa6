/*
 * A concrete analytics worker for the interests section, adding nothing to AbstractWorker.
 */
#pragma once

#include "foundations/node/abstract_worker.h"
#include "interests/profile_interests_analytics.h"

namespace zeruv {

class ProfileInterestsAnalyticsImp final : public AbstractWorker, public ProfileInterestsAnalytics {};

} // namespace zeruv
