/*
 * Checks the model that orders a profile's interests for the preview grid. Interests whose ID the
 * viewer also has come first, then the rest, and each group keeps the profile's order. Helpers
 * build interests and read the grid back item by item through numberOfItems and item. sharedFirst
 * restates the ordering as a plain scan, so random lists can be compared against it. Further tests
 * pin down that the section argument never changes the count, that reads past the end give
 * nothing, that edits are refused with a log entry and no update callback, and that no gradients
 * are given.
 */
#include <algorithm>
#include <climits>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/streams/log.h"
#include "interests/interest_printer.h"
#include "interests/profile_preview_interests_view_model.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The name falls back to the ID when left empty, so interest("a") equals any other interest("a")
// and the case tables can reuse short IDs.
Interest interest(const char* id, const char* name = "")
{
    return {.id = std::string(id), .name = name[0] != '\0' ? name : id};
}

// Leaves the ID unset, which the model matches like an empty ID, so any two such interests count
// as shared.
Interest withoutID(const char* name)
{
    return {.name = name};
}

// What the grid shows, item by item, as it asks for them.
std::vector<Interest> shown(const ProfilePreviewInterestsViewModel& model)
{
    std::vector<Interest> items;
    // Dereferences item without a check, since every index below numberOfItems must yield a value;
    // section 0 is used because the count does not depend on the section.
    for (std::size_t item = 0; item < model.numberOfItems(0); ++item) items.push_back(*model.item(item));
    return items;
}

ProfilePreviewInterestsViewModel model(std::vector<Interest> viewer, std::vector<Interest> profile,
                                       bool highlight = true)
{
    // Every test here leaves the third argument empty; highlighting defaults to on.
    return ProfilePreviewInterestsViewModel(std::move(viewer), std::move(profile), std::nullopt, highlight);
}

