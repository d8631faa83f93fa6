/*
 * Tests VOVLabel: markup is shown as literal text, the text colour goes into the palette, bound
 * colour and font tokens of a DefaultVOV are followed until the returned handle is cancelled,
 * token changes are applied through the main queue with the latest one winning, and a binding may
 * outlive its label. The parameterised cases check that a single-line label shrinks its font to
 * fit its width, never below the minimum scale factor, and that a wrapping label never shrinks.
 */
#include <memory>
#include <thread>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adapters/qt/qt_main_queue.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/style/default_vov.h"
#include "views/qt/brand_font.h"
#include "views/qt/qt_color.h"
#include "views/qt/vov_label.h"

namespace zeruv {
namespace {

class VOVLabelTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    std::shared_ptr<DefaultVOV> vov = std::make_shared<DefaultVOV>();
    VOVLabel label{queue, vov};
};

TEST_F(VOVLabelTest, ShowsMarkupAsText)
{
    label.setText(QStringLiteral("Ann"));
    const auto plainWidth = label.sizeHint().width();
    label.setText(QStringLiteral("<b>Ann</b>"));

    // Shown literally, "<b>Ann</b>" has ten characters against three, so it is expected to be more
    // than twice as wide.
    EXPECT_GT(label.sizeHint().width(), plainWidth * 2);
}

TEST_F(VOVLabelTest, TextColourIsTheColourItIsDrawnIn)
{
    const auto red = Color::fromRgb(0xFF0000);
    label.setTextColor(red);

    EXPECT_EQ(label.textColor(), red);
    // The colour is expected in the palette entry for the label's foreground role, which is what
    // it is drawn with.
    EXPECT_EQ(label.palette().color(label.foregroundRole()), toQColor(red));
}

TEST_F(VOVLabelTest, BoundLabelFollowsItsTokensUntilCancelled)
{
    auto colour = label.bindTextColor(VOVColorKey::profileLabelSecondary);
    auto font = label.bindFont(VOVFontKey::profileBio);
    EXPECT_EQ(label.textColor(), DefaultVOV::defaultColor(VOVColorKey::profileLabelSecondary));
    EXPECT_EQ(label.font(), brandFont(DefaultVOV::defaultFont(VOVFontKey::profileBio)));

    vov->setColor(VOVColorKey::profileLabelSecondary, Color::fromRgb(0x123456));
    vov->setFont(VOVFontKey::profileBio, {24, FontWeight::bold});
    EXPECT_EQ(label.textColor(), Color::fromRgb(0x123456));
    EXPECT_EQ(label.font(), brandFont({24, FontWeight::bold}));

    // After cancelling, the label keeps the last values it took and ignores later changes.
    colour.cancel();
    font.cancel();
    vov->setColor(VOVColorKey::profileLabelSecondary, Color::white());
    vov->setFont(VOVFontKey::profileBio, {12, FontWeight::light});
    EXPECT_EQ(label.textColor(), Color::fromRgb(0x123456));
    EXPECT_EQ(label.font(), brandFont({24, FontWeight::bold}));
}

TEST_F(VOVLabelTest, TokenChangedOnAnotherThreadWaitsForTheQueueAndTheLatestChangeWins)
{
    auto colour = label.bindTextColor(VOVColorKey::profileDivider);
    std::thread([&] { vov->setColor(VOVColorKey::profileDivider, Color::fromRgb(0x00FF00)); }).join();
    // Even this change made on the test's thread does not get ahead of the queued one: both wait
    // until drain, where the red set last is the one that shows.
    vov->setColor(VOVColorKey::profileDivider, Color::fromRgb(0xFF0000));
    EXPECT_EQ(label.textColor(), DefaultVOV::defaultColor(VOVColorKey::profileDivider));

    queue->drain();
    EXPECT_EQ(label.textColor(), Color::fromRgb(0xFF0000));
}

TEST_F(VOVLabelTest, TokenChangedOnAnotherThreadIsAppliedOnTheApplicationThread)
{
    // With a QtMainQueue, the change from another thread is expected to arrive as a posted Qt
    // event, so it shows only after sendPostedEvents.
    VOVLabel onQt(std::make_shared<QtMainQueue>(), vov);
    auto font = onQt.bindFont(VOVFontKey::profileBio);
    std::thread([&] { vov->setFont(VOVFontKey::profileBio, {24, FontWeight::bold}); }).join();
    EXPECT_EQ(onQt.font(), brandFont(DefaultVOV::defaultFont(VOVFontKey::profileBio)));

    QApplication::sendPostedEvents();
    EXPECT_EQ(onQt.font(), brandFont({24, FontWeight::bold}));
}

// Has no expectations: it checks that draining a change queued for a destroyed label, and a later
// change, run without touching the label.
TEST_F(VOVLabelTest, BindingOutlivingItsLabelDoesNothing)
{
    auto gone = std::make_unique<VOVLabel>(queue, vov);
    auto colour = gone->bindTextColor(VOVColorKey::profileDivider);
    std::thread([&] { vov->setColor(VOVColorKey::profileDivider, Color::fromRgb(0x00FF00)); }).join();
    gone.reset();

    vov->setColor(VOVColorKey::profileDivider, Color::white());
    queue->drain();
}

// The font a single-line label of 36 pixels, allowed to shrink to 16, draws with at a width.
struct FitCase {
    // Used to name each instantiated case.
    const char* name;
    // The label's width as a share of the text's width at full size.
    double widthShare;
    // Otherwise the exact pixel size expected: 36 when there is room, 16 when the minimum is
    // reached.
    int expectedPixelSize; // 0: between the bounds, and the text fits
};

class VOVLabelFitTest : public VOVLabelTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(VOVLabelFitTest, ShrinksTheFontToFitWithinItsBounds)
{
    label.setFont(brandFont({36, FontWeight::heavy}));
    label.setText(QStringLiteral("Maximiliana"));
    // 16/36 makes the smallest allowed font 16 pixels, as 36 × 16/36 = 16.
    label.setMinimumScaleFactor(16.0 / 36);
    const auto fullWidth = QFontMetricsF(label.font()).horizontalAdvance(label.text());
    // At 0.1 the text would need about 3.6 pixels, so the font stops at 16; at 0.7 it needs about
    // 25, which lies between the bounds.
    label.resize(static_cast<int>(fullWidth * GetParam().widthShare), 50);

