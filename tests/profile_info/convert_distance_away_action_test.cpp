/*
 * Checks ConvertDistanceAwayAction, which picks the metric or imperial strategy from the locale's
 * measurement system. It converts a distance in miles to that unit, counts whole units downwards
 * and asks the strategy for the text. Each strategy looks its texts up through a Localizer over a
 * TranslationBundle, falling back to English when a translation cannot be used. The tests cover
 * counting edges, the split between locale and translation, each strategy's lookups and every
 * shipped translation file.
 */
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/streams/log.h"
#include "host/localization/file_translation_bundle.h"
#include "map_translation_bundle.h"
#include "profile_info/distance/convert_distance_away_action.h"
#include "profile_info/distance/imperial_distance_conversion_strategy.h"
#include "profile_info/distance/metric_distance_conversion_strategy.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lookup = testing::MapTranslationBundle::Lookup;

// forLanguageTag reads BCP 47 tags, so "-u-ms-" extensions that override the measurement system
// reach the locale.
icu::Locale localeOf(const char* languageTag)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto locale = icu::Locale::forLanguageTag(languageTag, status);
    EXPECT_TRUE(U_SUCCESS(status)) << languageTag;
    return locale;
}

// The bundle supplies the texts; the active locale, en_US unless given, is passed beside it.
std::shared_ptr<const Localizer> localizerWith(std::shared_ptr<const TranslationBundle> bundle,
                                               const char* activeLocale = "en_US")
{
    return std::make_shared<Localizer>(std::move(bundle), icu::Locale(activeLocale));
}

std::shared_ptr<const Localizer> englishLocalizer()
{
    // The map bundle is empty, so every lookup answers its English default.
    return localizerWith(std::make_shared<testing::MapTranslationBundle>());
}

// The action owns both strategies; they share one localizer, so only the locale decides which one
// is used.
ConvertDistanceAwayAction convertFor(const char* languageTag, const std::shared_ptr<const Localizer>& localizer)
{
    return ConvertDistanceAwayAction(localeOf(languageTag),
                                     std::make_unique<MetricDistanceConversionStrategy>(localizer),
                                     std::make_unique<ImperialDistanceConversionStrategy>(localizer));
}

