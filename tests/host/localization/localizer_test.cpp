/*
 * Tests Localizer, which asks a TranslationBundle for a key in a named table, passing the default
 * text along, then formats the answer with the arguments in the active locale. A fake bundle
 * records each lookup and returns the default where it holds no translation. A LogCapture collects
 * what the localizer logs. A translation that cannot be formatted falls back to the formatted
 * default. A default that cannot be formatted is returned as written. Each fallback leaves one log
 * entry.
 */
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/streams/log.h"
#include "host/localization/localizer.h"

namespace zeruv {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Translations by (table, key); remembers every lookup.
class FakeBundle final : public TranslationBundle {
public:
    // Records the lookup before answering, so a test can check table, key and default in that
    // tuple order.
    std::string localizedString(std::string_view key, std::string_view defaultValue,
                                std::string_view table) const override
    {
        lookups.emplace_back(std::string(table), std::string(key), std::string(defaultValue));
        const auto found = translations.find({std::string(table), std::string(key)});
        return found == translations.end() ? std::string(defaultValue) : found->second;
    }

    std::map<std::pair<std::string, std::string>, std::string> translations;
    // mutable because localizedString is const but still has to record.
    mutable std::vector<std::tuple<std::string, std::string, std::string>> lookups;
};

class LocalizerTest : public ::testing::Test {
protected:
    // Built anew per call over the one shared bundle, so each expectation can pick its active
    // locale while seeing every translation set so far.
    Localizer localizer(const char* activeLocale = "en_US") const
    {
        return Localizer(bundle, icu::Locale(activeLocale));
    }

    const std::shared_ptr<FakeBundle> bundle = std::make_shared<FakeBundle>();
    // Lives as long as the fixture; tests read its entries to check whether anything was logged.
    LogCapture capture;
};

const std::vector<FormatArgument> sixteen{std::int64_t{16}};

TEST_F(LocalizerTest, AsksTheBundleForTheKeyInTheTableWithTheDefault)
{
    // The text is discarded; only the recorded lookup matters here.
    static_cast<void>(
        localizer().localizedText("Localized", "distance.kilometersAway", "%zd kilometer(s) away", sixteen));
    EXPECT_THAT(bundle->lookups,
                ElementsAre(std::tuple("Localized", "distance.kilometersAway", "%zd kilometer(s) away")));
}

TEST_F(LocalizerTest, FillsTheTranslationOrTheDefault)
{
    EXPECT_EQ(localizer().localizedText("Localized", "distance.kilometersAway", "%zd kilometer(s) away", sixteen),
              "16 kilometer(s) away");

    bundle->translations[{"Localized", "distance.kilometersAway"}] = "%zd Kilometer entfernt";
    EXPECT_EQ(localizer().localizedText("Localized", "distance.kilometersAway", "%zd kilometer(s) away", sixteen),
              "16 Kilometer entfernt");
    // Neither the default nor a fitting translation logs anything.
    EXPECT_THAT(capture.entries(), IsEmpty());
}

TEST_F(LocalizerTest, PassesPlainTextsThroughTheFormatter)
{
    bundle->translations[{"Localized", "sale"}] = "100%% sicher";
    // With no arguments the text still goes through the formatter, so %% becomes % in both the
    // translation and the default.
    EXPECT_EQ(localizer().localizedText("Localized", "sale", "100%% sure"), "100% sicher");
    EXPECT_EQ(localizer().localizedText("Localized", "other", "100%% sure"), "100% sure");
}

TEST_F(LocalizerTest, WritesNumbersInTheActiveLocale)
{
    bundle->translations[{"Localized", "distance.kilometersAway"}] = "%zd km";
    EXPECT_EQ(
        localizer("ar_EG").localizedText("Localized", "distance.kilometersAway", "%zd kilometer(s) away", sixteen),
        "\u0661\u0666 km");
}

TEST_F(LocalizerTest, ATranslationThatDoesNotFitFallsBackToTheDefaultAndIsLogged)
{
    // Each translation misfits one argument, a number, in its own way. They are a text
    // placeholder, an extra placeholder, no placeholder, an unsupported conversion, a positional
    // reference past the only argument, and a lone percent.
    const char* mismatches[] = {"%@ km", "%zd km %zd", "no number", "%s km", "%2$zd km", "%"};
    for (const char* translation : mismatches) {
        SCOPED_TRACE(translation);
        // A capture per round, so each translation's single entry is counted alone rather than
        // added to the fixture's.
        const LogCapture local;
        bundle->translations[{"Localized", "distance.kilometersAway"}] = translation;

        // The fallback formats the default with the same arguments, giving the default sentence
        // with the number filled in.
        EXPECT_EQ(localizer().localizedText("Localized", "distance.kilometersAway", "%zd kilometer(s) away", sixteen),
                  "16 kilometer(s) away");

        const auto entries = local.entries();
        ASSERT_EQ(entries.size(), 1U);
        EXPECT_EQ(entries[0].level, 5);
        EXPECT_EQ(entries[0].message, "Translation does not fit its arguments");
        EXPECT_THAT(entries[0].properties, Contains(Pair("key", "distance.kilometersAway")));
        EXPECT_THAT(entries[0].properties, Contains(Pair("text", translation)));
    }
}

TEST_F(LocalizerTest, ADefaultThatDoesNotFitIsShownAsWrittenAndLogged)
{
    // "%@ away" wants text but gets a number, so the default comes back with its placeholder
    // untouched.
    EXPECT_EQ(localizer().localizedText("Localized", "broken", "%@ away", sixteen), "%@ away");

    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].message, "Default text does not fit its arguments");
    EXPECT_THAT(entries[0].properties, Contains(Pair("key", "broken")));
}

} // namespace
} // namespace zeruv
