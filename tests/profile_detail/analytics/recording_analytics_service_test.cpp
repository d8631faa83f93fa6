/*
 * Covers RecordingAnalyticsService's record and RecordedAnalyticsEvent's JSON form, using
 * NamedEvent, whose type name and only field both come from its constructor argument. events()
 * reads the record without clearing it, takeEvents() hands it over and empties it, and send
 * records properties as present when given and as std::nullopt when not.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/analytics/recording_analytics_service.h"
#include "recorded_analytics_event_printer.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using json = nlohmann::ordered_json;

// One string serves as both the type name and the name field, so a single argument identifies the
// event in both places.
class NamedEvent final : public AnalyticsEvent {
public:
    explicit NamedEvent(std::string name) : name_(std::move(name)) {}

    std::string_view typeName() const override { return name_; }
    nlohmann::ordered_json json() const override { return {{"name", name_}}; }

private:
    std::string name_;
};

class RecordingAnalyticsServiceTest : public ::testing::Test {
protected:
    RecordingAnalyticsService service;
};

TEST_F(RecordingAnalyticsServiceTest, KeepsEventsInArrivalOrderAndTellsTheTwoFormsApart)
{
    // Sent without properties, so the recorded properties are std::nullopt.
    service.send(NamedEvent("first"));
    service.send(NamedEvent("second"), json{{"count", 2}});
    // An empty object counts as sent properties and is kept as such, distinct from the first
    // call's missing argument.
    service.send(NamedEvent("third"), json::object());

    EXPECT_THAT(service.events(),
                ElementsAre(RecordedAnalyticsEvent{"first", {{"name", "first"}}, std::nullopt},
                            RecordedAnalyticsEvent{"second", {{"name", "second"}}, json{{"count", 2}}},
                            RecordedAnalyticsEvent{"third", {{"name", "third"}}, json::object()}));
}

TEST_F(RecordingAnalyticsServiceTest, TakingEventsEmptiesTheRecordAndLeavesLaterOnesForTheNextTake)
{
    service.send(NamedEvent("first"));
    EXPECT_EQ(service.takeEvents().size(), 1U);
    EXPECT_THAT(service.events(), IsEmpty());

    service.send(NamedEvent("second"));
    // Only the event sent after the first take is left for this one.
    const auto taken = service.takeEvents();
    ASSERT_EQ(taken.size(), 1U);
    EXPECT_EQ(taken.front().typeName, "second");
}

TEST(RecordedAnalyticsEvent, JsonNamesTheTypeAndCarriesPropertiesOnlyWhenSent)
{
    // The JSON form writes type, fields, then properties. The properties key is left out only when
    // none were sent, and an empty object still appears as {}.
    const RecordedAnalyticsEvent withProperties{"type", {{"field", 1}}, json{{"key", "value"}}};
    const RecordedAnalyticsEvent eventOnly{"type", {{"field", 1}}};
    const RecordedAnalyticsEvent emptyProperties{"type", json::object(), json::object()};

    EXPECT_EQ(withProperties.json().dump(), R"({"type":"type","fields":{"field":1},"properties":{"key":"value"}})");
    EXPECT_EQ(eventOnly.json().dump(), R"({"type":"type","fields":{"field":1}})");
    EXPECT_EQ(emptyProperties.json().dump(), R"({"type":"type","fields":{},"properties":{}})");
}

} // namespace
} // namespace zeruv
