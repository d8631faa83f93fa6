/*
 * A worker with no behaviour of its own, standing as the bio section's analytics object.
 */
#pragma once

#include "foundations/node/abstract_worker.h"
#include "sections/bio/profile_bio_analytics.h"

namespace zeruv {

class ProfileBioAnalyticsImp final : public AbstractWorker, public ProfileBioAnalytics {};

} // namespace zeruv
