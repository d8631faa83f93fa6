#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "section_contract/support/section_listeners.h"
#include "sections/bio/profile_bio_builder_imp.h"
#include "sections/bio/support/bio_section_dependency.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

using LastReport = LastReportListener<ProfileBioListener>;

// A host may deliver one user's bio on two threads at once. Whatever bio the section ends on, its
// last report must say whether that bio is content, or the screen keeps an empty section in the
// column or drops a full one.
TEST(ProfileBioSectionConcurrencyTest, TheLastReportMatchesTheBioTheSectionEndsOn)
{
    constexpr int rounds = 100;
    constexpr int biosBeforeStop = 50;
    for (int round = 0; round < rounds; ++round) {
        const auto dependency = std::make_shared<BioSectionDependency>();
        const auto listener = std::make_shared<LastReport>();
        ProfileBioBuilderImp builder{dependency};
        const auto section = builder.build(std::weak_ptr<ProfileBioListener>(listener), "u1");

        // Both threads keep sending until told to stop, so that their last bios overlap too.
        std::atomic<bool> stop{false};
        std::atomic<int> sent{0};
        const auto send = [&](int parity) {
            for (int i = parity; !stop.load(std::memory_order_relaxed); i += 2) {
                dependency->dataManager->publish("u1", std::optional<std::string>(i % 4 < 2 ? "" : "Hi"));
                sent.fetch_add(1, std::memory_order_relaxed);
            }
        };
        std::thread one(send, 0);
        std::thread other(send, 1);
        while (sent.load(std::memory_order_relaxed) < 2 * biosBeforeStop) std::this_thread::yield();
        stop.store(true, std::memory_order_relaxed);
        one.join();
        other.join();

        const auto shown = dependency->views->currentViewState();
        ASSERT_TRUE(shown.has_value());
        ASSERT_EQ(listener->last(), shown->bio && !shown->bio->empty()) << "round " << round;
    }
}

} // namespace
} // namespace zeruv
