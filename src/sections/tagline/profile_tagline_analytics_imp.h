/*
 * The tagline card's analytics worker, adding nothing to AbstractWorker.
 */
#pragma once

#include "foundations/node/abstract_worker.h"
#include "sections/tagline/profile_tagline_analytics.h"

namespace zeruv {

class ProfileTaglineAnalyticsImp final : public AbstractWorker, public ProfileTaglineAnalytics {};

} // namespace zeruv
