/*
 * Runs four sender threads that each send 500 numbered events while a fifth thread repeatedly
 * takes the record, then merges all takes in the order taken. CountedEvent writes its sender and
 * index as fields, so after the threads interleave each recorded event still names its origin. The
 * checks need only the total count and the per-sender order of the merged takes.
 */
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/analytics/recording_analytics_service.h"

namespace zeruv {
namespace {

// An event whose fields name the thread that sent it and its position in that thread's sequence.
class CountedEvent final : public AnalyticsEvent {
public:
    CountedEvent(int sender, int index) : sender_(sender), index_(index) {}

    std::string_view typeName() const override { return "counted"; }
    nlohmann::ordered_json json() const override { return {{"sender", sender_}, {"index", index_}}; }

private:
    int sender_;
    int index_;
};

// Senders record while a reader keeps taking; every event arrives exactly once, and each sender's
// events keep their order.
TEST(RecordingAnalyticsServiceConcurrency, SendersAndATakerLoseNothing)
{
    constexpr int senderCount = 4;
    constexpr int eventsPerSender = 500;
    RecordingAnalyticsService service;
    std::vector<RecordedAnalyticsEvent> taken;

    std::vector<std::thread> senders;
    for (int sender = 0; sender < senderCount; ++sender) {
        senders.emplace_back([&service, sender] {
            for (int index = 0; index < eventsPerSender; ++index) {
                // The properties repeat the index, but only the fields are checked.
                service.send(CountedEvent(sender, index), {{"index", index}});
            }
        });
    }
    std::thread taker([&] {
        // The hundred takes can finish before the senders do; the take after both joins collects
        // whatever remains.
        for (int round = 0; round < 100; ++round) {
            std::ranges::move(service.takeEvents(), std::back_inserter(taken));
        }
    });
    for (std::thread& sender : senders) sender.join();
    taker.join();
    std::ranges::move(service.takeEvents(), std::back_inserter(taken));

    // 4 senders times 500 events gives 2000.
    ASSERT_EQ(taken.size(), static_cast<std::size_t>(senderCount * eventsPerSender));
    // Each sender's expected index starts at 0 and advances by one per event seen. Together with
    // the total of 2000, this rules out any duplicate, loss or reordering within a sender.
    std::vector<int> nextIndex(senderCount, 0);
    for (const RecordedAnalyticsEvent& event : taken) {
        const int sender = event.fields.at("sender").get<int>();
        EXPECT_EQ(event.fields.at("index").get<int>(), nextIndex[static_cast<std::size_t>(sender)]++);
    }
}

} // namespace
} // namespace zeruv
