/*
 * Table test showing that InterestsCheckSectionVisibilityAction reports the section visible only
 * for a present user with a non-empty interest list. Other content on the profile, such as series
 * episodes, does not count.
 */
#include <optional>

#include <gtest/gtest.h>

#include "interests/interests_check_section_visibility_action.h"

namespace zeruv {
namespace {

TEST(InterestsCheckSectionVisibilityActionTest, IsVisibleExactlyForAUserWithAnInterest)
{
    struct Case {
        const char* name;
        std::optional<ProfileDetailUser> user;
        bool visible;
    };
    const Case cases[] = {
        {"no user", std::nullopt, false},
        {"no interests", ProfileDetailUser{.userID = "u1"}, false},
        {"interests elsewhere only",
         ProfileDetailUser{.userID = "u1", .series = Series{.episodes = {Episode{.number = 1}}}}, false},
        {"one interest", ProfileDetailUser{.userID = "u1", .interests = {Interest{.name = "Jazz"}}}, true},
    };
    const InterestsCheckSectionVisibilityAction isVisible;
    // The case name is streamed into the failure message because a plain loop has no SCOPED_TRACE.
    for (const auto& c : cases) EXPECT_EQ(isVisible(c.user), c.visible) << c.name;
}

} // namespace
} // namespace zeruv
