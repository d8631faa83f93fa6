/*
 * Tests the title helpers for the report and share buttons. reportButtonTitle puts the first name
 * after "Report ". shareButtonTitle looks up one key in the translation bundle, with an English
 * default, puts the first name, upper-cased for the given locale, in place of %@, and splits the
 * result at newlines into a title and a body line. A translation that does not split into exactly
 * two lines gives std::nullopt and one log entry. MapTranslationBundle records each lookup, and
 * LogCapture collects log entries while it exists.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/streams/log.h"
#include "profile_detail/view/qt/profile_control_titles.h"
#include "profile_info/map_translation_bundle.h"

namespace zeruv {
namespace {

using testing::MapTranslationBundle;

TEST(ReportButtonTitleTest, NamesTheProfileAndKeepsTheSpaceWithoutAName)
{
    EXPECT_EQ(reportButtonTitle("Ada"), "Report Ada");
    // A missing name and an empty name both keep the trailing space.
    EXPECT_EQ(reportButtonTitle(std::nullopt), "Report ");
    EXPECT_EQ(reportButtonTitle(""), "Report ");
}

struct ShareTitleCase {
    const char* name;
    // std::nullopt leaves the key out of the bundle, so the default text is used.
    std::optional<std::string> translation;
    std::optional<std::string> firstName;
    // Used both for the Localizer and for the upper-casing.
    const char* locale;
    ShareButtonTitle title;
};

TEST(ShareButtonTitleTest, PutsTheUpperCasedNameIntoTheTwoLinesOfTheTranslation)
{
    const ShareTitleCase cases[] = {
        {"English default", std::nullopt, "Ada", "en_US", {"SHARE ADA’S PROFILE", "SEE WHAT A FRIEND THINKS"}},
        {"no name", std::nullopt, std::nullopt, "en_US", {"SHARE ’S PROFILE", "SEE WHAT A FRIEND THINKS"}},
        {"Turkish dotted i", std::nullopt, "Deniz", "tr_TR", {"SHARE DENİZ’S PROFILE", "SEE WHAT A FRIEND THINKS"}},
        {"dotless in English", std::nullopt, "Deniz", "en_US", {"SHARE DENIZ’S PROFILE", "SEE WHAT A FRIEND THINKS"}},
        {"sharp s", std::nullopt, "Strauß", "de_DE", {"SHARE STRAUSS’S PROFILE", "SEE WHAT A FRIEND THINKS"}},
        {"a translation",
         "PROFIL VON %@ TEILEN\nWAS MEINT EIN FREUND?",
         "Jörg",
         "de_DE",
         {"PROFIL VON JÖRG TEILEN", "WAS MEINT EIN FREUND?"}},
        {"an empty second line", "SHARE %@\n", "Ada", "en_US", {"SHARE ADA", ""}},
    };
    for (const auto& c : cases) {
        // std::less<> is a transparent comparator, so the map can be searched by string views
        // without building std::string keys.
        std::map<std::string, std::string, std::less<>> translations;
        if (c.translation) translations.emplace("profile.shareButtonText", *c.translation);
        const auto bundle = std::make_shared<MapTranslationBundle>(translations);
        const Localizer localizer(bundle, icu::Locale(c.locale));
        // Made inside the loop, so each case sees only its own log entries.
        const LogCapture log;

        EXPECT_EQ(shareButtonTitle(localizer, icu::Locale(c.locale), c.firstName), c.title) << c.name;
        // Each call makes exactly one lookup, with the table name, the key and the English
        // default, whether or not a translation exists.
        EXPECT_THAT(bundle->lookups,
                    ::testing::ElementsAre(MapTranslationBundle::Lookup{
                        "Localized", "profile.shareButtonText", "SHARE %@’S PROFILE\nSEE WHAT A FRIEND THINKS"}))
            << c.name;
        EXPECT_TRUE(log.entries().empty()) << c.name;
    }
}

TEST(ShareButtonTitleTest, ATranslationOfOtherThanTwoLinesGivesNoneAndIsLogged)
{
    // One line, three lines, and "%@\n\n", which splits into three lines with the last two empty,
    // are all rejected.
    for (const char* translation : {"SHARE %@’S PROFILE", "SHARE\n%@’S PROFILE\nSEE WHAT A FRIEND THINKS", "%@\n\n"}) {
        const Localizer localizer(
            std::make_shared<MapTranslationBundle>(
                std::map<std::string, std::string, std::less<>>{{"profile.shareButtonText", translation}}),
            icu::Locale("en_US"));
        const LogCapture log;

        EXPECT_EQ(shareButtonTitle(localizer, icu::Locale("en_US"), "Ada"), std::nullopt) << translation;

        const auto entries = log.entries();
        ASSERT_EQ(entries.size(), 1U) << translation;
        const auto& entry = entries.front();
        // Beyond the message, the entry carries the fixed level and source fields checked below.
        EXPECT_EQ(entry.level, 5);
        EXPECT_EQ(entry.message, "Recommend to a friend button should have 1 or 2 lines in translation");
        EXPECT_EQ(entry.source.file, "ProfileDetailViewController");
        EXPECT_EQ(entry.source.line, 358);
        EXPECT_EQ(entry.source.function, "configureShareButtonTitle(_:)");
    }
}

} // namespace
} // namespace zeruv
