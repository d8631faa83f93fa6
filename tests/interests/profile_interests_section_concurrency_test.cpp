/*
 * Stress test for the interests section under concurrent updates, run for 100 rounds. In each
 * round, one thread sends 100 profiles while another flips the session switch 100 times, and a
 * counter makes both start together. After both threads join, the rendered state must match the
 * last profile and the last switch value. The listener's last report must also say whether that
 * profile had content.
 */
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/domain/flurry.h"
#include "host/domain/session.h"
#include "interests/interests_section_dependency.h"
#include "interests/profile_interests_builder_imp.h"
#include "section_contract/support/section_listeners.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

using LastReport = LastReportListener<ProfileInterestsListener>;

// The host may deliver the profile on one thread while a switch flips on another. Whatever both
// end on, the section must show that and its last report must say whether it is content.
TEST(ProfileInterestsSectionConcurrencyTest, TheSectionEndsOnTheLatestProfileAndSwitch)
{
    constexpr int rounds = 100;
    constexpr int changes = 100;
    const Interest hiking{.id = "i1", .name = "Hiking"};
    for (int round = 0; round < rounds; ++round) {
        const auto dependency = std::make_shared<InterestsSectionDependency>();
        // Opening from a like notification with the analytics switch held on means the
        // design-token flag follows the session switch alone.
        dependency->config.openFrom = ProfileDetailOpenFrom::likeNotification;
        dependency->switches->setValue(Flurry::usingUIEngine(), true);
        const auto listener = std::make_shared<LastReport>();
        const auto section =
            ProfileInterestsBuilderImp(dependency).build(std::weak_ptr<ProfileInterestsListener>(listener), "u1");

        // The last change of each thread differs from round to round.
        const auto hasInterests = [&](int change) { return (change + round) % 2 == 0; };
        // The last change is 99. Round 0 ends with no interests and the switch off, round 1 with
        // interests and the switch off, round 2 with no interests and the switch on, and round 3
        // with both, so every combination recurs.
        const auto switchOn = [&](int change) { return (change + round / 2) % 2 == 0; };
        // A two-party start barrier: each thread spins until both have arrived, so the updates
        // truly overlap.
        std::atomic<int> ready{0};
        const auto waitForBoth = [&] {
            ready.fetch_add(1);
            while (ready.load() < 2) std::this_thread::yield();
        };
        std::thread profiles([&] {
            waitForBoth();
            for (int change = 0; change < changes; ++change) {
                dependency->users.send(ProfileDetailUser{
                    .userID = "u1", .interests = hasInterests(change) ? std::vector{hiking} : std::vector<Interest>{}});
            }
        });
        std::thread switches([&] {
            waitForBoth();
            for (int change = 0; change < changes; ++change) {
                dependency->switches->setValue(Session::isUIEngineEnabled(), switchOn(change));
            }
        });
        profiles.join();
        switches.join();

        const auto shown = dependency->views->currentViewState();
        ASSERT_TRUE(shown.has_value());
        // The state that must win is the one from each thread's final change.
        const bool content = hasInterests(changes - 1);
        ASSERT_EQ(shown->interests, content ? std::vector{hiking} : std::vector<Interest>{}) << "round " << round;
        ASSERT_EQ(shown->isDeprecatedDesignSystemCoverageEnabled, switchOn(changes - 1)) << "round " << round;
        // The last report must agree with the final profile, even when a switch change was
        // processed after it.
        ASSERT_EQ(listener->last(), content) << "round " << round;
    }
}

} // namespace
} // namespace zeruv
