/*
 * Tests EpisodePages. There is one page per episode, and the page indicator appears only for two
 * or more episodes. Each page's label is the localized "profile.ep" text, a slash and the
 * episode's own number. Out-of-range indexes return nothing and log exactly one entry per call.
 * seriesOf builds a series whose page i holds an episode numbered numbers[i].
 */
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/locid.h>

#include "experiences/episode_pages.h"
#include "foundations/streams/log.h"
#include "host/localization/default_translation_bundle.h"
#include "profile_info/map_translation_bundle.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using namespace zeruv::testing;

// For example, seriesOf({3, 7, 12}) gives page 0 episode 3 and page 2 episode 12; all other
// episode fields keep their defaults.
Series seriesOf(std::vector<int> numbers)
{
    Series series{.episodes = std::vector<Episode>(numbers.size()), .title = "Summer"};
    for (std::size_t page = 0; page < numbers.size(); ++page) series.episodes[page].number = numbers[page];
    return series;
}

std::shared_ptr<const Localizer> englishLocalizer()
{
    return std::make_shared<Localizer>(std::make_shared<DefaultTranslationBundle>(), icu::Locale("en_US"));
}

TEST(EpisodePagesTest, HasAPagePerEpisodeAndAnIndicatorOnlyForSeveral)
{
    struct Case {
        std::vector<int> numbers;
        bool indicator;
    };
    const Case cases[] = {{{}, false}, {{1}, false}, {{1, 2}, true}, {{4, 5, 6, 7, 8}, true}};
    for (const auto& c : cases) {
        const EpisodePages pages(seriesOf(c.numbers), englishLocalizer());
        EXPECT_EQ(pages.count(), c.numbers.size());
        EXPECT_EQ(pages.showsPageIndicator(), c.indicator) << c.numbers.size() << " episode(s)";
    }
}

TEST(EpisodePagesTest, EachPageShowsItsEpisodeAndItsNumber)
{
    const LogCapture log;
    const EpisodePages pages(seriesOf({3, 7, 12}), englishLocalizer());

    // Returns a pointer into the series the pages hold, not a copy.
    EXPECT_EQ(pages.episodeAt(1), &pages.series().episodes[1]);
    // The label uses the episode's number, not the page index: page 0 reads "EP/3".
    EXPECT_EQ(pages.numberTextForPage(0), "EP/3");
    EXPECT_EQ(pages.numberTextForPage(2), "EP/12");
    EXPECT_THAT(log.entries(), IsEmpty());
}

TEST(EpisodePagesTest, TheEpisodeLabelIsTranslated)
{
    const auto bundle = std::make_shared<MapTranslationBundle>(
        std::map<std::string, std::string, std::less<>>{{"profile.ep", "FOLGE"}});
    const EpisodePages pages(seriesOf({3}), std::make_shared<Localizer>(bundle, icu::Locale("de_DE")));

    EXPECT_EQ(pages.numberTextForPage(0), "FOLGE/3");
    // Exactly one lookup is made, with key "profile.ep" and default "EP".
    EXPECT_THAT(bundle->lookups, ElementsAre(MapTranslationBundle::Lookup("Localized", "profile.ep", "EP")));
}

TEST(EpisodePagesTest, APageOutsideTheSeriesHasNothingAndIsLoggedOnce)
{
    const auto pages = EpisodePages(seriesOf({1, 2}), englishLocalizer());
    // The logged property is the decimal text of the index, including for SIZE_MAX.
    for (const std::size_t index : {std::size_t{2}, std::size_t{3}, SIZE_MAX}) {
        SCOPED_TRACE(index);
        {
            const LogCapture log;
            EXPECT_EQ(pages.episodeAt(index), nullptr);
            const auto entries = log.entries();
            ASSERT_EQ(entries.size(), 1U);
            EXPECT_EQ(entries[0].level, 5);
            EXPECT_EQ(entries[0].message, "Trying to access episode that does not exist at index");
            EXPECT_THAT(entries[0].properties, ElementsAre(Pair("index", std::to_string(index))));
        }
        {
            const LogCapture log;
            EXPECT_EQ(pages.numberTextForPage(index), std::nullopt);
            const auto entries = log.entries();
            ASSERT_EQ(entries.size(), 1U);
            EXPECT_EQ(entries[0].level, 5);
            EXPECT_EQ(entries[0].message, "Scrolled to episode page, but episode should not exist");
            EXPECT_THAT(entries[0].properties, ElementsAre(Pair("pageNumber", std::to_string(index))));
        }
    }
    const LogCapture empty;
    // An empty series has no page 0 and still logs one entry for it.
    EXPECT_EQ(EpisodePages(Series{}, englishLocalizer()).numberTextForPage(0), std::nullopt);
    EXPECT_EQ(empty.entries().size(), 1U);
}

} // namespace
} // namespace zeruv
