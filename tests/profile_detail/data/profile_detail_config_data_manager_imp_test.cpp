/*
 * Tests that ProfileDetailConfigDataManagerImp gives every subscriber the configuration it was
 * built with exactly once, followed by one completion. It also checks that a publisher taken from
 * the manager still delivers after the manager is destroyed, and that the synchronous getter
 * returns the same value. Received subscribes in its constructor and collects what arrives into
 * its own fields, so each check can read them right after construction.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "section_contract/data/profile_detail_config_data_manager_imp.h"
#include "support/profile_detail_fixtures.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;

// Everything one subscriber saw.
struct Received {
    std::vector<ProfileDetailConfig> values;
    int completions = 0;
    // Its sink closures capture this object, which is why Received cannot be copied: a copy's
    // fields would never be written.
    AnyCancellable subscription;

    explicit Received(const AnyPublisher<ProfileDetailConfig>& publisher)
        : subscription(publisher.sink([this](const ProfileDetailConfig& config) { values.push_back(config); },
                                      [this] { ++completions; }))
    {}
    Received(const Received&) = delete; // the subscription writes into this very object
};

TEST(ProfileDetailConfigDataManagerImp, EverySubscriberReceivesTheConfigurationOnceAsItSubscribes)
{
    const ProfileDetailConfig config = fixtures::sampleConfig();
    ProfileDetailConfigDataManagerImp dataManager(config);
    const AnyPublisher<ProfileDetailConfig> publisher = dataManager.getConfig();

    // The value and the completion must already be recorded when the constructor returns, so
    // delivery has to happen during subscription.
    const Received first(publisher);
    EXPECT_THAT(first.values, ElementsAre(config));
    EXPECT_EQ(first.completions, 1);

    // The same publisher is reused here and a fresh one is fetched on the next line, so reuse and
    // re-fetching are both covered.
    const Received second(publisher);
    const Received third(dataManager.getConfig());
    for (const Received* later : {&second, &third}) {
        EXPECT_THAT(later->values, ElementsAre(config));
        EXPECT_EQ(later->completions, 1);
    }
    // Checking first again catches a publisher that replays to earlier subscribers whenever a new
    // one arrives.
    EXPECT_THAT(first.values, ElementsAre(config)) << "a later subscription must not reach an earlier one";
}

TEST(ProfileDetailConfigDataManagerImp, PublisherOutlivesTheDataManager)
{
    auto dataManager = std::make_shared<ProfileDetailConfigDataManagerImp>(fixtures::sampleConfig());
    const AnyPublisher<ProfileDetailConfig> publisher = dataManager->getConfig();
    // This drops the only owner, so the manager is gone before anyone subscribes and the publisher
    // must carry the configuration alone.
    dataManager.reset();

    const Received received(publisher);
    EXPECT_THAT(received.values, ElementsAre(fixtures::sampleConfig()));
}

TEST(ProfileDetailConfigDataManagerImp, SyncGetterReturnsTheConfiguration)
{
    ProfileDetailConfigDataManagerImp dataManager(fixtures::sampleConfig());
    // Compared with a freshly made sample, so ProfileDetailConfig equality must compare by value.
    EXPECT_EQ(dataManager.getConfigSync(), fixtures::sampleConfig());
}

} // namespace
} // namespace zeruv
