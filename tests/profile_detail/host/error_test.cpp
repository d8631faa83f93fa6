/*
 * Tests Error, which holds an error value of any type. `as<T>` gives a pointer to the held value
 * or null. `is<T>` checks the exact type. Two errors are equal when they hold the same type and an
 * equal value. `description()` renders the held value as text. ShareFailure has a describe
 * function and ==, and Undescribed has neither, so the two cover both paths.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/api_error.h"
#include "host/error.h"
#include "host/result.h"

namespace zeruv {
namespace {

using ::testing::HasSubstr;

enum class ShareFailure { profileHidden, linkExpired };

// This is the text a ShareFailure error reports from description(), as the DescribesItself test
// shows.
std::string describe(ShareFailure failure)
{
    return failure == ShareFailure::profileHidden ? "profile hidden" : "link expired";
}

// An error that neither describes itself nor compares.
struct Undescribed {
    int detail = 0;
};

TEST(Error, AnswersWhatItCarries)
{
    const Error hidden = APIError{403, "User is hidden"};
    ASSERT_NE(hidden.as<APIError>(), nullptr);
    EXPECT_EQ(hidden.as<APIError>()->code, 403);
    EXPECT_EQ(hidden.as<APIError>()->description, "User is hidden");
    EXPECT_FALSE(hidden.is<ShareFailure>());

    const Error failure = ShareFailure::linkExpired;
    EXPECT_TRUE(failure.is<ShareFailure>());
    EXPECT_EQ(*failure.as<ShareFailure>(), ShareFailure::linkExpired);
    EXPECT_EQ(failure.as<APIError>(), nullptr);
}

TEST(Error, MatchesItsExactTypeOnly)
{
    const Error number = 3;
    EXPECT_TRUE(number.is<int>());
    // No conversion is tried: an int error matches neither long nor unsigned.
    EXPECT_FALSE(number.is<long>());
    EXPECT_FALSE(number.is<unsigned>());
}

TEST(Error, TravelsAsTheFailureOfAResult)
{
    const auto shareLink = [](bool hidden) -> Result<std::string> {
        // std::unexpected carries the APIError out as the failure side of the Result.
        if (hidden) return std::unexpected(APIError{403, "user is hidden"});
        return "https://share/u1";
    };

    const Result<std::string> refused = shareLink(true);
    ASSERT_FALSE(refused.has_value());
    ASSERT_TRUE(refused.error().is<APIError>());
    EXPECT_EQ(refused.error().as<APIError>()->code, 403);
    EXPECT_EQ(shareLink(false), Result<std::string>("https://share/u1"));
}

TEST(Error, EqualWhenSameTypeAndEqualValue)
{
    // Copies of this one Error compare equal even though Undescribed has no ==, while two
    // separately made Undescribed{1} errors do not.
    const Error undescribed = Undescribed{1};
    struct Case {
        Error a;
        Error b;
        bool equal;
    };
    const Case cases[] = {
        {APIError{403, "user is hidden"}, APIError{403, "user is hidden"}, true},
        {APIError{403, "user is hidden"}, APIError{404, "user is hidden"}, false},
        {APIError{403, "user is hidden"}, APIError{403, "User is hidden"}, false},
        {ShareFailure::profileHidden, ShareFailure::profileHidden, true},
        {ShareFailure::profileHidden, ShareFailure::linkExpired, false},
        {ShareFailure::profileHidden, APIError{403, "user is hidden"}, false},
        {0, ShareFailure::profileHidden, false},
        {undescribed, undescribed, true},
        {Undescribed{1}, Undescribed{1}, false}, // no == to compare them by
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.description() << " / " << c.b.description();
        // Both directions are checked, so equality must agree whichever side holds which type.
        EXPECT_EQ(c.b == c.a, c.equal) << c.b.description() << " / " << c.a.description();
    }
}

TEST(Error, DescribesItself)
{
    EXPECT_EQ(Error(APIError{500, "server down"}).description(), "APIError 500: server down");
    EXPECT_EQ(Error(ShareFailure::profileHidden).description(), "profile hidden");
    // Without a describe function, the description still contains the type's name.
    EXPECT_THAT(Error(Undescribed{}).description(), HasSubstr("Undescribed"));
}

} // namespace
} // namespace zeruv
