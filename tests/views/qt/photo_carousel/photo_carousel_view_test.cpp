/*
 * Drives a real PhotoCarouselView with mouse, key and accessibility input, and judges what it
 * paints by rendering it and reading pixel colours. Each photo URL ends in an index into
 * photoColors, so RecordingImageService can answer any request with a plain image of that colour,
 * and a sampled pixel tells which photo is on screen. ManualMainQueue holds the carousel's
 * main-thread work and timed frames until the test drains or advances it, which steps nudges and
 * off-thread deliveries exactly. Mouse events carry a clock the test keeps by hand, so drag speeds
 * are exact.
 */
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/anthem/qt/support/controlled_image_service.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/image/image_load_error.h"
#include "views/qt/focus_ring.h"
#include "views/qt/page_control.h"
#include "views/qt/photo_carousel/photo_carousel_view.h"
#include "views/qt/qt_color.h"
#include "views/qt/support/encoded_png.h"
#include "views/qt/support/golden_images.h"

// Readable test failures.
inline void PrintTo(const QColor& color, std::ostream* out)
{
    *out << color.name(QColor::HexArgb).toStdString();
}

namespace zeruv {
namespace {

using namespace std::chrono_literals;
using namespace zeruv::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Direction = PhotoCarouselDirection;

// The lists in these tests have at most five photos, one colour each.
const QColor photoColors[] = {
    {0xE5, 0x39, 0x35}, {0x43, 0xA0, 0x47}, {0x1E, 0x88, 0xE5}, {0xFD, 0xD8, 0x35}, {0x8E, 0x24, 0xAA}};

QImage filled(const QColor& color, QSize size = {40, 60})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// The page colour as the carousel paints it into an image.
QColor placeholder()
{
    // Going through rgb() gives an opaque colour, which compares equal to a pixel read from the
    // rendering.
    return QColor(toQColor(PhotoCarouselView::placeholderColor).rgb());
}

// Answers when the test says, and keeps every URL it was asked for.
class RecordingImageService final : public ImageService {
public:
    AnyPublisher<Result<EncodedImage>> image(const Url& url) override
    {
        // Recorded before forwarding, so requested lists every fetch in order, even one never
        // answered.
        requested.push_back(url);
        return answers.image(url);
    }

    std::vector<Url> requested;
    ControlledImageService answers;
};

class PhotoCarouselViewTest : public ::testing::Test {
public:
    static constexpr QSize size{300, 400};
    // Above the gradient and below the page control, in the middle.
    static constexpr QPoint middle{150, 150};

    PhotoCarouselViewTest()
    {
        carousel.setOnDidViewPhoto([this](std::size_t index) { viewed.push_back(index); });
        carousel.setOnDidTapPastEnd([this](Direction direction) { pastTheEnd.push_back(direction); });
        carousel.resize(size);
        // Shown, with pending events processed, so the widget is laid out at its size before any
        // test acts.
        carousel.show();
        QApplication::processEvents();
    }

    // A list of `count` photos; photo i is plain in photoColors[i]. Lists of other names have
    // other URLs.
    static std::vector<Url> photos(std::size_t count, const std::string& list = "a")
    {
        std::vector<Url> urls;
        for (std::size_t index = 0; index < count; ++index) {
            // The URL ends in the index and ".png", which colorOf reads back.
            urls.push_back(*Url::parse("https://photos.example.com/" + list + "/" + std::to_string(index) + ".png"));
        }
        return urls;
    }
    static QColor colorOf(const Url& url)
    {
        const auto& text = url.text();
        // stoul stops at the first non-digit, so ".../a/2.png" reads as 2 and gives
        // photoColors[2].
        return photoColors[std::stoul(text.substr(text.rfind('/') + 1))];
    }

    // Answers every request made so far with its photo.
    void deliverRequested()
    {
        // The colour follows the index alone, so lists of other names get the same colours.
        for (const auto& url : images->requested) images->answers.deliver(url, encodedPng(filled(colorOf(url))));
    }
    void showPhotos(std::size_t count)
    {
        carousel.setPhotos(photos(count));
        deliverRequested();
    }
    void goForward(std::size_t pages)
    {
        // In a left-to-right layout the Right key steps forward; the neighbours it newly asks for
        // are answered afterwards.
        for (std::size_t page = 0; page < pages; ++page) QTest::keyClick(&carousel, Qt::Key_Right);
        deliverRequested();
    }

