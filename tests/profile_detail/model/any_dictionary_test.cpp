/*
 * Tests AnyDictionary, which fromJson builds from a JSON object but not from other JSON values.
 * Its equality compares nested contents. ProfileDetailUser equality is shown to reach into such
 * dictionaries held in instagramPhotos.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "section_contract/data/any_dictionary.h"
#include "section_contract/data/profile_detail_user.h"

namespace zeruv {
namespace {

using nlohmann::json;

TEST(AnyDictionary, IsMadeOnlyFromJsonObjects)
{
    EXPECT_TRUE(AnyDictionary::fromJson(json::object()).has_value());
    EXPECT_TRUE(AnyDictionary::fromJson(json{{"id", "p1"}, {"size", {{"w", 640}}}}).has_value());

    for (const json& notAnObject : {json(), json::array(), json("text"), json(3), json(true)}) {
        EXPECT_FALSE(AnyDictionary::fromJson(notAnObject).has_value()) << notAnObject.dump();
    }
}

TEST(AnyDictionary, ComparesContents)
{
    const json photo = {{"id", "p1"}, {"size", {{"w", 640}, {"h", 800}}}};
    const json otherPhoto = {{"id", "p1"}, {"size", {{"w", 640}, {"h", 801}}}};

    // A round trip through dump and parse gives an equal dictionary. One nested number differing,
    // h 800 against 801, makes two dictionaries unequal.
    EXPECT_EQ(AnyDictionary::fromJson(photo), AnyDictionary::fromJson(json::parse(photo.dump())));
    EXPECT_NE(AnyDictionary::fromJson(photo), AnyDictionary::fromJson(otherPhoto));
    // A default-constructed dictionary equals one made from an empty object.
    EXPECT_EQ(AnyDictionary(), AnyDictionary::fromJson(json::object()));
}

TEST(ProfileDetailUser, UsersDifferingOnlyInsideAnInstagramRecordDiffer)
{
    ProfileDetailUser user{.userID = "u1"};
    user.instagramPhotos = std::vector{*AnyDictionary::fromJson(json{{"url", "https://a/1.jpg"}})};
    ProfileDetailUser other = user;
    EXPECT_EQ(user, other);

    other.instagramPhotos = std::vector{*AnyDictionary::fromJson(json{{"url", "https://a/2.jpg"}})};
    EXPECT_NE(user, other);
}

} // namespace
} // namespace zeruv
