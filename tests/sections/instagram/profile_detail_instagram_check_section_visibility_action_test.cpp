/*
 * Checks that the visibility action shows the Instagram section exactly when the user has a
 * non-empty photo list, whatever the disclosure flag, the account name or the media count say.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sections/instagram/profile_detail_instagram_check_section_visibility_action.h"

namespace zeruv {
namespace {

// One record with an image URL, enough to make a photo list non-empty.
AnyDictionary photo()
{
    return *AnyDictionary::fromJson({{"imageURL", "https://i.example.com/1.jpg"}});
}

TEST(ProfileDetailInstagramCheckSectionVisibilityActionTest, ShowsTheSectionExactlyForAUserWithInstagramPhotos)
{
    struct Case {
        const char* name;
        std::optional<ProfileDetailUser> user;
        bool isVisible;
    };
    // The last two cases show that neither disclosure nor the content of a record matters; only a
    // list with at least one entry does.
    const Case cases[] = {
        {"no user", std::nullopt, false},
        {"no photo list, though the account is disclosed and has media",
         ProfileDetailUser{.userID = "u1",
                           .shouldDiscloseInstagramUser = true,
                           .instagramName = "alpine.guide",
                           .instagramMediaCount = 12},
         false},
        {"an empty photo list",
         ProfileDetailUser{
             .userID = "u1", .shouldDiscloseInstagramUser = true, .instagramPhotos = std::vector<AnyDictionary>{}},
         false},
        {"photos of an undisclosed account",
         ProfileDetailUser{
             .userID = "u1", .shouldDiscloseInstagramUser = false, .instagramPhotos = std::vector{photo()}},
         true},
        {"one record that carries nothing",
         ProfileDetailUser{.userID = "u1", .instagramPhotos = std::vector{AnyDictionary()}}, true},
    };
    // The action is called like a function on an optional user.
    const ProfileDetailInstagramCheckSectionVisibilityAction isVisible;
    for (const auto& c : cases) {
        EXPECT_EQ(isVisible(c.user), c.isVisible) << c.name;
    }
}

} // namespace
} // namespace zeruv