    QImage rendering() { return renderWidget(carousel, size, 1); }
    QColor shownAt(QPoint point = middle) { return rendering().pixelColor(point); }

    // At the 300-point width, x 50 lies in the left third, 150 in the middle and 250 in the right
    // third.
    void tap(int x) { QTest::mouseClick(&carousel, Qt::LeftButton, {}, QPoint(x, middle.y())); }
    // Presses at the first point, moves through the others and releases at the last; `interval`
    // milliseconds from one to the next.
    void drag(const std::vector<QPointF>& path, int interval)
    {
        send(QEvent::MouseButtonPress, path.front());
        for (auto point = path.begin() + 1; point + 1 != path.end(); ++point) {
            // Time moves on before each move and before the release. With four points at 500 ms,
            // the moves come at +500 and +1000 and the release at +1500, and the last stretch sets
            // the release speed.
            clock += interval;
            send(QEvent::MouseMove, *point);
        }
        clock += interval;
        send(QEvent::MouseButtonRelease, path.back());
    }
    // A left-button event at `clock`.
    void send(QEvent::Type type, QPointF at)
    {
        // A move names no button of its own, and a release no longer counts the released button as
        // held.
        const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, carousel.mapToGlobal(at), button, held, Qt::NoModifier);
        // The event takes the test's clock rather than real time, so each interval is exact.
        event.setTimestamp(clock);
        QApplication::sendEvent(&carousel, &event);
    }

    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<RecordingImageService> images = std::make_shared<RecordingImageService>();
    // Members are built in declaration order, so queue and images exist before the carousel takes
    // them.
    PhotoCarouselView carousel{queue, images};
    std::vector<std::size_t> viewed;
    std::vector<Direction> pastTheEnd;
    ulong clock = 1000;
};

// Each case starts on page 1 of 3; page is where act should leave the carousel.
struct TurnCase {
    const char* name;
    std::function<void(PhotoCarouselViewTest& test)> act;
    std::size_t page;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

class PhotoCarouselTurnTest : public PhotoCarouselViewTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(PhotoCarouselTurnTest, ShowsThePhotoOfThePageTurnedTo)
{
    showPhotos(3);
    goForward(1);
    // Set after the first turn, so both layouts start on page 1.
    carousel.setLayoutDirection(GetParam().direction);

    GetParam().act(*this);
    // Answers the fetches the turn caused, so the new page's photo can be sampled.
    deliverRequested();

