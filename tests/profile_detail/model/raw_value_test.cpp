/*
 * Checks that fromRawValue builds an enum case for exactly the listed raw values, for both the
 * share-from and open-from enums. It also checks that the built case converts back to the same raw
 * value.
 */
#include <climits>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "section_contract/config/profile_detail_open_from.h"
#include "section_contract/config/profile_detail_share_from.h"

namespace zeruv {
namespace {

std::vector<int> rawValuesAroundTheCases()
{
    // Both int extremes and ±100 are probed, along with every value from -3 to 15. That brackets
    // the accepted ranges 0–8 and 0–12 on both sides.
    std::vector<int> values{INT_MIN, -100, INT_MAX, 100};
    for (int raw = -3; raw <= 15; ++raw) values.push_back(raw);
    return values;
}

template <class Enum>
void expectExactlyTheseRawValuesBuildACase(const std::set<int>& accepted)
{
    for (const int raw : rawValuesAroundTheCases()) {
        const std::optional<Enum> built = fromRawValue<Enum>(raw);
        if (accepted.contains(raw)) {
            ASSERT_TRUE(built.has_value()) << "raw value " << raw;
            EXPECT_EQ(std::to_underlying(*built), raw);
        } else {
            EXPECT_FALSE(built.has_value()) << "raw value " << raw;
        }
    }
}

TEST(ProfileDetailShareFrom, BuildsFromZeroToEightOnly)
{
    expectExactlyTheseRawValuesBuildACase<ProfileDetailShareFrom>({0, 1, 2, 3, 4, 5, 6, 7, 8});
}

TEST(ProfileDetailOpenFrom, BuildsFromZeroToTwelveExceptSeven)
{
    expectExactlyTheseRawValuesBuildACase<ProfileDetailOpenFrom>({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12});
}

TEST(ProfileDetailOpenFrom, SixAndEightAreTheSeventhAndEighthCases)
{
    // With 7 refused, these pin which cases sit on either side of the gap.
    EXPECT_EQ(fromRawValue<ProfileDetailOpenFrom>(6), ProfileDetailOpenFrom::profilePreview);
    EXPECT_EQ(fromRawValue<ProfileDetailOpenFrom>(8), ProfileDetailOpenFrom::starlist);
}

} // namespace
} // namespace zeruv
