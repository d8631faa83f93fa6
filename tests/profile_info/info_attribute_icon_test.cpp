/*
 * Checks that infoAttributeIcon maps each profile info icon type to an icon number and a width and
 * height from the shared set, with 1.0, the given colour and a clear colour filling the remaining
 * fields, and that city and distance map to equal icons.
 */
#include <gtest/gtest.h>

#include "profile_info/attributes/info_attribute_icon.h"

namespace zeruv {
namespace {

TEST(InfoAttributeIcon, DrawsEachTypeFromTheSharedSetOutlinedInTheColour)
{
    struct Case {
        ProfileInfoIconType type;
        int iconNumber;
        double width;
        double height;
    };
    const Case cases[] = {
        {ProfileInfoIconType::gender, 56, 10, 12},   {ProfileInfoIconType::job, 53, 15, 11},
        {ProfileInfoIconType::school, 54, 16, 11},   {ProfileInfoIconType::city, 57, 11, 13},
        {ProfileInfoIconType::distance, 57, 11, 13},
    };
    const Color color = Color::fromRgb(0x6B6566);
    for (const Case& c : cases) {
        // The type is streamed as an int so that a failing case names the enum value that broke.
        EXPECT_EQ(infoAttributeIcon(c.type, color),
                  (InfoAttributeIcon{c.iconNumber, c.width, c.height, 1.0, color, Color::clear()}))
            << static_cast<int>(c.type);
    }
}

TEST(InfoAttributeIcon, CityAndDistanceLookTheSame)
{
    // A different colour from the table test shows that city and distance stay equal for more than
    // one colour.
    const Color color = Color::fromRgb(0x123456);
    EXPECT_EQ(infoAttributeIcon(ProfileInfoIconType::city, color),
              infoAttributeIcon(ProfileInfoIconType::distance, color));
}

} // namespace
} // namespace zeruv