    EXPECT_EQ(carousel.currentPage(), GetParam().page);
    EXPECT_EQ(shownAt(), photoColors[GetParam().page]);
    EXPECT_EQ(carousel.pageControl().currentPage(), GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhotoCarouselTurnTest,
    ::testing::Values(TurnCase{"TapOnTheRightThird", [](auto& test) { test.tap(250); }, 2},
                      TurnCase{"TapOnTheLeftThird", [](auto& test) { test.tap(50); }, 0},
                      TurnCase{"TapInTheMiddle", [](auto& test) { test.tap(150); }, 1},
                      TurnCase{"RightKey", [](auto& test) { QTest::keyClick(&test.carousel, Qt::Key_Right); }, 2},
                      TurnCase{"LeftKey", [](auto& test) { QTest::keyClick(&test.carousel, Qt::Key_Left); }, 0},
                      TurnCase{"OtherKey", [](auto& test) { QTest::keyClick(&test.carousel, Qt::Key_Down); }, 1},
                      TurnCase{"SwipeLeft",
                               [](auto& test) {
                                   // A slow drag of 100 points, a third of the width and beyond a
                                   // quarter, turns forward.
                                   test.drag({{250, 150}, {200, 150}, {150, 150}, {150, 150}}, 500);
                               },
                               2},
                      TurnCase{"SwipeRight",
                               [](auto& test) {
                                   test.drag({{50, 150}, {100, 150}, {150, 150}, {150, 150}}, 500);
                               },
                               0},
                      TurnCase{"ShortSlowDrag",
                               [](auto& test) {
                                   // A slow drag of 30 points falls short of a quarter, so the
                                   // page stays.
                                   test.drag({{250, 150}, {220, 150}, {220, 150}}, 500);
                               },
                               1},
                      TurnCase{"ShortFlickLeft",
                               [](auto& test) {
                                   // The last stretch covers 20 points in 20 ms, fast enough to
                                   // turn though the whole drag is short.
                                   test.drag({{200, 150}, {180, 150}, {160, 150}}, 20);
                               },
                               2},
                      TurnCase{"UpAndDownDrag",
                               [](auto& test) {
                                   // Mostly up and down, so no turn.
                                   test.drag({{250, 150}, {250, 250}, {150, 350}}, 20);
                               },
                               1},
                      // Right to left, the next photo lies to the left.
                      TurnCase{"RightToLeftTapOnTheLeftThird", [](auto& test) { test.tap(50); }, 2, Qt::RightToLeft},
                      TurnCase{"RightToLeftTapOnTheRightThird", [](auto& test) { test.tap(250); }, 0, Qt::RightToLeft},
                      TurnCase{"RightToLeftLeftKey", [](auto& test) { QTest::keyClick(&test.carousel, Qt::Key_Left); },
                               2, Qt::RightToLeft},
                      TurnCase{"RightToLeftRightKey",
                               [](auto& test) { QTest::keyClick(&test.carousel, Qt::Key_Right); }, 0, Qt::RightToLeft},
                      TurnCase{"RightToLeftSwipeRight",
                               [](auto& test) {
                                   test.drag({{50, 150}, {100, 150}, {150, 150}, {150, 150}}, 500);
                               },
                               2, Qt::RightToLeft},
                      TurnCase{"RightToLeftSwipeLeft",
                               [](auto& test) {
                                   test.drag({{250, 150}, {200, 150}, {150, 150}, {150, 150}}, 500);
                               },
                               0, Qt::RightToLeft},
                      TurnCase{"RightToLeftShortFlickRight",
                               [](auto& test) {
                                   // Right to left, a quick flick to the right brings in the next
                                   // photo.
                                   test.drag({{100, 150}, {120, 150}, {140, 150}}, 20);
                               },
                               2, Qt::RightToLeft}),
    [](const auto& info) { return std::string(info.param.name); });

// Right to left, the next photo lies to the left and comes in with a drag to the right.
TEST_F(PhotoCarouselViewTest, ThePhotosFollowASidewaysDragUntilItIsReleased)
{
    // After a 50-point drag, the first photo's edge sits at 250 left to right and at 50 right to
    // left, so first and next lie either side of it.
    const struct {
        Qt::LayoutDirection direction;
        QPointF from;
        QPointF to;
        // Either side of the first photo's edge, 50 points in, once dragged.
        QPoint first;
        QPoint next;
    } cases[] = {{Qt::LeftToRight, {250, 150}, {200, 150}, {240, 150}, {260, 150}},
                 {Qt::RightToLeft, {50, 150}, {100, 150}, {60, 150}, {40, 150}}};
    for (const auto& c : cases) {
        carousel.setLayoutDirection(c.direction);
        showPhotos(3);

        send(QEvent::MouseButtonPress, c.from);
        clock += 500;
        send(QEvent::MouseMove, c.to);

        const QImage dragged = rendering();
        EXPECT_EQ(dragged.pixelColor(c.first), photoColors[0]) << c.direction;
        EXPECT_EQ(dragged.pixelColor(c.next), photoColors[1]) << c.direction;
        clock += 500;
        send(QEvent::MouseButtonRelease, c.to);
        // 50 points in 500 ms is short of a quarter and slow, so on release the first photo slides
        // back over next.
        EXPECT_EQ(shownAt(c.next), photoColors[0]) << c.direction;
        // Emptying the list makes the next case's showPhotos a new list rather than the one
        // already shown.
        carousel.setPhotos({});
    }
}

TEST_F(PhotoCarouselViewTest, ReportsEachPhotoViewedOnceAsThePageChanges)
{
    showPhotos(3);
    EXPECT_THAT(viewed, ElementsAre(0));

    // Turns to 1, then 2. The second Right key hits the end and the middle tap does nothing; Left
    // goes back to 1 and the same list changes nothing. So the views are 0, 1, 2, 1.
    tap(250);
    QTest::keyClick(&carousel, Qt::Key_Right);
    QTest::keyClick(&carousel, Qt::Key_Right);
    tap(150);
    QTest::keyClick(&carousel, Qt::Key_Left);
    carousel.setPhotos(photos(3));

    EXPECT_THAT(viewed, ElementsAre(0, 1, 2, 1));
}

struct PastTheEndCase {
    const char* name;
    std::size_t count;
    std::size_t page;
    std::function<void(PhotoCarouselViewTest& test)> act;
    std::optional<Direction> reported;
};

class PhotoCarouselPastTheEndTest : public PhotoCarouselViewTest,
                                    public ::testing::WithParamInterface<PastTheEndCase> {};

TEST_P(PhotoCarouselPastTheEndTest, ReportsTheDirectionAndStaysOnThePage)
{
    showPhotos(GetParam().count);
    goForward(GetParam().page);
    // Only views caused by act should count.
    viewed.clear();

    GetParam().act(*this);

    if (GetParam().reported) {
        EXPECT_THAT(pastTheEnd, ElementsAre(*GetParam().reported));
    } else {
        EXPECT_THAT(pastTheEnd, IsEmpty());
    }
    EXPECT_THAT(viewed, IsEmpty());
    EXPECT_EQ(carousel.currentPage(), GetParam().page);
    // With no photos, no photo colour is there to compare.
    if (GetParam().count > 0) {
        EXPECT_EQ(shownAt(), photoColors[GetParam().page]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhotoCarouselPastTheEndTest,
    ::testing::Values(
        PastTheEndCase{"TapRightOnTheLast", 3, 2, [](auto& test) { test.tap(250); }, Direction::forward},
        PastTheEndCase{"RightKeyOnTheLast", 3, 2, [](auto& test) { QTest::keyClick(&test.carousel, Qt::Key_Right); },
                       Direction::forward},
        PastTheEndCase{"SwipeLeftOnTheLast", 3, 2,
                       [](auto& test) {
                           test.drag({{250, 150}, {200, 150}, {150, 150}, {150, 150}}, 500);
                       },
                       Direction::forward},
        PastTheEndCase{"TapLeftOnTheFirst", 3, 0, [](auto& test) { test.tap(50); }, Direction::backward},
        PastTheEndCase{"LeftKeyOnTheFirst", 3, 0, [](auto& test) { QTest::keyClick(&test.carousel, Qt::Key_Left); },
                       Direction::backward},
        PastTheEndCase{"FlickRightOnTheFirst", 3, 0,
                       [](auto& test) {
                           test.drag({{100, 150}, {120, 150}, {140, 150}}, 20);
                       },
                       Direction::backward},
        PastTheEndCase{"TapRightOnTheOnlyPhoto", 1, 0, [](auto& test) { test.tap(250); }, Direction::forward},
        PastTheEndCase{"TapLeftOnTheOnlyPhoto", 1, 0, [](auto& test) { test.tap(50); }, Direction::backward},
        PastTheEndCase{"TapWithoutPhotos", 0, 0, [](auto& test) { test.tap(250); }, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhotoCarouselViewTest, ANudgeBouncesThePhotosAndComesBackToRest)
{
    struct Case {
        Direction direction;
        // Where the uncovered edge shows the page colour at the height of the bounce, and where
        // the photo has moved to.
        QPoint uncovered;
        QPoint moved;
    };
    // Forward moves the photo left, baring page colour at the right edge while it still covers
    // 285; backward mirrors this.
    for (const auto& c :
         {Case{Direction::forward, {295, 150}, {285, 150}}, Case{Direction::backward, {5, 150}, {15, 150}}}) {
        showPhotos(1);
        int completions = 0;

        // The photo is still at rest the instant the nudge starts.
        carousel.nudge(c.direction, [&] { ++completions; });
        EXPECT_EQ(shownAt(c.uncovered), photoColors[0]);
        // Half the duration is the height of the bounce.
        queue->advance(PhotoCarouselNudge::duration / 2);

        EXPECT_EQ(shownAt(c.uncovered), placeholder());
        EXPECT_EQ(shownAt(c.moved), photoColors[0]);
        EXPECT_EQ(completions, 0);
        // The extra frame interval lets a frame at or after the end run, so the photo rests and
        // the completion fires.
        queue->advance(PhotoCarouselNudge::duration / 2 + PhotoCarouselView::nudgeFrameInterval);
        EXPECT_EQ(shownAt(c.uncovered), photoColors[0]);
        EXPECT_EQ(completions, 1);
        // More time brings no second completion.
        queue->advance(1s);
        EXPECT_EQ(completions, 1);
        carousel.setPhotos({});
    }
}

TEST_F(PhotoCarouselViewTest, ANudgeThatInterruptsAnotherCompletesBoth)
{
    showPhotos(1);
    std::vector<std::string> completed;
    carousel.nudge(Direction::forward, [&] { completed.push_back("first"); });
    queue->advance(PhotoCarouselNudge::duration / 2);

    // Starting a nudge mid-way completes the one it interrupts at once. The new one then runs its
    // own full course, so half a duration later the left edge is bare.
    carousel.nudge(Direction::backward, [&] { completed.push_back("second"); });
    EXPECT_THAT(completed, ElementsAre("first"));
    queue->advance(PhotoCarouselNudge::duration / 2);
    EXPECT_EQ(shownAt({5, 150}), placeholder());

    // A full duration more ends the second nudge and puts the photo back over the left edge.
    queue->advance(PhotoCarouselNudge::duration);
    EXPECT_THAT(completed, ElementsAre("first", "second"));
    EXPECT_EQ(shownAt({5, 150}), photoColors[0]);
}

TEST_F(PhotoCarouselViewTest, ReducingMotionANudgeMovesNothingAndCompletesAtOnce)
{
    showPhotos(1);
    carousel.setReducesMotion(true);
    int completions = 0;

    carousel.nudge(Direction::forward, [&] { ++completions; });

    // With motion reduced the completion runs inside nudge, and nothing moves half a duration
    // later.
    EXPECT_EQ(completions, 1);
    queue->advance(PhotoCarouselNudge::duration / 2);
    EXPECT_EQ(shownAt({295, 150}), photoColors[0]);
}

TEST_F(PhotoCarouselViewTest, APhotoFromAnotherThreadShowsOnceTheMainQueueRuns)
{
    carousel.setPhotos(photos(2));
    ASSERT_EQ(shownAt(), placeholder());

    // Delivered off the main thread, so the carousel's update waits in the queue and the page
    // keeps its placeholder until drain runs it.
    std::thread([&] { images->answers.deliver(photos(2)[0], encodedPng(filled(photoColors[3]))); }).join();
    EXPECT_EQ(shownAt(), placeholder());
    queue->drain();

    EXPECT_EQ(shownAt(), photoColors[3]);
}

TEST_F(PhotoCarouselViewTest, APhotoThatCannotBeHadLeavesThePageGreyAndIsLogged)
{
    struct Case {
        const char* name;
        Result<EncodedImage> result;
        const char* logged;
    };
    // A failed fetch and bytes that are no image each log one entry, with the photo's URL among
    // its properties.
    const Case cases[] = {
        {"not-found", std::unexpected(Error(ImageLoadError{ImageLoadError::Kind::notFound, "404"})),
         "Carousel photo could not be loaded"},
        {"no-image", EncodedImage{std::byte{1}, std::byte{2}}, "Carousel photo could not be decoded"},
    };
    for (const auto& c : cases) {
        const LogCapture capture;
        // Each case uses its own list name, so its URLs are new and the list is not one already
        // shown.
        carousel.setPhotos(photos(2, c.name));

        images->answers.deliver(photos(2, c.name)[0], c.result);

        EXPECT_EQ(shownAt(), placeholder()) << c.name;
        const auto entries = capture.entries();
        ASSERT_EQ(entries.size(), 1U) << c.name;
        EXPECT_EQ(entries[0].message, c.logged) << c.name;
        EXPECT_EQ(entries[0].level, 5) << c.name;
        EXPECT_THAT(entries[0].properties,
                    ::testing::Contains(std::pair<std::string, std::string>("url", photos(2, c.name)[0].text())))
            << c.name;
    }
}

TEST_F(PhotoCarouselViewTest, ANewListStartsAtItsFirstPhotoAndDropsThePhotosOfTheOldOne)
{
    showPhotos(3);
    goForward(2);
    const auto oldFirst = photos(3)[0];
    // On its way when the list changes.
    std::thread([&] { images->answers.deliver(oldFirst, encodedPng(filled(photoColors[4]))); }).join();

    carousel.setPhotos(photos(2, "b"));
    queue->drain();
    // A late main-thread answer for the old list must not paint either.
    images->answers.deliver(oldFirst, encodedPng(filled(photoColors[4])));

    EXPECT_EQ(carousel.currentPage(), 0U);
    // Pages 0, 1 and 2 of the old list, then 0 of the new one.
    EXPECT_THAT(viewed, ElementsAre(0, 1, 2, 0));
    EXPECT_EQ(carousel.pageControl().numberOfPages(), 2U);
    EXPECT_EQ(carousel.pageControl().currentPage(), 0U);
    // Neither old answer shows, and the new first photo is not yet answered.
    EXPECT_EQ(shownAt(), placeholder());
    deliverRequested();
    // b/0 has index 0, so it is painted in photoColors[0].
    EXPECT_EQ(shownAt(), photoColors[0]);
}

TEST_F(PhotoCarouselViewTest, TheListAlreadyShownFetchesNothingAgain)
{
    showPhotos(3);
    goForward(1);
    const auto requested = images->requested;

    // Setting the same list again keeps the page and asks for nothing.
    carousel.setPhotos(photos(3));

    EXPECT_EQ(images->requested, requested);
    EXPECT_EQ(carousel.currentPage(), 1U);
    EXPECT_EQ(shownAt(), photoColors[1]);
}

TEST_F(PhotoCarouselViewTest, FetchesOnlyThePhotosOfThePageShownAndItsNeighbours)
{
    const auto list = photos(5);

    carousel.setPhotos(list);
    // On page 0, only it and page 1 are asked for.
    EXPECT_THAT(images->requested, ElementsAre(list[0], list[1]));

    goForward(2);
    // Page 2 brings in its neighbour 3; 1 was already asked for.
    EXPECT_THAT(images->requested, ElementsAre(list[0], list[1], list[2], list[3]));

    QTest::keyClick(&carousel, Qt::Key_Left);
    goForward(3);
    // Back to 1 asks for nothing new, and forward to 4 asks only for 4, so each photo is fetched
    // once.
    EXPECT_THAT(images->requested, ElementsAre(list[0], list[1], list[2], list[3], list[4]));
}

TEST_F(PhotoCarouselViewTest, ShowsThePageControlForMoreThanOnePhoto)
{
    struct Case {
        std::size_t count;
        bool shown;
    };
    // The order 2, 0, 1, 5 makes the control appear and disappear in turn.
    for (const auto& c : {Case{2, true}, Case{0, false}, Case{1, false}, Case{5, true}}) {
        carousel.setPhotos(photos(c.count));

        EXPECT_EQ(carousel.pageControl().isVisible(), c.shown) << c.count;
        EXPECT_EQ(carousel.pageControl().numberOfPages(), c.count) << c.count;
    }
}

TEST_F(PhotoCarouselViewTest, TheGradientAndThePageControlFadeWithTheirAlpha)
{
    // Black behind the page control, white behind the gradient.
    QImage photo = filled(Qt::white, size);
    // The top half is black, the bottom half white.
    QPainter(&photo).fillRect(QRect(0, 0, size.width(), size.height() / 2), Qt::black);
    carousel.setPhotos(photos(2));
    images->answers.deliver(photos(2)[0], encodedPng(photo));
    const QPoint bottom(150, size.height() - 1);
    // One point above two thirds of the height, where the gradient has not begun.
    const QPoint aboveTheGradient(150, size.height() * 2 / 3 - 1);

    QImage drawn = rendering();
    // Three points into the first dot, which marks the current page left to right.
    const QPoint currentDot = carousel.pageControl().geometry().topLeft() + QPoint(3, 3);
    EXPECT_EQ(drawn.pixelColor(aboveTheGradient), QColor(Qt::white));
    // At the bottom the gradient darkens white to about 255 × (1 − gradientBottomAlpha), within 2
    // for rounding.
    EXPECT_NEAR(drawn.pixelColor(bottom).red(), 255 * (1 - PhotoCarouselView::gradientBottomAlpha), 2);
    EXPECT_EQ(drawn.pixelColor(currentDot), QColor(Qt::white));

    carousel.setGradientAlpha(0);
    carousel.setPageControlAlpha(0);

    drawn = rendering();
    // At alpha zero, neither the gradient nor the dot covers the photo: the bottom stays white and
    // the dot shows the black beneath.
    EXPECT_EQ(drawn.pixelColor(bottom), QColor(Qt::white));
    EXPECT_EQ(drawn.pixelColor(currentDot), QColor(Qt::black));
}

TEST_F(PhotoCarouselViewTest, ReadsAsThePhotoShownAndTakesKeyboardFocus)
{
    EXPECT_TRUE(carousel.focusPolicy() & Qt::TabFocus);
    carousel.setPhotos(photos(3));
    // The name is "photo n of count", counting from 1, and is empty without photos.
    EXPECT_EQ(carousel.accessibleName(), QStringLiteral("photo 1 of 3"));

    tap(250);
    EXPECT_EQ(carousel.accessibleName(), QStringLiteral("photo 2 of 3"));

    carousel.setPhotos({});
    EXPECT_EQ(carousel.accessibleName(), QString());
}

TEST_F(PhotoCarouselViewTest, AssistiveToolsSeeASliderOfThePhotosThatTheirActionsTurn)
{
    auto* seen = QAccessible::queryAccessibleInterface(&carousel);
    ASSERT_NE(seen, nullptr);
    auto* value = seen->valueInterface();
    auto* actions = seen->actionInterface();
    ASSERT_NE(value, nullptr);
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(seen->role(), QAccessible::Slider);
    // With no photos the slider's maximum is 0.
    EXPECT_EQ(value->maximumValue().toInt(), 0);
    // Afterwards the value runs from 1 to the count, and current page = value − 1.
    showPhotos(3);

    const struct {
        const char* name;
        std::function<void()> act;
        int value;
        std::vector<Direction> pastTheEnd;
    } steps[] = {
        {"as shown", [] {}, 1, {}},
        {"increased", [&] { actions->doAction(QAccessibleActionInterface::increaseAction()); }, 2, {}},
        {"set to the next photo", [&] { value->setCurrentValue(3); }, 3, {}},
        {"increased past the last",
         [&] { actions->doAction(QAccessibleActionInterface::increaseAction()); },
         3,
         {Direction::forward}},
        {"set two photos back", [&] { value->setCurrentValue(1); }, 3, {}},
        {"decreased", [&] { actions->doAction(QAccessibleActionInterface::decreaseAction()); }, 2, {}},
        {"turned by a tap", [&] { tap(50); }, 1, {}},
    };
    // pastTheEnd is cleared each step, so a report is charged to the step that made it.
    for (const auto& step : steps) {
        pastTheEnd.clear();
        step.act();

        const auto name = QStringLiteral("photo %1 of 3").arg(step.value);
        EXPECT_EQ(seen->text(QAccessible::Name), name) << step.name;
        EXPECT_EQ(seen->text(QAccessible::Value), name) << step.name;
        EXPECT_EQ(value->currentValue().toInt(), step.value) << step.name;
        EXPECT_EQ(value->minimumValue().toInt(), 1) << step.name;
        EXPECT_EQ(value->maximumValue().toInt(), 3) << step.name;
        EXPECT_EQ(carousel.currentPage(), static_cast<std::size_t>(step.value - 1)) << step.name;
        EXPECT_EQ(pastTheEnd, step.pastTheEnd) << step.name;
    }
}

TEST_F(PhotoCarouselViewTest, RightToLeftANudgeForwardUncoversTheLeftEdgeAndOneBackTheRightEdge)
{
    carousel.setLayoutDirection(Qt::RightToLeft);
    showPhotos(1);
    // Right to left mirrors the left-to-right case: forward bares the left edge and backward the
    // right.
    for (const auto& [direction, uncovered] :
         {std::pair{Direction::forward, QPoint(5, 150)}, std::pair{Direction::backward, QPoint(295, 150)}}) {
        carousel.nudge(direction);
        queue->advance(PhotoCarouselNudge::duration / 2);
        EXPECT_EQ(shownAt(uncovered), placeholder());
        // A further full duration ends each nudge before the next one starts.
        queue->advance(PhotoCarouselNudge::duration);
    }
}

TEST_F(PhotoCarouselViewTest, ThePageControlMarksTheFirstPhotoOnTheLeadingSide)
{
    showPhotos(3);
    auto& dots = carousel.pageControl();
    dots.setCurrentPageIndicatorColor(Color::fromRgb(0xFF0000));
    dots.setPageIndicatorColor(Color::fromRgb(0x0000FF));
    // Slot n starts n × (dotDiameter + dotSpacing) from the left; its centre is half a diameter
    // further on, in both x and y.
    const auto centreOfDot = [&](int slot) {
        return QPoint(slot * (PageControl::dotDiameter + PageControl::dotSpacing) + PageControl::dotDiameter / 2,
                      PageControl::dotDiameter / 2);
    };

    // Left to right, the current first page fills slot 0; right to left, it fills the last of
    // three slots.
    for (const auto& [direction, currentSlot, otherSlot] :
         {std::tuple{Qt::LeftToRight, 0, 2}, std::tuple{Qt::RightToLeft, 2, 0}}) {
        carousel.setLayoutDirection(direction);
        const QImage drawn = renderWidget(dots, dots.sizeHint(), 1);
        EXPECT_EQ(drawn.pixelColor(centreOfDot(currentSlot)), QColor(0xFF, 0, 0)) << direction;
        EXPECT_EQ(drawn.pixelColor(centreOfDot(otherSlot)), QColor(0, 0, 0xFF)) << direction;
    }
}

TEST_F(PhotoCarouselViewTest, ARingInsideItsEdgesShowsFocusTheKeyboardGave)
{
    // An active window is needed before the focus calls below take effect.
    QApplication::setActiveWindow(&carousel);
    showPhotos(1);
    // reach − gap − width/2 falls midway across the ring's stroke, inside the left edge.
    const QPoint onTheRing(static_cast<int>(FocusRing::reach - FocusRing::gap - FocusRing::width / 2), middle.y());

    carousel.setFocus(Qt::MouseFocusReason);
    // Focus from the mouse draws no ring.
    EXPECT_EQ(shownAt(onTheRing), photoColors[0]);
    carousel.clearFocus();

    carousel.setFocus(Qt::TabFocusReason);
    // Focus from the Tab key draws the ring.
    EXPECT_EQ(shownAt(onTheRing), toQColor(FocusRing::color));
}

// A lake under mountains at dusk, wider than high, so that covering the page shows its middle.
QImage lakeAtDusk()
{
    // 480 by 360 against a 375 by 500 carousel: covering the page crops the sides and keeps the
    // middle.
    QImage image(480, 360, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QLinearGradient sky(0, 0, 0, 220);
    sky.setColorAt(0, QColor(0x2B, 0x3A, 0x67));
    sky.setColorAt(1, QColor(0xF2, 0x9E, 0x6B));
    painter.fillRect(QRectF(0, 0, 480, 220), sky);
    painter.setBrush(QColor(0xFF, 0xD2, 0x7F));
    painter.drawEllipse(QPointF(262, 96), 26, 26);
    painter.setBrush(QColor(0x3C, 0x3F, 0x58));
    painter.drawPolygon(QPolygonF({QPointF(60, 220), QPointF(200, 90), QPointF(330, 220)}));
    painter.setBrush(QColor(0x4E, 0x4A, 0x6B));
    painter.drawPolygon(QPolygonF({QPointF(200, 220), QPointF(330, 120), QPointF(460, 220)}));
    painter.fillRect(QRectF(0, 220, 480, 140), QColor(0x3F, 0x6E, 0x9A));
    painter.fillRect(QRectF(250, 232, 24, 4), QColor(0xFF, 0xD2, 0x7F));
    painter.fillRect(QRectF(242, 244, 40, 4), QColor(0xFF, 0xD2, 0x7F));
    return image;
}

TEST(PhotoCarouselViewLookTest, LooksAsRecorded)
{
    // Without the recording wrapper; answers are delivered directly below.
    const auto queue = std::make_shared<ManualMainQueue>();
    const auto images = std::make_shared<ControlledImageService>();
    const auto urls = PhotoCarouselViewTest::photos(3, "look");
    PhotoCarouselView carousel(queue, images);
    carousel.resize(375, 500);
    carousel.show();
    carousel.setPhotos(urls);
    // Turned to the second page, so the lake fills the page, with both neighbours answered too.
    QTest::keyClick(&carousel, Qt::Key_Right);
    images->deliver(urls[0], encodedPng(filled(photoColors[0], {300, 400})));
    images->deliver(urls[1], encodedPng(lakeAtDusk()));
    images->deliver(urls[2], encodedPng(filled(photoColors[2], {300, 400})));

    const auto image = renderWidget(carousel, {375, 500});

    // Compared with the image recorded as "photo_carousel_view", found by way of the environment.
    EXPECT_TRUE(GoldenImages::fromEnvironment().check(image, "photo_carousel_view"));
}

} // namespace
} // namespace zeruv
