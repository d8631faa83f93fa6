/*
 * Subscribes to a player service's item status, time-control status and 1/60-second periodic time,
 * and records every report in a shared State that the accessors read back. The observer lambdas
 * capture the shared State rather than this. The returned tokens keep each observation alive. The
 * item-status observer also calls play once the item is ready, holding the service only weakly and
 * skipping play if it is gone.
 */
#include "support/service_reports.h"

#include <algorithm>

namespace zeruv::testing {

ServiceReports::ServiceReports(const std::shared_ptr<AudioAVPlayerService>& service)
{
    itemStatusToken =
        service->observeCurrentItemStatus([state = state_, weakService = std::weak_ptr<AudioAVPlayerService>(service)](
                                              AudioPlayerItemStatus status, const std::optional<Error>& error) {
            state->itemStatuses.push_back(status);
            state->lastError = error;
            const auto service = weakService.lock();
            if (service && status == AudioPlayerItemStatus::readyToPlay) service->play();
        });
    timeControlToken = service->observeTimeControlStatus(
        [state = state_](AudioTimeControlStatus status, const std::optional<std::string>& reason) {
            switch (status) {
            case AudioTimeControlStatus::paused:
                state->timeControl.emplace_back("paused");
                return;
            case AudioTimeControlStatus::playing:
                state->timeControl.emplace_back("playing");
                return;
            case AudioTimeControlStatus::waitingToPlayAtSpecifiedRate:
                state->timeControl.push_back("waiting: " + reason.value_or("no reason"));
                return;
            }
            // Reached only for a status value outside the three handled above.
            state->timeControl.push_back("status " + std::to_string(static_cast<int>(status)));
        });
    periodicToken = service->addPeriodicTimeObserver(MediaTime{1, 60}, [state =
                                                                            state_](MediaTime time,
                                                                                    std::optional<MediaTime> duration) {
        state->ticks.push_back({time.seconds(), duration ? std::optional<double>(duration->seconds()) : std::nullopt});
    });
}

std::vector<std::string> ServiceReports::timeControl() const
{
    std::vector<std::string> distinct = state_->timeControl;
    // Drops consecutive repeats only: paused, paused, playing, paused becomes paused, playing,
    // paused.
    distinct.erase(std::ranges::unique(distinct).begin(), distinct.end());
    return distinct;
}

bool ServiceReports::failed() const
{
    // Only the latest status counts, so a failure followed by any other status is not reported as
    // failed.
    return !state_->itemStatuses.empty() && state_->itemStatuses.back() == AudioPlayerItemStatus::failed;
}

bool ServiceReports::playedAndStopped() const
{
    const auto& reports = state_->timeControl;
    const auto played = std::ranges::find(reports, "playing");
    // Needs a paused report after the first playing one; a paused before any playing does not
    // count.
    return played != reports.end() && std::find(played, reports.end(), "paused") != reports.end();
}

} // namespace zeruv::testing
