/*
 * Tests the golden image helpers: renderWidget draws a widget at a size and device pixel ratio,
 * and GoldenImages compares a rendered image against a stored reference. The parameterised cases
 * write a 100 by 100 grey reference into a temporary directory and check which differences still
 * match, what the result message says, and that a mismatch is saved at actualPath. The last tests
 * cover a missing reference and a refresh run that records the reference and removes a stale
 * mismatch file.
 */
#include <filesystem>
#include <functional>
#include <string>

#include <QLabel>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "views/qt/brand_font.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

using ::testing::HasSubstr;

TEST(GoldenImagesTest, TrivialWidgetMatchesItsReference)
{
    QLabel label(QStringLiteral("Golden 0123"));
    label.setFont(brandFont({20, FontWeight::bold}));
    label.setAlignment(Qt::AlignCenter);
    label.setStyleSheet(QStringLiteral("background: white; color: #303742;"));

    // Uses the reference directory from the environment and its stored golden_images_self_test
    // image.
    EXPECT_TRUE(GoldenImages::fromEnvironment().check(renderWidget(label, {160, 40}), "golden_images_self_test"));
}

TEST(GoldenImagesTest, RenderingHasTheSizeTimesTheDevicePixelRatio)
{
    QLabel label(QStringLiteral("x"));
    // A size of 30 by 10 at ratio 3 gives 90 by 30 pixels.
    const auto image = renderWidget(label, {30, 10}, 3);
    EXPECT_EQ(image.size(), QSize(90, 30));
}

QImage grey(QSize size = {100, 100})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(128, 128, 128));
    return image;
}

QImage withPixels(QImage image, int count, QColor color)
{
    // Fills the first count pixels row by row; with width 100, pixel 105 lands at x 5, y 1.
    for (int i = 0; i < count; ++i) image.setPixelColor(i % image.width(), i / image.width(), color);
    return image;
}

// A reference of 100 by 100 grey pixels, and the image a test renders instead.
struct ComparisonCase {
    const char* name;
    std::function<QImage()> rendered;
    bool matches;
    const char* messagePart;
};

class GoldenComparisonTest : public ::testing::TestWithParam<ComparisonCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(directory.isValid());
        ASSERT_TRUE(grey().save(QString::fromStdString(golden.referencePath("grey").string())));
    }

    QTemporaryDir directory;
    // false means no refresh: a mismatch fails instead of overwriting the reference.
    GoldenImages golden{directory.path().toStdString(), false};
};

TEST_P(GoldenComparisonTest, ComparesWithTheReferenceAndKeepsTheMismatch)
{
    const auto rendered = GetParam().rendered();

    const auto result = golden.check(rendered, "grey");

    EXPECT_EQ(static_cast<bool>(result), GetParam().matches) << result.message();
    EXPECT_THAT(result.message(), HasSubstr(GetParam().messagePart));
    const auto actual = golden.actualPath("grey");
    // A mismatch file exists exactly when the comparison failed.
    EXPECT_EQ(std::filesystem::exists(actual), !GetParam().matches);
    if (!GetParam().matches) {
        // Both sides are converted to ARGB32, so the check compares pixels rather than formats.
        EXPECT_EQ(QImage(QString::fromStdString(actual.string())).convertToFormat(QImage::Format_ARGB32),
                  rendered.convertToFormat(QImage::Format_ARGB32));
    }
}

// Together the cases bound the tolerance: every pixel off by 8 in red and green still matches, ten
// far-off pixels pass while eleven fail, a changed alpha fails, and a different size fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoldenComparisonTest,
    ::testing::Values(ComparisonCase{"Same", [] { return grey(); }, true, ""},
                      ComparisonCase{"EveryPixelSlightlyOff",
                                     [] { return withPixels(grey(), 10000, QColor(136, 120, 128)); }, true, ""},
                      ComparisonCase{"TenPixelsFarOff", [] { return withPixels(grey(), 10, Qt::red); }, true, ""},
                      ComparisonCase{"ElevenPixelsFarOff", [] { return withPixels(grey(), 11, Qt::red); }, false,
                                     "in 11 pixels"},
                      ComparisonCase{"AlphaOff", [] { return withPixels(grey(), 100, QColor(128, 128, 128, 100)); },
                                     false, "in 100 pixels"},
                      ComparisonCase{"OtherSize",
                                     [] {
                                         // One row taller than the reference; the message names
                                         // the rendered size.
                                         return grey({100, 101});
                                     },
                                     false, "100x101"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GoldenImagesTest, MissingReferenceFailsAndSaysHowToRecordIt)
{
    QTemporaryDir directory;
    const GoldenImages golden(directory.path().toStdString(), false);

    const auto result = golden.check(grey(), "new");

    EXPECT_FALSE(result);
    // The message names refreshVariable, telling the reader how to record the reference.
    EXPECT_THAT(result.message(), HasSubstr(GoldenImages::refreshVariable));
    EXPECT_TRUE(std::filesystem::exists(golden.actualPath("new")));
}

TEST(GoldenImagesTest, RefreshRecordsTheReferenceAndClearsAStaleMismatch)
{
    QTemporaryDir directory;
    const GoldenImages golden(directory.path().toStdString(), false);
    // The first run fails with no reference and leaves an actual image behind.
    EXPECT_FALSE(golden.check(grey(), "recorded"));

    // A refreshing instance on the same directory records the reference and passes.
    EXPECT_TRUE(GoldenImages(directory.path().toStdString(), true).check(grey(), "recorded"));

    // The stale actual image is gone, and the non-refreshing instance now matches.
    EXPECT_FALSE(std::filesystem::exists(golden.actualPath("recorded")));
    EXPECT_TRUE(golden.check(grey(), "recorded"));
}

} // namespace
} // namespace zeruv
