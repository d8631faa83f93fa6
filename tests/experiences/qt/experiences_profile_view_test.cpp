/*
 * Tests ExperiencesProfileView, the Qt widget that shows a header with a series title, an episode
 * number and page dots above a horizontally paged row of episode cards. Most tests build the view
 * through the fixture's make. make constructs it from EpisodePages of a fixture series, sizes it
 * to its own height for the width and flushes posted events so layout has run. Checks cover texts,
 * geometry and theme colours, right-to-left layout, accessibility, fonts below the compact width,
 * settling on pages by wheel and scroller, a page past the end, and pictures delivered through the
 * controlled image service and then the manual main queue.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QCoreApplication>
#include <QScrollBar>
#include <QScroller>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "audio/anthem/qt/support/controlled_image_service.h"
#include "experiences/qt/experiences_profile_view.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/image/image_load_error.h"
#include "support/episode_fixtures.h"
#include "views/qt/qt_color.h"
#include "views/qt/support/accessible_reading.h"

namespace zeruv {
namespace {

using testing::AccessibleReading;
using testing::readingOf;

// Each slot has a distinct colour, so each check can tell which slot a widget took its colour
// from.
const ExperiencesTheme theme{
    .title = Color::fromRgb(0x112233),
    .episodeNumber = Color::fromRgb(0x445566),
    .pageIndicator = Color::fromRgb(0xAABBCC),
    .currentPageIndicator = Color::fromRgb(0xDD0044),
};

// Reads the colour a label draws its text in from the foreground role of its palette.
QColor textColor(const QLabel& label)
{
    return label.palette().color(label.foregroundRole());
}

class ExperiencesProfileViewTest : public ::testing::Test {
protected:
    // The 375 default is the width the font test treats as full size; 374 is already compact.
    // Assigning view destroys any view made earlier in the same test.
    ExperiencesProfileView& make(Series series, int width = 375)
    {
        view =
            std::make_unique<ExperiencesProfileView>(queue, images, EpisodePages(std::move(series), localizer), theme);
        view->resize(width, view->heightForWidth(width));
        view->show();
        // Runs the queued show and layout events so that geometry is final before any check.
        QCoreApplication::sendPostedEvents();
        return *view;
    }

    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<testing::ControlledImageService> images = std::make_shared<testing::ControlledImageService>();
    const std::shared_ptr<const Localizer> localizer = testing::englishLocalizer();
    std::unique_ptr<ExperiencesProfileView> view;
};

TEST_F(ExperiencesProfileViewTest, HeaderShowsTheTitleTheFirstEpisodesNumberAndDotsOnlyForSeveralEpisodes)
{
    const struct {
        std::size_t episodes;
        std::optional<std::string> title;
        QString shownTitle;
        bool showsDots;
    } cases[] = {{1, "Solo", QStringLiteral("Solo"), false}, {3, std::nullopt, QString(), true}};
    for (const auto& c : cases) {
        auto& shown = make(testing::series(c.episodes, c.title));

        EXPECT_EQ(shown.titleLabel().text(), c.shownTitle);
        EXPECT_EQ(shown.episodeNumberLabel().text(), QStringLiteral("EP/4"));
        EXPECT_EQ(shown.pageControl().isHidden(), !c.showsDots);
        EXPECT_EQ(shown.pageControl().numberOfPages(), c.episodes);
        EXPECT_EQ(shown.pageControl().currentPage(), 0u);
        EXPECT_EQ(shown.episodeCards().size(), c.episodes);
        EXPECT_EQ(shown.episodeCards().front()->title(), QStringLiteral("Chapter 4"));
    }
}

TEST_F(ExperiencesProfileViewTest, LaysTheHeaderOutInTheThemesColoursOverTheTallestCard)
{
    auto& shown = make(testing::series(3));

    const auto& header = shown.headerView();
    const auto title = shown.titleLabel().geometry();
    const auto numberView = shown.episodeNumberLabel().parentWidget()->geometry();
    const auto number = shown.episodeNumberLabel().geometry();
    const auto dots = shown.pageControl().geometry();
    // QRect::right() is left + width - 1, hence the + 1. A title ending at x 99 puts the number
    // view at 100 + headerSpacing.
    EXPECT_EQ(numberView.left(), title.right() + 1 + ExperiencesProfileView::headerSpacing);
    EXPECT_EQ(dots.left(), numberView.right() + 1 + ExperiencesProfileView::headerSpacing);
    EXPECT_EQ(dots.right() + 1, header.width());
    // Allows one pixel for rounding when centring the dots on the title.
    EXPECT_LE(std::abs(dots.center().y() - title.center().y()), 1);
    EXPECT_EQ(number.left(), ExperiencesProfileView::episodeNumberInset);
    // The number keeps episodeNumberInset on both sides inside its parent view and sits on that
    // view's bottom edge.
    EXPECT_EQ(numberView.width() - 1 - number.right(), ExperiencesProfileView::episodeNumberInset);
    EXPECT_EQ(number.bottom(), numberView.height() - 1);

    EXPECT_EQ(textColor(shown.titleLabel()), toQColor(theme.title));
    EXPECT_EQ(textColor(shown.episodeNumberLabel()), toQColor(theme.episodeNumber));
    EXPECT_EQ(shown.pageControl().pageIndicatorColor(), theme.pageIndicator);
    EXPECT_EQ(shown.pageControl().currentPageIndicatorColor(), theme.currentPageIndicator);

    const int cardHeight = shown.episodeCards().front()->sizeHint().height();
    // The list is as tall as the first card's size hint, and each card spans one 375-wide page, so
    // the second card starts at x 375.
    EXPECT_EQ(shown.episodeList().geometry(), QRect(0, header.height(), 375, cardHeight));
    EXPECT_EQ(shown.height(), header.height() + cardHeight);
    EXPECT_EQ(shown.episodeCards()[1]->geometry(), QRect(375, 0, 375, cardHeight));
}

TEST_F(ExperiencesProfileViewTest, RightToLeftTheHeaderAndTheEpisodesRunFromTheRight)
{
    view = std::make_unique<ExperiencesProfileView>(queue, images, EpisodePages(testing::series(3), localizer), theme);
    // The direction is set before sizing and showing so the first layout is already right-to-left,
    // which is why make is not used here.
    view->setLayoutDirection(Qt::RightToLeft);
    view->resize(375, view->heightForWidth(375));
    view->show();
    QCoreApplication::sendPostedEvents();
    const auto& cards = view->episodeCards();

    EXPECT_EQ(view->titleLabel().geometry().right() + 1, view->headerView().width());
    EXPECT_EQ(view->pageControl().geometry().left(), 0);
    // The first card sits at the viewport's origin, and the second card ends where the first
    // begins, to its left.
    EXPECT_EQ(cards.front()->mapTo(view->episodeList().viewport(), QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(cards[1]->geometry().right() + 1, cards.front()->geometry().left());

    // The first card's title, above its picture, on black: ink only on its right side.
    auto& card = *cards.front();
    QImage drawn(card.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::black);
    card.render(&drawn, {}, {}, QWidget::DrawChildren);
    // Rows above the gap and the picture hold only the title, so ink found there is the title's.
    const int pictureTop = card.height() - EpisodeCardView::pictureHeight - EpisodeCardView::titleToPicture;
    int leftmostInk = card.width();
    for (int y = 0; y < pictureTop; ++y) {
        for (int x = 0; x < card.width(); ++x) {
            if (drawn.pixelColor(x, y) != QColor(Qt::black)) leftmostInk = std::min(leftmostInk, x);
        }
    }
    // Leftmost ink past half the width shows the title is drawn against the right edge.
    EXPECT_GT(leftmostInk, card.width() / 2);
}

TEST_F(ExperiencesProfileViewTest, AssistiveToolsReadEachEpisodeByItsTitle)
{
    auto& shown = make(testing::series(2));

    EXPECT_EQ(readingOf(shown.episodeCards()[0]),
              (AccessibleReading{QAccessible::StaticText, QStringLiteral("Chapter 4")}));
    EXPECT_EQ(readingOf(shown.episodeCards()[1]),
              (AccessibleReading{QAccessible::StaticText, QStringLiteral("Chapter 5")}));
}

TEST_F(ExperiencesProfileViewTest, TextsAreSmallerBelowTheCompactWidth)
{
    const struct {
        int width;
        int titleSize;
        int numberSize;
    } cases[] = {{375, 20, 13}, {374, 16, 11}, {320, 16, 11}};
    for (const auto& c : cases) {
        auto& shown = make(testing::series(2), c.width);

        EXPECT_EQ(shown.titleLabel().font().pixelSize(), c.titleSize) << c.width;
        EXPECT_TRUE(shown.titleLabel().font().bold()) << c.width;
        EXPECT_EQ(shown.episodeNumberLabel().font().pixelSize(), c.numberSize) << c.width;
        // Either a fixed-pitch font or a monospace style hint is accepted for the number.
        EXPECT_TRUE(shown.episodeNumberLabel().font().fixedPitch() ||
                    shown.episodeNumberLabel().font().styleHint() == QFont::Monospace)
            << c.width;
        EXPECT_EQ(shown.episodeNumberLabel().font().letterSpacing(), 2) << c.width;
        EXPECT_EQ(shown.height(), shown.headerView().height() + shown.episodeList().height()) << c.width;
    }
}

TEST_F(ExperiencesProfileViewTest, SettlingOnAPageMovesTheDotsAndTheNumberAlong)
{
    auto& shown = make(testing::series(3));
    auto& list = shown.episodeList();

    // One notch with a horizontal angle delta of -120 moves one page forward, from EP/4 to EP/5
    // and from dot 0 to dot 1.
    QWheelEvent notch(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(-120, 0), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list.viewport(), &notch);
    EXPECT_EQ(shown.episodeNumberLabel().text(), QStringLiteral("EP/5"));
    EXPECT_EQ(shown.pageControl().currentPage(), 1u);

    // The scroller animates to page 2 at x 750 over 50 ms. qWaitFor keeps the event loop running
    // until the number reads EP/6.
    QScroller::scroller(list.viewport())->scrollTo(QPointF(2 * 375, 0), 50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.episodeNumberLabel().text() == QStringLiteral("EP/6"); }));
    EXPECT_EQ(shown.pageControl().currentPage(), 2u);
    EXPECT_EQ(list.horizontalScrollBar()->value(), 2 * 375);
}

TEST_F(ExperiencesProfileViewTest, APagePastTheLastEpisodeLeavesTheNumberAndIsLoggedOnce)
{
    auto& shown = make(testing::series(3));
    const LogCapture log;

    // Page 3 is past the last index, 2, of three episodes.
    shown.didSettleOnPage(3);

    EXPECT_EQ(shown.episodeNumberLabel().text(), QStringLiteral("EP/4"));
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries().front().properties, (LogProperties{{"pageNumber", "3"}}));
}

TEST_F(ExperiencesProfileViewTest, CardsShowTheirPicturesFromAnyThreadOrAPlaceholder)
{
    auto series = testing::series(3);
    // Without an image URL, the third card has nothing to request and keeps its placeholder.
    series.episodes[2].imageUrl.reset();
    auto& shown = make(series);
    const LogCapture log;

    // Delivered on another thread, the pictures are not applied until the main queue is drained,
    // so the first card is still empty right after join.
    std::thread([&] {
        images->deliver(testing::episodePictureURL(4), testing::episodePicture());
        images->deliver(testing::episodePictureURL(5),
                        std::unexpected(Error(ImageLoadError{ImageLoadError::Kind::notFound, "gone"})));
    }).join();
    EXPECT_TRUE(shown.episodeCards()[0]->picture().isNull());
    queue->drain();

    EXPECT_EQ(shown.episodeCards()[0]->picture().size(), QSize(160, 120));
    EXPECT_TRUE(shown.episodeCards()[1]->picture().isNull());
    EXPECT_TRUE(shown.episodeCards()[2]->picture().isNull());
    // The not-found failure and the missing URL together give a single log entry.
    EXPECT_EQ(log.entries().size(), 1u);
}

} // namespace
} // namespace zeruv