TEST(ProfilePreviewInterestsViewModelTest, SharedInterestsComeFirstEachGroupInTheProfilesOrder)
{
    const auto a = interest("a");
    const auto b = interest("b");
    const auto c = interest("c");
    struct Case {
        const char* name;
        std::vector<Interest> profile;
        std::vector<Interest> viewer;
        std::vector<Interest> shown;
        std::vector<Interest> common;
    };
    // Each case lists the profile, the viewer, the expected grid and the expected shared part. For
    // example, the first case puts a and c first because the viewer has both, keeping the
    // profile's a-before-c order although the viewer lists c first, and then b.
    const Case cases[] = {
        {"shared ones first", {a, b, c}, {c, a}, {a, c, b}, {a, c}},
        {"the viewer's order does not matter", {c, b, a}, {a, c}, {c, a, b}, {c, a}},
        {"interests lacking IDs are shared",
         {a, withoutID("Tea")},
         {withoutID("Coffee")},
         {withoutID("Tea"), a},
         {withoutID("Tea")}},
        {"an empty ID is a missing one", {interest(""), b}, {withoutID("Tea")}, {interest(""), b}, {interest("")}},
        {"no profile interests", {}, {a, b}, {}, {}},
        {"no viewer interests", {c, a, b}, {}, {c, a, b}, {}},
        {"the same ID twice in the profile",
         {interest("a", "Hiking"), b, interest("a", "Hikes")},
         {a},
         {interest("a", "Hiking"), interest("a", "Hikes"), b},
         {interest("a", "Hiking"), interest("a", "Hikes")}},
        {"duplicates in the viewer's list", {a, b, c}, {b, b, c, c}, {b, c, a}, {b, c}},
        {"names do not count, IDs do", {interest("x", "Jazz")}, {interest("y", "Jazz")}, {interest("x", "Jazz")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto viewModel = model(c.viewer, c.profile);
        EXPECT_EQ(shown(viewModel), c.shown);
        EXPECT_EQ(viewModel.commonInterests(), c.common);
        // The rest are the ones the viewer does not share, in the order shown.
        EXPECT_EQ(viewModel.selectedInterests(),
                  std::vector<Interest>(c.shown.begin() + c.common.size(), c.shown.end()));
        // Both source lists come back as given, duplicates and missing IDs included, not in
        // display order.
        EXPECT_EQ(viewModel.availableInterests(), c.profile);
        EXPECT_EQ(viewModel.currentUserInterests(), c.viewer);
    }
}

// The rule written the plain way: a linear scan of the viewer's IDs for every profile interest.
std::vector<Interest> sharedFirst(const std::vector<Interest>& viewer, const std::vector<Interest>& profile)
{
    // A missing ID is read as the empty string, which is what makes nameless interests match each
    // other and interest("").
    const auto id = [](const Interest& interest) { return interest.id.value_or(""); };
    std::vector<Interest> shared;
    std::vector<Interest> rest;
    for (const auto& candidate : profile) {
        const bool isShared =
            std::any_of(viewer.begin(), viewer.end(), [&](const Interest& own) { return id(own) == id(candidate); });
        (isShared ? shared : rest).push_back(candidate);
    }
    // Appending the unshared interests after the shared ones keeps each group in the profile's
    // order, a stable partition.
    shared.insert(shared.end(), rest.begin(), rest.end());
    return shared;
}

TEST(ProfilePreviewInterestsViewModelTest, LargeListsKeepTheOrderOfThePlainRule)
{
    // A fixed seed yields the same random lists on every run, so a failure can be reproduced.
    std::mt19937 random(20240615);
    // Few distinct IDs and some missing ones, so that many interests are shared and many are not.
    const auto randomInterests = [&](std::size_t count) {
        std::uniform_int_distribution<int> pick(0, 60);
        std::vector<Interest> interests;
        for (std::size_t i = 0; i < count; ++i) {
            // Values 0 to 4 give an interest without ID, about one in twelve; 5 to 60 map to 56
            // IDs drawn by both lists, so repeats and matches are common.
            const int n = pick(random);
            interests.push_back(n < 5 ? withoutID(("nameless " + std::to_string(i)).c_str())
                                      : Interest{.id = "id" + std::to_string(n), .name = "#" + std::to_string(i)});
        }
        return interests;
    };
    // Sizes run from empty up to 2000 profile interests against 1000 viewer ones, up to two
    // million comparisons for the plain rule; size 1 gives an empty viewer, since 1 / 2 is 0.
    for (const std::size_t size : {0U, 1U, 50U, 2000U}) {
        SCOPED_TRACE(size);
        const auto viewer = randomInterests(size / 2);
        const auto profile = randomInterests(size);
        EXPECT_EQ(shown(model(viewer, profile)), sharedFirst(viewer, profile));
    }
}

TEST(ProfilePreviewInterestsViewModelTest, EverySectionHasTheSameItemsAndNoneLiesPastTheEnd)
{
    const auto viewModel = model({interest("b")}, {interest("a"), interest("b"), interest("c")});
    // The count is 3 for every section tried, negative and INT_MAX included, so the section
    // argument has no effect on it.
    for (const int section : {0, 1, 7, -1, INT_MAX}) EXPECT_EQ(viewModel.numberOfItems(section), 3U) << section;

    EXPECT_EQ(viewModel.item(0), interest("b"));
    EXPECT_EQ(viewModel.item(2), interest("c"));
    // Index 3 is one past the last item and SIZE_MAX is the largest index possible; both give
    // nullopt, as does index 0 of an empty model.
    EXPECT_EQ(viewModel.item(3), std::nullopt);
    EXPECT_EQ(viewModel.item(SIZE_MAX), std::nullopt);
    EXPECT_EQ(model({}, {}).item(0), std::nullopt);
}

TEST(ProfilePreviewInterestsViewModelTest, RefusesEveryEditAndLogsIt)
{
    auto viewModel = model({interest("b")}, {interest("a"), interest("b")});
    int updates = 0;
    viewModel.onDidUpdateInterests([&] { ++updates; });
    const LogCapture log;

    // Toggling is refused both for an item that exists and for index 5, past the end of the two
    // items.
    EXPECT_FALSE(viewModel.toggleInterest(0));
    EXPECT_FALSE(viewModel.toggleInterest(5));
    // Replacing the interests is ignored: the grid below still shows the original b, a order.
    viewModel.updateInterests({interest("z")}, true);

    EXPECT_EQ(updates, 0);
    EXPECT_EQ(shown(viewModel), (std::vector<Interest>{interest("b"), interest("a")}));
    EXPECT_EQ(viewModel.commonInterests(), std::vector<Interest>{interest("b")});
    EXPECT_EQ(viewModel.selectedInterests(), std::vector<Interest>{interest("a")});
    const auto entries = log.entries();
    // There is one log entry per refused call: two toggles and one update.
    ASSERT_EQ(entries.size(), 3U);
    for (const auto& entry : entries) {
        // The level and the message are matched exactly, so changing either in the model breaks
        // this test.
        EXPECT_EQ(entry.level, 4);
        EXPECT_EQ(entry.message, "Unexpected");
    }
}

TEST(ProfilePreviewInterestsViewModelTest, HasNoGradientsEvenWhenSharedInterestsStandOut)
{
    // Highlighting is on and a is shared, yet gradient returns an empty list for the shared and
    // the unshared interest alike.
    const auto viewModel = model({interest("a")}, {interest("a"), interest("b")}, true);

    EXPECT_TRUE(viewModel.highlightCommonPassion());
    EXPECT_FALSE(viewModel.shouldUseGradientForCommonPassion());
    EXPECT_FALSE(viewModel.enableToggling());
    EXPECT_THAT(viewModel.gradient(interest("a")), IsEmpty());
    EXPECT_THAT(viewModel.gradient(interest("b")), IsEmpty());
}

} // namespace
} // namespace zeruv
