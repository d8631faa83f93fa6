/*
 * Tests choosing a photo rendition by width and spotting a video among media assets. asset(width)
 * builds a square asset whose URL ends in its width, so each width gives a distinct URL to compare
 * against.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/domain/media_asset.h"
#include "host/domain/photo.h"

namespace zeruv {
namespace {

MediaAsset asset(int width, MediaAsset::Kind kind = MediaAsset::Kind::image)
{
    return {.kind = kind, .url = *Url::parse("https://img/" + std::to_string(width)), .width = width, .height = width};
}

TEST(Photo, PicksTheNarrowestRenditionWideEnough)
{
    // The assets are listed out of order, so the choice cannot rest on list position.
    const Photo photo{.id = "p1", .assets = {asset(640), asset(1080), asset(320)}};
    struct Case {
        int width;
        int chosenWidth;
    };
    // Each case names the width of the asset expected. That is the narrowest asset at least as
    // wide as asked: 321 skips 320 and gets 640. Past the widest asset, 4000 falls back to 1080.
    const Case cases[] = {{0, 320}, {100, 320}, {320, 320}, {321, 640}, {640, 640}, {1080, 1080}, {4000, 1080}};
    for (const Case& c : cases) {
        EXPECT_EQ(photo.url(c.width), asset(c.chosenWidth).url) << "requested " << c.width;
    }
}

TEST(Photo, HasNoUrlWithoutRenditions)
{
    EXPECT_EQ(Photo{.id = "p1"}.url(640), std::nullopt);
}

TEST(MediaAsset, TellsWhetherAListHoldsAVideo)
{
    using enum MediaAsset::Kind;
    EXPECT_FALSE(hasAtLeastOneVideo({}));
    EXPECT_FALSE(hasAtLeastOneVideo(std::vector{asset(1, image), asset(2, image)}));
    EXPECT_TRUE(hasAtLeastOneVideo(std::vector{asset(1, image), asset(2, video), asset(3, image)}));
}

} // namespace
} // namespace zeruv