TEST(ConvertDistanceAwayAction, CountsWholeUnitsDownwardsInTheViewersSystem)
{
    struct Case {
        const char* languageTag;
        double miles;
        std::string text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 10 miles is 16.0934 km, counted down to 16; below one unit, zero, negative and NaN all give
    // the less-than text. en-GB and en-CA are metric, and the ms extension turns en-US metric and
    // de-DE imperial.
    const Case cases[] = {
        {"de-DE", 0.62, "less than a kilometer away"},     // 0.9978 km
        {"de-DE", 0.621371, "less than a kilometer away"}, // 0.999997 km
        {"de-DE", 0.621373, "1 kilometer(s) away"},        // 1.0000004 km
        {"de-DE", 0.622, "1 kilometer(s) away"},           // 1.0010 km
        {"de-DE", 1.2365, "1 kilometer(s) away"},          // 1.99 km
        {"de-DE", 10, "16 kilometer(s) away"},             // 16.0934 km
        {"de-DE", 1000000, "1609340 kilometer(s) away"},
        {"de-DE", 0, "less than a kilometer away"},
        {"de-DE", -0.5, "less than a kilometer away"},
        {"de-DE", -10, "less than a kilometer away"},
        {"de-DE", nan, "less than a kilometer away"},
        {"en-US", 0.99, "less than a mile away"},
        {"en-US", 1.0, "1 mile(s) away"},
        {"en-US", 1.99, "1 mile(s) away"},
        {"en-US", 2.999, "2 mile(s) away"},
        {"en-US", 3.0, "3 mile(s) away"},
        {"en-US", 0, "less than a mile away"},
        {"en-US", -3, "less than a mile away"},
        {"en-US", nan, "less than a mile away"},
        {"en-GB", 10, "16 kilometer(s) away"},
        {"en-CA", 10, "16 kilometer(s) away"},
        {"en-US-u-ms-metric", 10, "16 kilometer(s) away"},
        {"de-DE-u-ms-ussystem", 10, "10 mile(s) away"},
    };
    const auto localizer = englishLocalizer();
    for (const Case& c : cases) {
        EXPECT_EQ(convertFor(c.languageTag, localizer)(c.miles), c.text) << c.languageTag << " " << c.miles;
    }
}

TEST(ConvertDistanceAwayAction, CountsAnEndlessDistanceAsTheLargestNumberAndLogs)
{
    const LogCapture capture;
    // An infinite or too large count is clamped to the largest signed 64-bit integer, logging once
    // per clamp, two entries in all.
    EXPECT_EQ(convertFor("en-US", englishLocalizer())(std::numeric_limits<double>::infinity()),
              "9223372036854775807 mile(s) away");
    EXPECT_EQ(convertFor("de-DE", englishLocalizer())(1e300), "9223372036854775807 kilometer(s) away");
    EXPECT_EQ(capture.entries().size(), 2U);
}

TEST(ConvertDistanceAwayAction, TheLocaleChoosesTheUnitsAndTheTranslationTheLanguage)
{
    const auto german =
        localizerWith(std::make_shared<testing::MapTranslationBundle>(std::map<std::string, std::string, std::less<>>{
            {"distance.kilometersAway", "%zd Kilometer entfernt"}, {"distance.milesAway", "%zd Meile(n) entfernt"}}));

    // The locale picks the unit and the bundle the words, so en-US with the German bundle gives
    // German miles.
    EXPECT_EQ(convertFor("de-DE", englishLocalizer())(10), "16 kilometer(s) away");
    EXPECT_EQ(convertFor("en-US", german)(10), "10 Meile(n) entfernt");
    EXPECT_EQ(convertFor("de-DE", german)(10), "16 Kilometer entfernt");
    // The German bundle has no less-than key, so that text stays English.
    EXPECT_EQ(convertFor("de-DE", german)(0.5), "less than a kilometer away");
}

TEST(DistanceConversionStrategies, LookUpTheirKeysWithTheirEnglishTexts)
{
    const auto bundle = std::make_shared<testing::MapTranslationBundle>();
    const auto localizer = localizerWith(bundle);
    const MetricDistanceConversionStrategy metric(localizer);
    const ImperialDistanceConversionStrategy imperial(localizer);

    EXPECT_EQ(metric.unit(), UnitLength::kilometers());
    EXPECT_EQ(metric.lessThanOneUnitText(), "less than a kilometer away");
    EXPECT_EQ(metric.unitsAwayText(2), "2 kilometer(s) away");
    EXPECT_EQ(imperial.unit(), UnitLength::miles());
    EXPECT_EQ(imperial.lessThanOneUnitText(), "less than a mile away");
    EXPECT_EQ(imperial.unitsAwayText(2), "2 mile(s) away");

    // Each text is one lookup, in call order, in the "Localized" table with the English text as
    // default.
    EXPECT_THAT(bundle->lookups,
                ElementsAre(Lookup{"Localized", "distance.lessThanAKilometerAway", "less than a kilometer away"},
                            Lookup{"Localized", "distance.kilometersAway", "%zd kilometer(s) away"},
                            Lookup{"Localized", "distance.lessThanAMileAway", "less than a mile away"},
                            Lookup{"Localized", "distance.milesAway", "%zd mile(s) away"}));
}

TEST(DistanceConversionStrategies, ABrokenTranslationShowsTheEnglishText)
{
    const auto localizer = localizerWith(std::make_shared<testing::MapTranslationBundle>(
        std::map<std::string, std::string, std::less<>>{{"distance.milesAway", "%@ Meilen"}}));
    const LogCapture capture;

    // The "%@" placeholder does not match the "%zd" count, so the English text is used and one
    // entry is logged.
    EXPECT_EQ(ImperialDistanceConversionStrategy(localizer).unitsAwayText(4), "4 mile(s) away");
    EXPECT_EQ(capture.entries().size(), 1U);
}

TEST(DistanceConversionStrategies, EveryShippedLanguageTranslatesTheDistanceTextsCleanly)
{
    // Each .json file is one shipped language; it must give its own text for all four strings
    // without logging, and at least one such file must exist.
    const std::filesystem::path directory = ZERUV_LOCALIZATION_DIR;
    std::size_t languages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().extension() != ".json") continue;
        ++languages;
        const std::string language = entry.path().stem().string();
        SCOPED_TRACE(language);
        const LogCapture capture;

        const auto localizer =
            localizerWith(FileTranslationBundle::load(directory, icu::Locale(language.c_str())), language.c_str());
        const MetricDistanceConversionStrategy metric(localizer);
        const ImperialDistanceConversionStrategy imperial(localizer);

        EXPECT_NE(metric.lessThanOneUnitText(), "less than a kilometer away");
        EXPECT_NE(metric.unitsAwayText(3), "3 kilometer(s) away");
        EXPECT_NE(imperial.lessThanOneUnitText(), "less than a mile away");
        EXPECT_NE(imperial.unitsAwayText(3), "3 mile(s) away");
        EXPECT_THAT(capture.entries(), IsEmpty());
    }
    EXPECT_GT(languages, 0U);
}

TEST(DistanceConversionStrategies, WriteTheCountInTheDigitsOfTheActiveLanguage)
{
    const std::filesystem::path directory = ZERUV_LOCALIZATION_DIR;
    // The active locale goes with each bundle; the expected strings are compared whole, digits
    // included.
    const auto arabic = localizerWith(FileTranslationBundle::load(directory, icu::Locale("ar_EG")), "ar_EG");
    const auto bengali = localizerWith(FileTranslationBundle::load(directory, icu::Locale("bn_BD")), "bn_BD");

    EXPECT_EQ(MetricDistanceConversionStrategy(arabic).unitsAwayText(16),
              "\u0639\u0644\u0649 \u0628\u0639\u062F \u0661\u0666 \u0643\u0645");
    EXPECT_EQ(ImperialDistanceConversionStrategy(bengali).unitsAwayText(3),
              "\u09E9 \u09AE\u09BE\u0987\u09B2 \u09A6\u09C2\u09B0\u09C7");
}

} // namespace
} // namespace zeruv
