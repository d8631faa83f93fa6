/*
 * Tests the Qt view controller of the whisper card. Its card widget moves between hidden, fading
 * in and shown, and it tells the note it is shown, and accepts input, only once fully shown.
 * `appear(true)` runs a 200 ms opacity fade, while `appear(false)` shows the card at once. The
 * tests also cover the note's text and media, right-to-left layout, media that cannot be had, an
 * absent note and a golden rendering. The last test goes through a whole card built with the real
 * Qt view factory.
 */
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include <QAccessible>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "adapters/qt/qt_main_queue.h"
#include "audio/anthem/qt/support/controlled_image_service.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/image/image_load_error.h"
#include "sections/whisper/profile_whisper_builder_imp.h"
#include "sections/whisper/profile_whisper_plugin_component.h"
#include "sections/whisper/qt/profile_whisper_qt_view_factory.h"
#include "sections/whisper/qt/profile_whisper_view_controller.h"
#include "sections/whisper/support/recording_whisper_info_view_model.h"
#include "sections/whisper/support/whisper_card_dependency.h"
#include "views/qt/support/accessible_reading.h"
#include "views/qt/support/encoded_png.h"
#include "views/qt/support/golden_images.h"

// Readable test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zeruv {
namespace {

using namespace zeruv::testing;

// A solid colour compared exactly against the media's centre pixel.
const QColor teal(0x1F, 0x9E, 0x89);
// The note's media url, which every delivery in these tests answers.
const Url photoUrl = *Url::parse("https://media.example.com/whisper/dog.png");

QImage filled(const QColor& color)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A sunny landscape, wider than high, so that covering the square shows its middle: the sun.
QImage meadow()
{
    // Cropping this 120 by 80 image to a square keeps columns 20 to 100, which contain the whole
    // sun (columns 46 to 74) above the grass band that starts at row 50.
    QImage image(120, 80, QImage::Format_ARGB32);
    image.fill(QColor(0x8E, 0xCA, 0xE6));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(0, 50, 120, 30), QColor(0x6A, 0xB0, 0x4C));
    painter.setBrush(QColor(0xFF, 0xC8, 0x3D));
    painter.drawEllipse(QPointF(60, 32), 14, 14);
    return image;
}

// The view is shown when the fixture is made, so states depend only on `appear` and later hide or
// show calls.
class ProfileWhisperViewControllerTest : public ::testing::Test {
protected:
    ProfileWhisperViewControllerTest() { controller->view().show(); }

    // Static so that tests building their own controllers can use the same lookup by object name.
    static WhisperInfoView& cardOf(ProfileWhisperViewController& controller)
    {
        auto* view = controller.view().findChild<WhisperInfoView*>(QStringLiteral("whisperInfoView"));
        EXPECT_NE(view, nullptr);
        return *view;
    }
    WhisperInfoView& card() const { return cardOf(*controller); }
    // The opacity animation the card owns, found by its object name.
    QPropertyAnimation& fade() const
    {
        auto* animation = card().findChild<QPropertyAnimation*>(QStringLiteral("fade"));
        EXPECT_NE(animation, nullptr);
        return *animation;
    }
    // Ends the fade in progress, as its last frame would, without waiting for the clock.
    void finishTheFade() const
    {
        // Returns early when no fade is running, so a step can call it harmlessly. Setting the
        // time to the total duration makes Qt stop the animation and emit `finished`
        // synchronously, exactly once.
        if (fade().state() != QAbstractAnimation::Running) return;
        QSignalSpy finished(&fade(), &QAbstractAnimation::finished);
        fade().setCurrentTime(fade().totalDuration());
        ASSERT_EQ(finished.count(), 1);
    }
    // Input counts as accepted only when mouse events are not passed through and touch events are
    // accepted.
    bool acceptsInput() const
    {
        return !card().testAttribute(Qt::WA_TransparentForMouseEvents) &&
               card().testAttribute(Qt::WA_AcceptTouchEvents);
    }

    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<ControlledImageService> images = std::make_shared<ControlledImageService>();
    const std::shared_ptr<RecordingWhisperInfoViewModel> note = std::make_shared<RecordingWhisperInfoViewModel>(
        "Your dog looks exactly like mine! Walk them together?", photoUrl);
    const std::shared_ptr<ProfileWhisperViewController> controller =
        std::make_shared<ProfileWhisperViewController>(queue, images, note);
};

