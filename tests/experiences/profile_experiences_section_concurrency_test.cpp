#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "experiences/experiences_section_dependency.h"
#include "experiences/profile_experiences_builder_imp.h"
#include "section_contract/support/section_listeners.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

using LastReport = LastReportListener<ProfileExperiencesListener>;

// The host may deliver the profile on one thread while the viewer's flag is written on another.
// Whatever both end on, the section must show the series they call for, and its last report must
// say whether that is content.
TEST(ProfileExperiencesSectionConcurrencyTest, TheSectionEndsOnTheLatestProfileAndFlag)
{
    constexpr int rounds = 100;
    constexpr int changes = 100;
    const Series profiles{.episodes = {Episode{.number = 1}}, .title = "Profile's"};
    const Series viewers{.episodes = {Episode{.number = 1}, Episode{.number = 2}}, .title = "Viewer's"};
    for (int round = 0; round < rounds; ++round) {
        // Own profile and another's in turn: the flag decides on one, the profile on the other.
        const bool isCurrentUserProfile = round % 2 == 0;
        const auto dependency = std::make_shared<ExperiencesSectionDependency>();
        dependency->config.isCurrentUserProfile = isCurrentUserProfile;
        dependency->storeViewerSeries(viewers);
        const auto listener = std::make_shared<LastReport>();
        const auto section =
            ProfileExperiencesBuilderImp(dependency).build(std::weak_ptr<ProfileExperiencesListener>(listener), "u1");

        // The last change of each thread differs from round to round.
        const auto hasSeries = [&](int change) { return (change + round / 2) % 2 == 0; };
        const auto flagOn = [&](int change) { return (change + round / 4) % 2 == 0; };
        std::atomic<int> ready{0};
        const auto waitForBoth = [&] {
            ready.fetch_add(1);
            while (ready.load() < 2) std::this_thread::yield();
        };
        std::thread host([&] {
            waitForBoth();
            for (int change = 0; change < changes; ++change) {
                dependency->users.send(ProfileDetailUser{
                    .userID = "u1", .series = hasSeries(change) ? std::optional(profiles) : std::nullopt});
            }
        });
        std::thread settings([&] {
            waitForBoth();
            for (int change = 0; change < changes; ++change) dependency->setShowsExperiences(flagOn(change));
        });
        host.join();
        settings.join();

        const auto expected = isCurrentUserProfile ? (flagOn(changes - 1) ? std::optional(viewers) : std::nullopt)
                                                   : (hasSeries(changes - 1) ? std::optional(profiles) : std::nullopt);
        const auto shown = dependency->views->currentViewState();
        ASSERT_TRUE(shown.has_value());
        ASSERT_EQ(shown->series, expected) << "round " << round;
        ASSERT_EQ(listener->last(), expected.has_value()) << "round " << round;
    }
}

} // namespace
} // namespace zeruv
