/*
 * Tests the profile info attribute plugin list. Its createAll yields job, school and distance
 * factories in that order, and each factory turns an optional ProfileDetailUserInfo into at most
 * one icon-and-text line. A test dependency supplies a locale that tests can change and a
 * localizer over an empty translation bundle. The fixture gathers lines from a fresh createAll on
 * every call, which is how a locale change reaches the distance line. Separate tests check that
 * each plugin enables itself and that the match attribution image action has no images.
 */
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "map_translation_bundle.h"
#include "profile_info/attributes/distance_profile_info_attribute_factory.h"
#include "profile_info/attributes/distance_profile_info_attribute_plugin_imp.h"
#include "profile_info/attributes/get_match_attribution_image_action_imp.h"
#include "profile_info/attributes/job_profile_info_attribute_factory.h"
#include "profile_info/attributes/job_profile_info_attribute_plugin_imp.h"
#include "profile_info/attributes/profile_info_attribute_plugin_list_imp.h"
#include "profile_info/attributes/school_profile_info_attribute_factory.h"
#include "profile_info/attributes/school_profile_info_attribute_plugin_imp.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Icon = ProfileInfoIconType;

// What the identity section's builder would hand the plugin list; the locale may change.
class AttributesDependency final : public ProfileInfoAttributePluginListDependency {
public:
    // This returns the public field, so a test can switch the locale between createAll calls.
    icu::Locale locale() const override { return viewerLocale; }
    std::shared_ptr<const Localizer> localizer() const override { return localizer_; }

    icu::Locale viewerLocale{"en_US"};

private:
    // The localizer's locale stays en_US; only locale() follows viewerLocale. That is why the
    // de_DE case still reads in English but counts in kilometres.
    const std::shared_ptr<const Localizer> localizer_ =
        std::make_shared<Localizer>(std::make_shared<testing::MapTranslationBundle>(), icu::Locale("en_US"));
};

class ProfileInfoAttributesTest : public ::testing::Test {
protected:
    // Factories that return no line are skipped, so the result holds only the values the record
    // has, in factory order.
    std::vector<ProfileInfoAttribute> linesFor(const std::optional<ProfileDetailUserInfo>& info)
    {
        std::vector<ProfileInfoAttribute> lines;
        for (const auto& factory : list.createAll()) {
            if (auto line = factory->makeAttribute(info)) lines.push_back(std::move(*line));
        }
        return lines;
    }

    const std::shared_ptr<AttributesDependency> dependency = std::make_shared<AttributesDependency>();
    // The component wraps the fixture's own dependency, so a change to viewerLocale is seen by the
    // list.
    ProfileInfoAttributePluginListImp list{std::make_shared<ProfileInfoAttributePluginListComponent>(dependency)};
};

// Only the three fields the attribute factories read are set; every other field keeps its default.
ProfileDetailUserInfo record(std::optional<std::string> job, std::optional<std::string> school,
                             std::optional<double> distanceInMiles)
{
    ProfileDetailUserInfo info;
    info.job = std::move(job);
    info.school = std::move(school);
    info.distanceInMiles = distanceInMiles;
    return info;
}

TEST_F(ProfileInfoAttributesTest, MakesALineForEachValueTheRecordHas)
{
    struct Case {
        std::string name;
        std::optional<std::string> job;
        std::optional<std::string> school;
        std::optional<double> distanceInMiles;
        std::vector<ProfileInfoAttribute> lines;
    };
    // Empty values and values made only of Unicode white space, including the no-break and em
    // spaces, give no line. Text with other characters is kept untrimmed. A distance of 12.5 miles
    // reads as 12, and 0 gives the under-a-mile text.
    const Case cases[] = {
        {"nothing", std::nullopt, std::nullopt, std::nullopt, {}},
        {"empty job, a school", "", "Lakeside", std::nullopt, {{Icon::school, "Lakeside"}}},
        {"white-space job and school", " \t\n", "\u00A0\u2003", std::nullopt, {}},
        {"text kept as written", " Chef ", std::nullopt, std::nullopt, {{Icon::job, " Chef "}}},
        {"only a zero distance", std::nullopt, std::nullopt, 0.0, {{Icon::distance, "less than a mile away"}}},
        {"all three",
         "Chef",
         "Lakeside",
         12.5,
         {{Icon::job, "Chef"}, {Icon::school, "Lakeside"}, {Icon::distance, "12 mile(s) away"}}},
        {"school and distance",
         std::nullopt,
         "Lakeside",
         3.0,
         {{Icon::school, "Lakeside"}, {Icon::distance, "3 mile(s) away"}}},
    };
    for (const Case& c : cases) {
        // The case name is streamed so that a failure says which record broke.
        EXPECT_THAT(linesFor(record(c.job, c.school, c.distanceInMiles)), ElementsAreArray(c.lines)) << c.name;
    }
}

TEST_F(ProfileInfoAttributesTest, AnAbsentRecordHasNoLines)
{
    EXPECT_THAT(linesFor(std::nullopt), ::testing::IsEmpty());
}

TEST_F(ProfileInfoAttributesTest, TheDistanceLineFollowsTheLocaleAtEachCreation)
{
    const auto info = record(std::nullopt, std::nullopt, 0.0);
    EXPECT_THAT(linesFor(info), ElementsAre(ProfileInfoAttribute{Icon::distance, "less than a mile away"}));

    // The distance text changes with a locale set after the first lines were made, because
    // linesFor calls createAll again and the distance line reflects the locale current at
    // creation.
    dependency->viewerLocale = icu::Locale("de_DE");
    EXPECT_THAT(linesFor(info), ElementsAre(ProfileInfoAttribute{Icon::distance, "less than a kilometer away"}));
}

TEST_F(ProfileInfoAttributesTest, OffersJobSchoolAndDistanceFactoriesAnewOnEveryCall)
{
    const auto first = list.createAll();
    const auto second = list.createAll();
    // The assertions stop the test before indexing if the count is wrong.
    ASSERT_EQ(first.size(), 3U);
    ASSERT_EQ(second.size(), 3U);

    // typeid on the dereferenced pointer gives the dynamic type, so the job, school, distance
    // order is checked exactly.
    EXPECT_EQ(typeid(*first[0]), typeid(JobProfileInfoAttributeFactory));
    EXPECT_EQ(typeid(*first[1]), typeid(SchoolProfileInfoAttributeFactory));
    EXPECT_EQ(typeid(*first[2]), typeid(DistanceProfileInfoAttributeFactory));
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Different pointers at each index show that createAll builds new factory objects rather
        // than handing back earlier ones.
        EXPECT_NE(first[i], second[i]) << i;
    }
}

TEST(ProfileInfoAttributePlugins, AreEnabledOnTheirOwn)
{
    const auto dependency = std::make_shared<AttributesDependency>();
    // The job and school plugins are built without arguments, while the distance plugin needs a
    // component built from the dependency.
    EXPECT_TRUE(JobProfileInfoAttributePluginImp().create().has_value());
    EXPECT_TRUE(SchoolProfileInfoAttributePluginImp().create().has_value());
    EXPECT_TRUE(
        DistanceProfileInfoAttributePluginImp(std::make_shared<DistanceProfileInfoAttributePluginComponent>(dependency))
            .create()
            .has_value());
}

TEST(GetMatchAttributionImageActionImp, HasNoImages)
{
    // An attribution named top_picks still yields nullopt.
    EXPECT_EQ(GetMatchAttributionImageActionImp()(MatchAttribution{"top_picks"}), std::nullopt);
}

} // namespace
} // namespace zeruv
