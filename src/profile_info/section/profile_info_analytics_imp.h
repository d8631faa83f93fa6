/*
 * Concrete analytics worker: the worker base joined with the section's analytics interface, adding
 * nothing.
 */
#pragma once

#include "foundations/node/abstract_worker.h"
#include "profile_info/section/profile_info_analytics.h"

namespace zeruv {

class ProfileInfoAnalyticsImp final : public AbstractWorker, public ProfileInfoAnalytics {};

} // namespace zeruv
