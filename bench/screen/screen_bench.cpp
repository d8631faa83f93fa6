/*
 * Benchmarks one whole profile screen on the command-line runner's headless host. A ScreenHost,
 * built once from the settings below, opens, feeds and closes screens. The screen benchmark times
 * that loop and counts its heap blocks, and printGoals compares the median figures with a time
 * goal and an allocation goal. Work moves forward only when the manual queue is drained, so each
 * stage of a screen's life ends with a drain.
 */
#include <chrono>
#include <iomanip>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "adapters/host_kit/in_memory_user_data_manager.h"
#include "allocation_counter.h"
#include "cli/host/tracing_listener.h"
#include "cli/run/headless_host.h"
#include "cli/scenario/scenario_parser.h"
#include "cli/standins/named_view.h"
#include "foundations/streams/manual_main_queue.h"
#include "profile_detail/builder/profile_detail_builder_imp.h"
#include "result_collector.h"
#include "run_benchmarks.h"
#include "section_contract/data/profile_detail_config_data_manager_imp.h"

namespace zeruv::bench {
namespace {

using namespace std::chrono_literals;

// The host's side of the screens: the runner's headless host, writing no trace, set up once as an
// application sets up its services once for all the screens it opens.
constexpr std::string_view hostSettings = R"({
  "config": {"shareFrom": 0, "openFrom": 0, "isCurrentUserProfile": false, "shareProfile": true,
             "shouldUpdateUser": false, "isMysteryFanGame": false, "isPresentingMatch": false,
             "isSwipeableStarlistTeaser": false, "hideGamepad": true, "gamepadState": "enabled",
             "rewindAvailable": true, "rewindPseudoEnabled": false, "zingAvailable": true,
             "passButtonAvailable": true},
  "switches": {"spotify.is_enabled": true},
  "host": {"locale": "en_GB", "timeZone": "Europe/London", "clock": "2025-03-01T12:00:00Z"},
  "timeline": []
})";

cli::Scenario parsedSettings()
{
    // A parse failure throws with describe()'s place and message; since the settings are constant,
    // it means the text no longer fits the scenario format.
    auto scenario = cli::parseScenario(hostSettings);
    if (!scenario) throw std::runtime_error(describe(scenario.error()));
    return std::move(*scenario);
}

class ScreenHost {
public:
    ScreenHost()
        : scenario_(parsedSettings()), host_(std::make_shared<cli::HeadlessHost>(scenario_, trace_, queue_)),
          listener_(std::make_shared<cli::TracingListener>(trace_))
    {}

    // Runs whatever the last screen left queued while the host, listener and views still exist;
    // the members are destroyed only after this body.
    ~ScreenHost() { queue_->drain(); }

    // One screen's life: built through the entry builder, shown, given the profile and its identity,
    // bio and anthem records, drained until its view lists the three sections, then ended.
    // Returns the number of sections listed.
    std::size_t showOneProfile()
    {
        const auto user = std::make_shared<InMemoryUserDataManager>();
        ProfileDetailBuilderImp builder(host_->dependency());
        auto flow = builder.build(
            listener_, user,
            GetProfileDetailConfigAction(std::make_shared<ProfileDetailConfigDataManagerImp>(scenario_.config)),
            ViewHandle(photoCarousel_), nullptr);
        flow->start();
        const auto view = host_->views().view();
        view->appear();
        // This drain runs the work queued by start and appear before any record arrives.
        queue_->drain();

        // Each record is keyed by userID_, which is also profile_'s userID, so all of them belong
        // to the profile shown.
        user->publish(profile_);
        host_->infoDataManager().records.publish(userID_, info_);
        host_->bioDataManager().records.publish(userID_, bio_);
        host_->anthemDataManager().records.publish(userID_, anthem_);
        queue_->drain();
        // The count is read before disappear and end, while the view still lists what the screen
        // showed.
        const std::size_t listed = view->sections().size();

        view->disappear();
        flow->end();
        queue_->drain();
        return listed;
    }

private:
    // Declared before profile_, which copies it. Members initialize in declaration order, so
    // moving it below profile_ would copy an unconstructed string.
    const std::string userID_ = "5f1c2a";

