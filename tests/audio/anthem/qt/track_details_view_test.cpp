/*
 * Tests the track details view on its own. A new view hides the full-track button and the service
 * mark, its parts sit in named rows, and the rows follow the chosen alignment. Taps reach a
 * receiver only while one is held, and setters change state without touching widget visibility.
 * withTexts and showPlayFullTrack stage the view by hand because no controller drives it here.
 */
#include <memory>
#include <string>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "audio/anthem/qt/music_service_icon.h"
#include "audio/anthem/qt/track_details_view.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/style/default_vov.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

// Counts button taps, so a test can compare the count after a known number of clicks.
class CountingReceiver final : public TrackDetailsReceiver {
public:
    void didTapPlayFullTrackButton() override { ++taps; }
    int taps = 0;
};

// Returns the same view so staging helpers can be chained, as in
// showPlayFullTrack(withTexts(view)).
TrackDetailsView& withTexts(TrackDetailsView& view)
{
    view.trackTitleLabel().setText(QStringLiteral("Dreams"));
    view.artistLabel().setText(QStringLiteral("Fleetwood Mac"));
    return view;
}

// Revealing the button takes three separate writes: the view's flag, the widget's hidden state,
// and its opacity. A layout pass follows. Each write is independent of the others, as
// WritesChangeOnlyWhatIsWritten shows.
void showPlayFullTrack(TrackDetailsView& view)
{
    view.setPlayFullTrackButtonVisible(true);
    view.playFullTrackButton().setHidden(false);
    view.setPlayFullTrackButtonAlpha(1);
    view.layoutIfNeeded();
}

class TrackDetailsViewTest : public ::testing::Test {
protected:
    std::shared_ptr<const VOV> vov = std::make_shared<DefaultVOV>();
    // The queue is never drained in these tests.
    TrackDetailsView view{std::make_shared<ManualMainQueue>(), TrackDetailsView::Alignment::leading, vov};
};

TEST_F(TrackDetailsViewTest, ANewViewShowsNeitherTheButtonNorTheMark)
{
    EXPECT_FALSE(view.isPlayFullTrackButtonVisible());
    EXPECT_TRUE(view.playFullTrackButton().isHidden());
    EXPECT_EQ(view.playFullTrackButtonAlpha(), 0);
    EXPECT_FALSE(view.serviceIconImage().has_value());
    EXPECT_TRUE(view.serviceIconView().isHidden());
}

TEST_F(TrackDetailsViewTest, HasTheIdentifiedPartsInTheirRows)
{
    // findChild finds parts by object name, so renaming them breaks lookups that use these names.
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("track_title_label")), &view.trackTitleLabel());
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("artist_label")), &view.artistLabel());
    EXPECT_EQ(view.findChild<QPushButton*>(QStringLiteral("play_full_track_button")), &view.playFullTrackButton());
    EXPECT_FALSE(view.trackTitleLabel().wordWrap());
    EXPECT_FALSE(view.artistLabel().wordWrap());

    const auto& button = view.playFullTrackButton();
    EXPECT_EQ(button.text(), QStringLiteral("Play Full Track"));
    EXPECT_EQ(button.font().pixelSize(), 12);
    EXPECT_EQ(button.palette().color(QPalette::ButtonText).name(), QStringLiteral("#30d667"));

    // The rows run title, artist row, button from top to bottom with equal spacing. The artist row
    // puts the icon before the name, 2 pixels apart.
    EXPECT_EQ(
        view.verticalStackView().arrangedSubviews(),
        (std::vector<QWidget*>{&view.trackTitleLabel(), &view.artistRowStackView(), &view.playFullTrackButton()}));
    EXPECT_EQ(view.verticalStackView().distribution(), StackView::Distribution::equalSpacing);
    EXPECT_EQ(view.artistRowStackView().arrangedSubviews(),
              (std::vector<QWidget*>{&view.serviceIconView(), &view.artistLabel()}));
    EXPECT_EQ(view.artistRowStackView().alignment(), StackView::Alignment::leading);
    EXPECT_EQ(view.artistRowStackView().spacing(), 2);
}