TEST_F(ProfileWhisperViewControllerTest, TellsTheNoteItIsShownOnlyWhileTheCardIsFullyShown)
{
    struct Step {
        const char* name;
        std::function<void()> act;
        WhisperInfoView::State state;
        bool isShown; // what the note hears
    };
    // The state after `appear(true)` is fading in, and the note hears false. Finishing the fade
    // gives shown, and the note hears true. Hiding the screen gives hidden and false, and showing
    // it again gives shown and true. Input is accepted exactly when the note last heard true.
    const std::vector<Step> steps = {
        {"inserted animated: fading in", [&] { controller->appear(true); }, WhisperInfoView::State::fadingIn, false},
        {"faded in", [&] { finishTheFade(); }, WhisperInfoView::State::shown, true},
        {"the screen goes off screen", [&] { controller->view().hide(); }, WhisperInfoView::State::hidden, false},
        {"the screen comes back", [&] { controller->view().show(); }, WhisperInfoView::State::shown, true},
    };
    for (const auto& step : steps) {
        // Clearing before each step checks only what that step reported, and each step must report
        // something.
        note->shownChanges.clear();

        step.act();

        EXPECT_EQ(card().state(), step.state) << step.name;
        ASSERT_FALSE(note->shownChanges.empty()) << step.name;
        EXPECT_EQ(note->shownChanges.back(), step.isShown) << step.name;
        EXPECT_EQ(acceptsInput(), step.isShown) << step.name;
    }
}

// Showing alone does not reveal the card: until `appear` is called it stays hidden, ignores input
// and tells the note nothing.
TEST_F(ProfileWhisperViewControllerTest, StaysHiddenWithoutInputAndTellsTheNoteNothingUntilPutOnScreen)
{
    controller->view().hide();
    controller->view().show();

    EXPECT_EQ(card().state(), WhisperInfoView::State::hidden);
    EXPECT_FALSE(acceptsInput());
    EXPECT_TRUE(note->shownChanges.empty());
}

// The note hears false twice: once when the fade starts and once when the card is hidden mid-fade.
TEST_F(ProfileWhisperViewControllerTest, GoingOffScreenInTheMiddleOfTheFadeStopsIt)
{
    controller->appear(true);
    controller->view().hide();

    EXPECT_EQ(card().state(), WhisperInfoView::State::hidden);
    EXPECT_EQ(fade().state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(note->shownChanges, (std::vector<bool>{false, false}));
}

// The opacity effect starts at 0, and the fade takes it to 1 over 200 ms. The note hears false at
// the start and true at the end.
TEST_F(ProfileWhisperViewControllerTest, FadesInToFullOpacity)
{
    auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(card().graphicsEffect());
    ASSERT_NE(opacity, nullptr);
    EXPECT_EQ(opacity->opacity(), 0);

    controller->appear(true);
    EXPECT_EQ(fade().duration(), 200);
    finishTheFade();

    EXPECT_EQ(opacity->opacity(), 1);
    EXPECT_EQ(note->shownChanges, (std::vector<bool>{false, true}));
}

TEST_F(ProfileWhisperViewControllerTest, ShowsTheNotesTextAndMedia)
{
    // `appear(false)` shows the card at once, without the fade.
    images->deliver(photoUrl, encodedPng(filled(teal)));
    controller->appear(false);

    EXPECT_EQ(card().text(), QString::fromStdString(note->text()));
    EXPECT_FALSE(card().media().isNull());
    auto* media = card().findChild<QLabel*>(QStringLiteral("media"));
    ASSERT_NE(media, nullptr);
    EXPECT_TRUE(media->isVisible());
    const auto drawn = media->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), teal);
}

