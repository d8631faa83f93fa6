/*
 * A callable that hands the worker the stored-series data manager's publisher, unchanged.
 */
#pragma once

#include <optional>

#include "experiences/data/current_user_experiences_series_data_manager.h"
#include "section_contract/data/data_manager_action.h"

namespace zeruv {

class GetCurrentUserExperiencesSeriesAction : public DataManagerAction<CurrentUserExperiencesSeriesDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    // Calls get() anew on each call, so each call gets its own publisher.
    AnyPublisher<std::optional<Series>> operator()() const { return dataManager()->get(); }
};

} // namespace zeruv