    // scenario_, trace_ and queue_ come before host_ and listener_, whose constructors take them,
    // so they are built first.
    const cli::Scenario scenario_;
    cli::TraceWriter trace_;
    const std::shared_ptr<ManualMainQueue> queue_ = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<cli::HeadlessHost> host_;
    const std::shared_ptr<cli::TracingListener> listener_;
    const std::shared_ptr<cli::NamedView> photoCarousel_ = std::make_shared<cli::NamedView>("photoCarousel");

    const ProfileDetailUser profile_{.userID = userID_, .firstName = "Maren", .photo = Photo{.id = "photo-1"}};
    const ProfileDetailUserInfo info_{.firstName = "Maren",
                                      .birthDate = Instant(std::chrono::sys_days(1996y / 7 / 14)),
                                      .job = "Mountain guide",
                                      .school = "University of Innsbruck",
                                      .distanceInMiles = 3.2,
                                      .badgeColor = {}};
    const std::string bio_ = "Guiding in the Alps in summer, skiing the rest of the year.";
    const ProfileDetailAnthem anthem_{
        .track = {.name = "Big Yellow Taxi", .artists = std::vector<std::string>{"Joni Mitchell"}}};
};

void screen(benchmark::State& state)
{
    // A screen that does not list three sections is reported as an error rather than timed as if
    // it had worked.
    ScreenHost host;
    // The first screen makes what every later one shares, as a host's first screen does.
    if (host.showOneProfile() != 3) state.SkipWithError("the view did not list the three sections");
    // Counting starts after the warm-up screen, so what every screen shares is not charged to the
    // timed iterations.
    AllocationScope counting;
    for (auto _ : state) benchmark::DoNotOptimize(host.showOneProfile());
    reportAllocations(state, counting.tally(), static_cast<double>(state.iterations()));
}

BENCHMARK(screen)->Unit(benchmark::kMicrosecond);

// A figure at or under its goal passes. The time goal is compared in microseconds, the allocation
// goal in heap blocks per screen.
constexpr double goalMicroseconds = 40;
constexpr double goalAllocations = 300;

const char* verdict(double figure, double goal)
{
    return figure <= goal ? "PASS" : "MISS";
}

// A missed goal is reported, not fatal.
void printGoals(std::ostream& out, const std::map<std::string, BenchmarkResult>& results)
{
    const auto found = results.find("screen");
    // Prints nothing when the screen benchmark was filtered out or failed, since it is then absent
    // from the results.
    if (found == results.end()) return;
    const BenchmarkResult& screen = found->second;
    // Results hold nanoseconds; 38500 ns shows as 38.5 us and passes the 40 us goal.
    const double microseconds = screen.nanosecondsPerIteration / 1000;
    out << std::fixed << std::setprecision(1) << "\nOne screen (median CPU time; heap blocks, C libraries' included)\n"
        << "  time         " << std::setw(8) << microseconds << " us     goal <= " << goalMicroseconds << "  "
        << verdict(microseconds, goalMicroseconds) << "\n"
        << "  allocations  " << std::setw(8) << screen.allocations << "        goal <= " << goalAllocations << " "
        << verdict(screen.allocations, goalAllocations) << "\n"
        << "  bytes asked  " << std::setw(8) << screen.requestedBytes / 1024 << " KiB\n"
        << "  peak held    " << std::setw(8) << screen.peakHeldBytes / 1024 << " KiB\n";
}

} // namespace
} // namespace zeruv::bench

// The same runner as the other benchmark programs, with the goal report in place of a summary.
int main(int argc, char** argv)
{
    return zeruv::bench::runBenchmarks(argc, argv, zeruv::bench::printGoals);
}
