#pragma once

#include <optional>

#include "foundations/streams/any_publisher.h"
#include "host/domain/series.h"

namespace zeruv {

// The signed-in user's own series, as kept on the device.
class CurrentUserExperiencesSeriesDataManager {
public:
    virtual ~CurrentUserExperiencesSeriesDataManager() = default;

    // The series the user shows, or none, at once and after every change. Never fails.
    virtual AnyPublisher<std::optional<Series>> get() = 0;
};

} // namespace zeruv
