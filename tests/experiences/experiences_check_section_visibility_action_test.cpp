/*
 * Checks that ExperiencesCheckSectionVisibilityAction is true only for a present user whose series
 * holds at least one episode. No user, a user with only interests, or a series with no episodes
 * all give false.
 */
#include <optional>

#include <gtest/gtest.h>

#include "experiences/experiences_check_section_visibility_action.h"

namespace zeruv {
namespace {

TEST(ExperiencesCheckSectionVisibilityActionTest, IsVisibleExactlyForAUserWithASeriesOfEpisodes)
{
    struct Case {
        const char* name;
        std::optional<ProfileDetailUser> user;
        bool visible;
    };
    const Case cases[] = {
        {"no user", std::nullopt, false},
        {"no series", ProfileDetailUser{.userID = "u1", .interests = {Interest{.name = "Jazz"}}}, false},
        {"a series without episodes", ProfileDetailUser{.userID = "u1", .series = Series{.title = "Summer"}}, false},
        {"a series of one episode",
         ProfileDetailUser{.userID = "u1", .series = Series{.episodes = {Episode{.number = 1}}}}, true},
    };
    const ExperiencesCheckSectionVisibilityAction isVisible;
    for (const auto& c : cases) EXPECT_EQ(isVisible(c.user), c.visible) << c.name;
}

} // namespace
} // namespace zeruv