    const auto fitted = label.fittedFont();

    if (GetParam().expectedPixelSize != 0) {
        EXPECT_EQ(fitted.pixelSize(), GetParam().expectedPixelSize);
    } else {
        EXPECT_GT(fitted.pixelSize(), 16);
        EXPECT_LT(fitted.pixelSize(), 36);
        EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(label.text()), label.width());
    }
    // Fitting changes only the size, never the family or the weight.
    EXPECT_EQ(fitted.family(), label.font().family());
    EXPECT_EQ(fitted.weight(), label.font().weight());
}

INSTANTIATE_TEST_SUITE_P(Widths, VOVLabelFitTest,
                         ::testing::Values(FitCase{"RoomEnough", 1.5, 36}, FitCase{"SomewhatNarrow", 0.7, 0},
                                           FitCase{"FarTooNarrow", 0.1, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VOVLabelTest, ShrinkingLabelAsksForLessWidthThanItsText)
{
    label.setFont(brandFont({36, FontWeight::regular}));
    label.setText(QStringLiteral("Maximiliana"));
    const auto minimumAtFullSize = label.minimumSizeHint().width();

    label.setMinimumScaleFactor(0.5);

    // At half the font size the text is about half as wide, so below 0.6 of the full-size minimum
    // leaves room for rounding.
    EXPECT_LT(label.minimumSizeHint().width(), minimumAtFullSize * 0.6);
}

TEST_F(VOVLabelTest, WrappingLabelNeverShrinks)
{
    label.setFont(brandFont({36, FontWeight::regular}));
    label.setText(QStringLiteral("Maximiliana Maximiliana"));
    label.setWordWrap(true);
    label.setMinimumScaleFactor(0.5);
    // Forty pixels is far narrower than either word at 36 pixels, yet word wrap keeps the full
    // size.
    label.resize(40, 200);

    EXPECT_EQ(label.fittedFont().pixelSize(), 36);
}

} // namespace
} // namespace zeruv
