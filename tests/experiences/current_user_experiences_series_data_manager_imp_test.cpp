/*
 * Tests CurrentUserExperiencesSeriesDataManagerImp over a CountingKeyValueService. Its publisher
 * sends the stored series only while the stored flag is the boolean true, and it follows later
 * writes and removals. It delivers each value on the thread that wrote it, and it drops its two
 * change registrations once neither the publisher nor a subscription remains. Recorder collects
 * every received value under a mutex, because deliveries can arrive from any thread. The fixture
 * writes raw JSON under the same names as the typed keys, so values of the wrong type can be
 * stored.
 */
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "experiences/counting_key_value_service.h"
#include "experiences/data/current_user_experiences_series_data_manager_imp.h"
#include "experiences/data/get_current_user_experiences_series_action.h"
#include "experiences/series_printer.h"
#include "host/domain/domain_json.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using namespace zeruv::testing;

// Two series with different titles and episode counts, so a switch from one to the other always
// shows in the published value.
const Series summer{.episodes = {Episode{.number = 1}, Episode{.number = 2}}, .title = "Summer"};
const Series winter{.episodes = {Episode{.number = 1}}, .title = "Winter"};

// Every value a subscription received and the thread of the last one, from any thread.
class Recorder {
public:
    // The subscription is made in the initializer, so a value the publisher sends at once is
    // already recorded when construction ends. Tests rely on that to read values() straight away.
    explicit Recorder(const AnyPublisher<std::optional<Series>>& publisher)
        : subscription_(publisher.sink([this](const std::optional<Series>& series) {
              const std::lock_guard lock(mutex_);
              values_.push_back(series);
              lastThread_ = std::this_thread::get_id();
          }))
    {}

    std::vector<std::optional<Series>> values() const
    {
        const std::lock_guard lock(mutex_);
        return values_;
    }
    // Returns the latest value; at least one value must have been received first.
    std::optional<Series> last() const { return values().back(); }
    std::thread::id lastThread() const
    {
        const std::lock_guard lock(mutex_);
        return lastThread_;
    }
    void cancel() const { subscription_.cancel(); }

private:
    // Mutable so the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<std::optional<Series>> values_;
    std::thread::id lastThread_;
    // Declared after mutex_ and values_, so both exist before the initializer subscribes and the
    // callback can run.
    const AnyCancellable subscription_;
};

class CurrentUserExperiencesSeriesDataManagerImpTest : public ::testing::Test {
protected:
    // An ASSERT inside a void helper ends only the helper; the calling test carries on after a
    // failed store.
    void storeSeries(const nlohmann::json& value) const { ASSERT_TRUE(service->set(rawSeriesKey, value)); }
    void storeFlag(const nlohmann::json& value) const { ASSERT_TRUE(service->set(rawFlagKey, value)); }

    const KeyValueService::Key<Series> seriesKey{"experiences.series"};
    const KeyValueService::Key<bool> flagKey{"experiences.isShown"};
    // The same keys, for storing values of any type.
    const KeyValueService::Key<nlohmann::json> rawSeriesKey{"experiences.series"};
    const KeyValueService::Key<nlohmann::json> rawFlagKey{"experiences.isShown"};
    const std::shared_ptr<CountingKeyValueService> service = std::make_shared<CountingKeyValueService>();
    const std::shared_ptr<CurrentUserExperiencesSeriesDataManagerImp> dataManager =
        std::make_shared<CurrentUserExperiencesSeriesDataManagerImp>(service, seriesKey, flagKey);
};

// Each case uses its own service, so stored values never leak between cases. ElementsAre with one
// element also checks that exactly one value arrived on subscription. Only the boolean true turns
// the flag on: the string "true" and the number 1 both yield nothing.
TEST_F(CurrentUserExperiencesSeriesDataManagerImpTest, PublishesTheStoredSeriesOnlyWhileTheFlagIsOn)
{
    struct Case {
        const char* name;
        std::optional<nlohmann::json> series;
        std::optional<nlohmann::json> flag;
        std::optional<Series> published;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, std::nullopt, std::nullopt},
        {"a series without the flag", nlohmann::json(summer), std::nullopt, std::nullopt},
        {"a series, flag off", nlohmann::json(summer), false, std::nullopt},
        {"a series, flag on", nlohmann::json(summer), true, summer},
        {"flag on without a series", std::nullopt, true, std::nullopt},
        {"a series of another type", nlohmann::json("Summer"), true, std::nullopt},
        {"a flag of another type", nlohmann::json(summer), nlohmann::json("true"), std::nullopt},
        {"a numeric flag", nlohmann::json(summer), nlohmann::json(1), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto caseService = std::make_shared<CountingKeyValueService>();
        if (c.series) {
            ASSERT_TRUE(caseService->set(rawSeriesKey, *c.series));
        }
        if (c.flag) {
            ASSERT_TRUE(caseService->set(rawFlagKey, *c.flag));
        }

        // The manager is a temporary that ends with this statement; the recorder's subscription
        // outlives it.
        const Recorder recorder(CurrentUserExperiencesSeriesDataManagerImp(caseService, seriesKey, flagKey).get());

        EXPECT_THAT(recorder.values(), ElementsAre(c.published));
    }
}

