/*
 * Checks Color's hex parsing and its numeric and alpha helpers. fromHex accepts six or eight hex
 * digits, in either case, with at most one leading '#'. Any other length, sign, "0x" prefix, space
 * or non-hex digit gives nullopt.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "host/color.h"

namespace zeruv {
namespace {

TEST(Color, ParsesHexText)
{
    struct Case {
        std::string hex;
        std::optional<Color> color;
    };
    // Each channel is its byte over 255, so an "80" alpha gives 128/255, and six digits imply an
    // alpha of 1.
    const Case cases[] = {
        {"F5F7FA", Color{245 / 255.0, 247 / 255.0, 250 / 255.0, 1}},
        {"#f5f7fa", Color{245 / 255.0, 247 / 255.0, 250 / 255.0, 1}},
        {"F5F7FA80", Color{245 / 255.0, 247 / 255.0, 250 / 255.0, 128 / 255.0}},
        {"#000000", Color{0, 0, 0, 1}},
        {"FFFFFF00", Color{1, 1, 1, 0}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"F5F7F", std::nullopt},
        {"F5F7FA8", std::nullopt},
        {"F5F7FA800", std::nullopt},
        {"##F5F7FA", std::nullopt},
        {"GGGGGG", std::nullopt},
        {"0xF5F7", std::nullopt},
        {"-5F7FA", std::nullopt},
        {"+5F7FA", std::nullopt},
        {" F5F7FA", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Color::fromHex(c.hex), c.color) << '"' << c.hex << '"';
    }
}

TEST(Color, NumericHexMatchesHexText)
{
    // fromRgb reads 0xRRGGBB like the six-digit text; withAlpha(0) then equals the eight-digit
    // form ending in "00".
    EXPECT_EQ(Color::fromRgb(0xF0F0F0), Color::fromHex("F0F0F0"));
    EXPECT_EQ(Color::fromRgb(0xF5F7FA).withAlpha(0), Color::fromHex("F5F7FA00"));
}

TEST(Color, WithAlphaKeepsTheHue)
{
    const Color base = Color::fromRgb(0x336699);
    const Color faded = base.withAlpha(0.25);
    EXPECT_EQ(faded, (Color{base.red, base.green, base.blue, 0.25}));
}

} // namespace
} // namespace zeruv
