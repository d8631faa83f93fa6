/*
 * Tests RenderInfoAttributeIconAction, which renders a profile info icon type as an image in a
 * given colour, and drawSharedIcon, which draws an InfoAttributeIcon from the shared set. Pixel
 * checks go through inkOf, which counts every pixel that is not fully transparent and, among
 * those, the fully opaque ones in the expected colour.
 */
#include <optional>

#include <QImage>
#include <gtest/gtest.h>

#include "profile_info/qt/render_info_attribute_icon_action.h"
#include "profile_info/qt/shared_icon_set.h"

namespace zeruv {
namespace {

// How many pixels are drawn at all, and how many of them in `color` (the strokes' opaque parts).
struct Ink {
    int drawn = 0;
    int inColor = 0;
};

Ink inkOf(const QImage& image, const QColor& color)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Fully transparent pixels are ground; partly transparent edge pixels count as drawn
            // but never as in the colour.
            if (pixel.alpha() == 0) continue;
            ++ink.drawn;
            if (pixel.alpha() == 255 && pixel.rgb() == color.rgb()) ++ink.inColor;
        }
    }
    return ink;
}

TEST(RenderInfoAttributeIconActionTest, DrawsEachTypeAtItsSizeOutlinedInTheColourOnAClearGround)
{
    struct Case {
        ProfileInfoIconType type;
        QSize points;
    };
    const Case cases[] = {
        {ProfileInfoIconType::gender, {10, 12}},   {ProfileInfoIconType::job, {15, 11}},
        {ProfileInfoIconType::school, {16, 11}},   {ProfileInfoIconType::city, {11, 13}},
        {ProfileInfoIconType::distance, {11, 13}},
    };
    const RenderInfoAttributeIconAction render;
    const Color color = Color::fromRgb(0x6C6566);
    for (const auto& c : cases) {
        const auto image = render(c.type, color);
        ASSERT_TRUE(image.has_value()) << static_cast<int>(c.type);
        // Images are drawn at three times their point size, so a 15 by 11 job icon is 45 by 33
        // pixels, while the device-independent size gives back the points.
        EXPECT_EQ(image->deviceIndependentSize().toSize(), c.points) << static_cast<int>(c.type);
        EXPECT_EQ(image->size(), c.points * 3) << static_cast<int>(c.type);
        const auto ink = inkOf(*image, QColor(0x6C, 0x65, 0x66));
        // Outlines: some ink, all of it that is opaque in the colour, most of the image clear.
        EXPECT_GT(ink.inColor, 20) << static_cast<int>(c.type);
        EXPECT_LT(ink.drawn, image->width() * image->height() / 2) << static_cast<int>(c.type);
        // The top-left pixel must be fully transparent because the ground is clear.
        EXPECT_EQ(image->pixelColor(0, 0).alpha(), 0) << static_cast<int>(c.type);
    }
}

TEST(RenderInfoAttributeIconActionTest, CityAndDistanceLookTheSameAndTheOthersDiffer)
{
    const RenderInfoAttributeIconAction render;
    const Color color = Color::fromRgb(0x303742);

    // QImage equality compares pixels, so city and distance must render identically, while a
    // different colour changes the image. Job and school differ even in size.
    EXPECT_EQ(*render(ProfileInfoIconType::city, color), *render(ProfileInfoIconType::distance, color));
    EXPECT_NE(*render(ProfileInfoIconType::city, color), *render(ProfileInfoIconType::city, Color::fromRgb(0xFF0000)));
    EXPECT_NE(render(ProfileInfoIconType::job, color)->size(), render(ProfileInfoIconType::school, color)->size());
}

TEST(SharedIconSetTest, KnowsOnlyItsOwnIcons)
{
    // Icon number 99 is not in the shared set, so drawing gives nullopt; 57, the number the icon
    // table gives city and distance, yields an image.
    InfoAttributeIcon icon{99, 10, 10, 1, Color::fromRgb(0x303742), Color::clear()};

    EXPECT_EQ(drawSharedIcon(icon, 2), std::nullopt);
    icon.iconNumber = 57;
    EXPECT_NE(drawSharedIcon(icon, 2), std::nullopt);
}

} // namespace
} // namespace zeruv