// Steps run in order on one subscription, and each expects the newest value. For example, after
// "flag removed" the result is nothing, and "flag on again" brings winter back because the series
// stayed stored.
TEST_F(CurrentUserExperiencesSeriesDataManagerImpTest, OneSubscriptionFollowsEveryWriteAndRemoval)
{
    storeSeries(nlohmann::json(summer));
    storeFlag(false);
    // Subscribes through the action that wraps the fixture's manager, not through the manager
    // directly.
    const Recorder recorder{GetCurrentUserExperiencesSeriesAction(dataManager)()};
    ASSERT_EQ(recorder.last(), std::nullopt);

    struct Step {
        const char* name;
        std::function<void()> change;
        std::optional<Series> published;
    };
    const Step steps[] = {
        {"flag turned on", [&] { storeFlag(true); }, summer},
        {"another series", [&] { storeSeries(nlohmann::json(winter)); }, winter},
        {"flag removed", [&] { ASSERT_TRUE(service->remove(flagKey)); }, std::nullopt},
        {"flag on again", [&] { storeFlag(true); }, winter},
        {"a series of another type", [&] { storeSeries(nlohmann::json::array()); }, std::nullopt},
        {"a series again", [&] { storeSeries(nlohmann::json(summer)); }, summer},
        {"a flag of another type", [&] { storeFlag("yes"); }, std::nullopt},
        {"flag on once more", [&] { storeFlag(true); }, summer},
        {"series removed", [&] { ASSERT_TRUE(service->remove(seriesKey)); }, std::nullopt},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(recorder.last(), step.published) << step.name;
    }
}

// The flag is written on a joined thread. The recorder sees summer on that writer's own thread, so
// delivery does not move to another thread.
TEST_F(CurrentUserExperiencesSeriesDataManagerImpTest, HearsWritesFromAnotherThreadOnThatThread)
{
    storeSeries(nlohmann::json(summer));
    const Recorder recorder(dataManager->get());

    std::thread::id writer;
    std::thread([&] {
        writer = std::this_thread::get_id();
        storeFlag(true);
    }).join();

    EXPECT_EQ(recorder.last(), summer);
    EXPECT_EQ(recorder.lastThread(), writer);
}

// Each iteration starts with both keys empty and removes them again at the end. Two live
// registrations are expected, one for each key. For example, with only the subscription left,
// storing the flag with no series still yields nothing, and storing winter then yields winter.
TEST_F(CurrentUserExperiencesSeriesDataManagerImpTest, LetsGoOfItsRegistrationsWhenNobodyCanReceiveAnyMore)
{
    // Whichever goes last, the publisher or its subscription, takes the registrations with it.
    for (const bool subscriptionLast : {false, true}) {
        SCOPED_TRACE(subscriptionLast ? "subscription released last" : "publisher released last");
        std::optional<AnyPublisher<std::optional<Series>>> publisher = dataManager->get();
        std::optional<Recorder> recorder(std::in_place, *publisher);
        EXPECT_EQ(*service->liveRegistrations, 2);

        if (subscriptionLast) {
            publisher.reset();
            storeFlag(true);
            EXPECT_EQ(*service->liveRegistrations, 2);
            EXPECT_EQ(recorder->last(), std::nullopt);
            storeSeries(nlohmann::json(winter));
            EXPECT_EQ(recorder->last(), winter);
            recorder->cancel();
        } else {
            recorder.reset();
            EXPECT_EQ(*service->liveRegistrations, 2);
            publisher.reset();
        }
        EXPECT_EQ(*service->liveRegistrations, 0);

        // Comparing handler calls before and after fresh writes shows the cancelled registrations
        // no longer reach any handler.
        const int calls = *service->handlerCalls;
        storeFlag(false);
        storeSeries(nlohmann::json(summer));
        EXPECT_EQ(*service->handlerCalls, calls);
        ASSERT_TRUE(service->remove(flagKey));
        ASSERT_TRUE(service->remove(seriesKey));
    }
}

} // namespace
} // namespace zeruv
