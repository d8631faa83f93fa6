#pragma once

#include <memory>

#include "experiences/data/current_user_experiences_series_data_manager.h"
#include "host/storage/key_value_service.h"

namespace zeruv {

// Reads the user's series and their "show experiences" flag from the user's key-value service,
// whose keys the host application names. The series is published while the flag is on; a stored
// value of another type reads as no series or as false.
class CurrentUserExperiencesSeriesDataManagerImp final : public CurrentUserExperiencesSeriesDataManager {
public:
    CurrentUserExperiencesSeriesDataManagerImp(std::shared_ptr<KeyValueService> userKeyValueService,
                                               KeyValueService::Key<Series> seriesKey,
                                               KeyValueService::Key<bool> showExperiencesKey);

    // The stored values at once, then again after every write or removal of either key, on the
    // writer's thread, for as long as a subscription lasts: the change registrations belong to
    // the returned publisher and its subscriptions.
    AnyPublisher<std::optional<Series>> get() override;

private:
    const std::shared_ptr<KeyValueService> userKeyValueService_;
    const KeyValueService::Key<Series> seriesKey_;
    const KeyValueService::Key<bool> showExperiencesKey_;
};

} // namespace zeruv