TEST_F(ProfileWhisperViewControllerTest, RightToLeftTheMediaSitsOnTheRightAndTheNoteReadsAsText)
{
    controller->view().setLayoutDirection(Qt::RightToLeft);
    images->deliver(photoUrl, encodedPng(filled(teal)));
    controller->appear(false);
    // The view is sized to 340 wide at its height for that width, and `processEvents` lets the
    // layout place the labels before their geometry is read.
    controller->view().resize(340, controller->view().heightForWidth(340));
    QCoreApplication::processEvents();

    auto* media = card().findChild<QLabel*>(QStringLiteral("media"));
    auto* text = card().findChild<QLabel*>(QStringLiteral("text"));
    ASSERT_NE(media, nullptr);
    ASSERT_NE(text, nullptr);
    // `QRect::right()` is left + width - 1, hence the extra -1: the gap between the media and the
    // card's right edge must equal the text's distance from the left edge.
    EXPECT_EQ(card().width() - 1 - media->geometry().right(), text->geometry().left());
    EXPECT_LT(text->geometry().right(), media->geometry().left());
    EXPECT_EQ(readingOf(text), (AccessibleReading{QAccessible::StaticText, QString::fromStdString(note->text())}));
}

TEST_F(ProfileWhisperViewControllerTest, MediaThatCannotBeHadIsLoggedAndLeavesNoMediaView)
{
    const struct {
        const char* name;
        Result<EncodedImage> media;
    } cases[] = {
        {"could not be fetched", std::unexpected(Error(ImageLoadError{ImageLoadError::Kind::notFound, "404"}))},
        {"bytes that are no image", EncodedImage{std::byte{1}, std::byte{2}}},
    };
    for (const auto& c : cases) {
        // Each case builds a new controller, so no media from an earlier case is already loaded.
        const auto failing = std::make_shared<ProfileWhisperViewController>(queue, images, note);
        failing->view().show();
        // The capture begins after the controller is built and shown, so only logging caused by
        // the delivery counts.
        const LogCapture log;

        images->deliver(photoUrl, c.media);

        EXPECT_TRUE(cardOf(*failing).media().isNull()) << c.name;
        // The media label is hidden rather than left empty.
        EXPECT_FALSE(cardOf(*failing).findChild<QLabel*>(QStringLiteral("media"))->isVisible()) << c.name;
        EXPECT_FALSE(log.entries().empty()) << c.name;
    }
}

// With a null note, `appear(false)` still reaches the shown state, with no text and a hidden media
// label.
TEST_F(ProfileWhisperViewControllerTest, WithoutANoteTheCardIsEmpty)
{
    const auto empty = std::make_shared<ProfileWhisperViewController>(queue, images, nullptr);
    empty->view().show();

    empty->appear(false);

    EXPECT_EQ(cardOf(*empty).state(), WhisperInfoView::State::shown);
    EXPECT_TRUE(cardOf(*empty).text().isEmpty());
    EXPECT_TRUE(cardOf(*empty).media().isNull());
    EXPECT_FALSE(cardOf(*empty).findChild<QLabel*>(QStringLiteral("media"))->isVisible());
}

TEST_F(ProfileWhisperViewControllerTest, LooksAsRecorded)
{
    images->deliver(photoUrl, encodedPng(meadow()));
    controller->appear(false);

    // Rendered 375 wide at the height the view asks for at that width.
    const auto image = renderWidget(controller->view(), {375, controller->view().heightForWidth(375)});

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(image, "profile_whisper_view"));
}

// Goes through the real Qt view factory with the card opened from the likes list. `appear(false)`
// makes the note hear exactly one true. After the card ends and is released, posted events are run
// and the leak tracker must find nothing left.
TEST(ProfileWhisperCardViewTest, TheCardsQtViewTellsTheNoteAndIsFreedWithTheCard)
{
    const LeakTracker tracker;
    const auto note = std::make_shared<RecordingWhisperInfoViewModel>("Hi!");
    {
        const auto dependency = std::make_shared<WhisperCardDependency>(
            std::make_shared<ProfileWhisperQtViewFactory>(std::make_shared<QtMainQueue>()));
        ProfileWhisperBuilderImp builder(std::make_shared<ProfileWhisperPluginComponent>(
            dependency,
            std::make_shared<ProfileDetailConfigDataManagerImp>(openedFrom(ProfileDetailOpenFrom::likesYou))));
        // An empty weak listener: the card is built without anyone listening.
        const auto card = builder.build(std::weak_ptr<ProfileWhisperListener>(), note);
        auto* controller = dynamic_cast<ProfileWhisperViewController*>(card->viewControllable().get());
        ASSERT_NE(controller, nullptr);
        card->start();
        controller->view().show();

        controller->appear(false);

        EXPECT_EQ(note->shownChanges, std::vector<bool>{true});
        card->end();
    }
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
