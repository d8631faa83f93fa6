/*
 * Checks that each profile-detail analytics event reports a fixed type name and that json().dump()
 * writes its constructor arguments under fixed keys, in a fixed order. Each case holds its event
 * through the AnalyticsEvent base, so both calls go through the virtual interface and are compared
 * with exact expected text.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "profile_detail/analytics/profile_close_for_user_event.h"
#include "profile_detail/analytics/profile_open_for_user_event.h"
#include "profile_detail/analytics/profile_unified_event.h"
#include "profile_detail/analytics/profile_view_event.h"

namespace zeruv::Analytics {
namespace {

TEST(ProfileDetailAnalyticsEvents, HaveTheirTypeNamesAndSerialiseTheirFieldsByName)
{
    // One row per event: the event, the type name it must report, and its exact serialised form.
    struct Case {
        std::shared_ptr<const AnalyticsEvent> event;
        std::string typeName;
        std::string json;
    };
    const Case cases[] = {
        {std::make_shared<ProfileViewEvent>("p", "v"), "ProfileDetail.ProfileView", R"({"profile":"p","view":"v"})"},
        {std::make_shared<ProfileUnifiedEvent>("e"), "ProfileDetail.UnifiedEvent", R"({"event":"e"})"},
        {std::make_shared<ProfileCloseForUserEvent>("r", "c"), "ProfileDetail.ProfileCloseForUser",
         R"({"recs":"r","profileClose":"c"})"},
        {std::make_shared<ProfileOpenForUserEvent>("r", "o"), "ProfileDetail.ProfileOpenForUser",
         R"({"recs":"r","profileClose":"o"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.event->typeName(), c.typeName);
        // Streaming the expected type name labels a failing dump with the case it came from.
        EXPECT_EQ(c.event->json().dump(), c.json) << c.typeName;
    }
}

} // namespace
} // namespace zeruv::Analytics
