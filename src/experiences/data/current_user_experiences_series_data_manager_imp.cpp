#include "experiences/data/current_user_experiences_series_data_manager_imp.h"

#include <tuple>
#include <utility>

#include "foundations/streams/combine_latest.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/map.h"
#include "host/domain/domain_json.h"

namespace zeruv {

CurrentUserExperiencesSeriesDataManagerImp::CurrentUserExperiencesSeriesDataManagerImp(
    std::shared_ptr<KeyValueService> userKeyValueService, KeyValueService::Key<Series> seriesKey,
    KeyValueService::Key<bool> showExperiencesKey)
    : userKeyValueService_(std::move(userKeyValueService)), seriesKey_(std::move(seriesKey)),
      showExperiencesKey_(std::move(showExperiencesKey))
{}

AnyPublisher<std::optional<Series>> CurrentUserExperiencesSeriesDataManagerImp::get()
{
    const CurrentValueSubject<std::optional<Series>> series(std::nullopt);
    const CurrentValueSubject<bool> showExperiences(false);
    // Registered before the first read, so that a write between the two is not lost.
    const AnyCancellable seriesRegistration = userKeyValueService_->onChange(
        seriesKey_,
        [series, key = seriesKey_](const std::optional<nlohmann::json>& value) { series.send(key.decode(value)); });
    const AnyCancellable flagRegistration = userKeyValueService_->onChange(
        showExperiencesKey_, [showExperiences, key = showExperiencesKey_](const std::optional<nlohmann::json>& value) {
            showExperiences.send(key.decode(value).value_or(false));
        });
    series.send(userKeyValueService_->value(seriesKey_));
    showExperiences.send(userKeyValueService_->value(showExperiencesKey_).value_or(false));

    // The registrations ride along in the publisher and in each of its subscriptions, so the
    // handlers are heard exactly as long as somebody can receive.
    return series.combineLatest(showExperiences)
        .map([registrations = std::make_tuple(seriesRegistration, flagRegistration)](
                 const std::tuple<std::optional<Series>, bool>& values) {
            const auto& [storedSeries, isShown] = values;
            return isShown ? storedSeries : std::nullopt;
        });
}

} // namespace zeruv