// name becomes the instance's suffix; rows is the alignment the vertical stack must take for the
// given view alignment.
struct AlignmentCase {
    const char* name;
    TrackDetailsView::Alignment alignment;
    StackView::Alignment rows;
};

class TrackDetailsAlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

// At 300 wide, leading puts the title and the button at x 0, and center puts their centres at 150
// within a pixel. In both cases the rows stay in order from top to bottom.
TEST_P(TrackDetailsAlignmentTest, PlacesTheRowsAcross)
{
    TrackDetailsView view(std::make_shared<ManualMainQueue>(), GetParam().alignment, std::make_shared<DefaultVOV>());
    showPlayFullTrack(withTexts(view));
    renderWidget(view, {300, 80});

    EXPECT_EQ(view.alignment(), GetParam().alignment);
    EXPECT_EQ(view.verticalStackView().alignment(), GetParam().rows);
    const auto& title = view.trackTitleLabel();
    const auto& button = view.playFullTrackButton();
    if (GetParam().alignment == TrackDetailsView::Alignment::leading) {
        EXPECT_EQ(title.geometry().left(), 0);
        EXPECT_EQ(button.geometry().left(), 0);
    } else {
        EXPECT_NEAR(title.geometry().center().x(), 150, 1);
        EXPECT_NEAR(button.geometry().center().x(), 150, 1);
    }
    EXPECT_LT(title.geometry().bottom(), view.artistRowStackView().geometry().top());
    EXPECT_LT(view.artistRowStackView().geometry().bottom(), button.geometry().top());
}

// The name generator turns each case into the instance names Leading and Center.
INSTANTIATE_TEST_SUITE_P(
    Alignments, TrackDetailsAlignmentTest,
    ::testing::Values(AlignmentCase{"Leading", TrackDetailsView::Alignment::leading, StackView::Alignment::leading},
                      AlignmentCase{"Center", TrackDetailsView::Alignment::center, StackView::Alignment::center}),
    [](const auto& info) { return std::string(info.param.name); });

// A click with no receiver is ignored, and a click with one raises the count to 1. Once the test
// drops its only strong reference the receiver is gone, so the view did not keep it alive, and the
// third click finds nothing to call.
TEST_F(TrackDetailsViewTest, TheButtonsTapReachesTheReceiverWhileItLives)
{
    showPlayFullTrack(view);
    QTest::mouseClick(&view.playFullTrackButton(), Qt::LeftButton);

    auto receiver = std::make_shared<CountingReceiver>();
    view.setReceiver(receiver);
    QTest::mouseClick(&view.playFullTrackButton(), Qt::LeftButton);
    EXPECT_EQ(receiver->taps, 1);

    const std::weak_ptr<CountingReceiver> released = receiver;
    receiver.reset();
    QTest::mouseClick(&view.playFullTrackButton(), Qt::LeftButton);
    EXPECT_EQ(released.lock(), nullptr);
}

// Setting the flag and the icon image leaves both widgets hidden; showing them is a separate
// write.
TEST_F(TrackDetailsViewTest, WritesChangeOnlyWhatIsWritten)
{
    view.setPlayFullTrackButtonVisible(true);
    view.setServiceIconImage(musicServiceIcon());
    EXPECT_TRUE(view.playFullTrackButton().isHidden());
    EXPECT_TRUE(view.serviceIconView().isHidden());
}

// The icon must be given both as the view's image and as the widget's pixmap, and then unhidden,
// because the setter alone does neither.
TEST_F(TrackDetailsViewTest, LooksAsRecorded)
{
    withTexts(view).setAutoFillBackground(true);
    view.setPalette(QPalette(Qt::white));
    view.trackTitleLabel().setTextColor(Color::fromRgb(0x667180));
    view.artistLabel().setTextColor(Color::fromRgb(0x667180));
    const auto icon = musicServiceIcon();
    view.setServiceIconImage(icon);
    view.serviceIconView().setPixmap(QPixmap::fromImage(icon));
    view.serviceIconView().setHidden(false);
    showPlayFullTrack(view);

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(renderWidget(view, {240, 70}), "track_details_view"));
}

} // namespace
} // namespace zeruv
