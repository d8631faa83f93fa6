/*
 * Widget tests of InstagramPhotoViewerViewController. Each test makes a controller with a manual
 * main queue, a controlled image service and a counting receiver, shows its widget, then checks
 * geometry, pixels, input, focus, accessibility and photo delivery. A photo delivered from another
 * thread reaches the view only when queue->drain runs the queued work, so a test can look before
 * and after. The last test instead wires the real Qt view factory through the builder on a Qt main
 * queue to check the whole path and that nothing leaks.
 */
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "adapters/qt/qt_main_queue.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/image/image_load_error.h"
#include "sections/instagram/instagram_photo_viewer_builder_imp.h"
#include "sections/instagram/qt/instagram_photo_viewer_qt_view_factory.h"
#include "sections/instagram/qt/instagram_photo_viewer_view_controller.h"
#include "sections/instagram/support/viewer_test_dependency.h"
#include "views/qt/image_view.h"
#include "views/qt/support/accessible_reading.h"
#include "views/qt/support/encoded_png.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

// Compared exactly against rendered pixels: red for the button, white for the background, lake for
// a delivered photo.
const QColor red(0xFF, 0x00, 0x00);
const QColor white(0xFF, 0xFF, 0xFF);
const QColor lake(0x17, 0x86, 0xFF);

// A solid image of one colour, so any pixel inside a drawn photo has a known value.
QImage filled(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A mountain over a lake under a sky, in flat colours, four by three.
QImage landscape()
{
    // Drawn with several shapes and antialiasing, so it is only compared against a recorded image,
    // never pixel by pixel.
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(QColor(0x8E, 0xCA, 0xE6));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x5B, 0x67, 0x70));
    painter.drawPolygon(QPolygonF({QPointF(40, 220), QPointF(200, 50), QPointF(360, 220)}));
    painter.setBrush(white);
    painter.drawPolygon(QPolygonF({QPointF(160, 92), QPointF(200, 50), QPointF(240, 92)}));
    painter.fillRect(0, 220, 400, 80, lake);
    return image;
}

class CountingReceiver final : public InstagramPhotoViewerReceiver {
public:
    void didTapDismiss() override { ++taps; }

    int taps = 0;
};

class InstagramPhotoViewerViewControllerTest : public ::testing::Test {
protected:
    // Replaces any earlier controller, so a loop can make a fresh one per case; the receiver is
    // attached after construction.
    void make(std::optional<Url> photoURL = std::nullopt)
    {
        controller = std::make_shared<InstagramPhotoViewerViewController>(queue, nullptr, images,
                                                                          InstagramPhotoViewerViewState{photoURL});
        controller->setReceiver(receiver);
    }

    // The default size is the one whose photo numbers are worked out below; processEvents lets the
    // show and layout finish before geometry is read.
    void show(QSize size = {375, 667})
    {
        auto& view = controller->view();
        view.resize(size);
        view.show();
        QCoreApplication::processEvents();
    }

    QPushButton& dismissButton()
    {
        // Found by object name, so renaming the button in the controller breaks these lookups.
        auto* button = controller->view().findChild<QPushButton*>(QStringLiteral("dismissButton"));
        EXPECT_NE(button, nullptr);
        return *button;
    }

    const QImage& photo()
    {
        auto* view = controller->view().findChild<ImageView*>(QStringLiteral("photoView"));
        EXPECT_NE(view, nullptr);
        // A null image means no photo has been shown yet.
        return view->image();
    }

    // What the view draws, one pixel per point.
    QImage rendering() { return renderWidget(controller->view(), controller->view().size(), 1); }

    const Url photoURL = *Url::parse("https://i.example.com/lake.jpg");
    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<ControlledImageService> images = std::make_shared<ControlledImageService>();
    const std::shared_ptr<CountingReceiver> receiver = std::make_shared<CountingReceiver>();
    std::shared_ptr<InstagramPhotoViewerViewController> controller;
};

TEST_F(InstagramPhotoViewerViewControllerTest, IsARedDismissButtonOfFixedSizeInTheMiddleOfWhite)
{
    const QSize windows[] = {{375, 667}, {1024, 768}, {320, 480}};
    for (const auto window : windows) {
        make();
        show(window);

        const QRect button = dismissButton().geometry();
        // The size stays 150 by 60 in every window. At 375 wide that leaves 225 spare points, so
        // the gaps are 112 and 113 and their difference is 1.
        EXPECT_EQ(button.size(), QSize(150, 60)) << window.width();
        // An odd spare point goes to either side.
        EXPECT_LE(std::abs(button.left() - (window.width() - 1 - button.right())), 1) << window.width();
        EXPECT_LE(std::abs(button.top() - (window.height() - 1 - button.bottom())), 1) << window.width();
        EXPECT_EQ(dismissButton().text(), QStringLiteral("Dismiss"));
        const QImage drawn = rendering();
        // Sampled two points in from opposite corners of the button, and near opposite corners of
        // the window.
        EXPECT_EQ(drawn.pixelColor(button.topLeft() + QPoint(2, 2)), red) << window.width();
        EXPECT_EQ(drawn.pixelColor(button.bottomRight() - QPoint(2, 2)), red) << window.width();
        EXPECT_EQ(drawn.pixelColor(2, 2), white) << window.width();
        EXPECT_EQ(drawn.pixelColor(window.width() - 3, window.height() - 3), white) << window.width();
    }
}

TEST_F(InstagramPhotoViewerViewControllerTest, AClickOnTheButtonOrEscTellsTheReceiverOnce)
{
    struct Case {
        const char* name;
        std::function<void(QWidget& view, QPushButton& button)> act;
        int taps;
    };
    // A click away from the button and a Return sent to the view itself must both do nothing.
    const Case cases[] = {
        {"a click on the button", [](QWidget&, QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }, 1},
        {"Esc", [](QWidget& view, QPushButton&) { QTest::keyClick(&view, Qt::Key_Escape); }, 1},
        {"a click beside the button",
         [](QWidget& view, QPushButton&) { QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(10, 10)); }, 0},
        {"another key", [](QWidget& view, QPushButton&) { QTest::keyClick(&view, Qt::Key_Return); }, 0},
    };
    for (const auto& c : cases) {
        // The receiver is shared across iterations, so its count is reset for each case.
        receiver->taps = 0;
        make();
        show();
        // Activates the window so that key events sent to the view are delivered.
        controller->view().activateWindow();

        c.act(controller->view(), dismissButton());

        EXPECT_EQ(receiver->taps, c.taps) << c.name;
    }
}

TEST_F(InstagramPhotoViewerViewControllerTest, TheButtonHasTheFocusOnceUpAndTheKeyboardPressesIt)
{
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        receiver->taps = 0;
        make();
        show();
        // The focus widget is only reported once the window is active; the button must then
        // already hold focus, with no click on it.
        QApplication::setActiveWindow(&controller->view());
        ASSERT_EQ(QApplication::focusWidget(), &dismissButton()) << key;

        // Return, Enter and Space on the focused button each count as one tap.
        QTest::keyClick(QApplication::focusWidget(), key);

        EXPECT_EQ(receiver->taps, 1) << key;
    }
}

TEST_F(InstagramPhotoViewerViewControllerTest, AWhiteFrameInTheButtonShowsTheKeyboardsFocusOnly)
{
    make();
    show();
    QApplication::setActiveWindow(&controller->view());
    // One point in from the left edge and 30 down, the middle of the button's 60-point height,
    // where a focus frame would show.
    const QPoint insideTheEdge = dismissButton().geometry().topLeft() + QPoint(1, 30);
    EXPECT_EQ(rendering().pixelColor(insideTheEdge), red);

    // Shift presses nothing, but it is keyboard input, so the frame appears without a tap.
    QTest::keyClick(&dismissButton(), Qt::Key_Shift);

    EXPECT_EQ(rendering().pixelColor(insideTheEdge), white);
}

TEST_F(InstagramPhotoViewerViewControllerTest, AssistiveToolsKnowThePhotoAndTheButton)
{
    make(photoURL);
    show();

    // Reads the view in order: the photo as a graphic, then the button.
    EXPECT_EQ(readThrough(controller->view()),
              (std::vector<AccessibleReading>{{QAccessible::Graphic, QStringLiteral("Instagram photo")},
                                              {QAccessible::PushButton, QStringLiteral("Dismiss")}}));
}

TEST_F(InstagramPhotoViewerViewControllerTest, APhotoFromAnotherThreadShowsFittedBehindTheButtonOnceUp)
{
    make(photoURL);
    show();

    // The thread is joined, so delivery is over before the check, yet the photo stays null until
    // the queue is drained on this thread.
    std::thread([&] { images->deliver(photoURL, encodedPng(filled({400, 200}, lake))); }).join();
    EXPECT_TRUE(photo().isNull());
    queue->drain();

    EXPECT_EQ(photo().size(), QSize(400, 200));
    // 400 by 200 fitted to 375 points across is 187.5 high, in the middle of 667.
    const QImage drawn = rendering();
    // The photo's band runs from (667 minus 187.5) over 2, 239.75, down to 427.25, so rows 245 and
    // 420 are lake and rows 235 and 432 are white.
    EXPECT_EQ(drawn.pixelColor(2, 245), lake);
    EXPECT_EQ(drawn.pixelColor(372, 420), lake);
    EXPECT_EQ(drawn.pixelColor(2, 235), white);
    EXPECT_EQ(drawn.pixelColor(2, 432), white);
    // The button is drawn over the photo.
    EXPECT_EQ(drawn.pixelColor(dismissButton().geometry().topLeft() + QPoint(2, 2)), red);
}

TEST_F(InstagramPhotoViewerViewControllerTest, APhotoThatCannotBeHadLeavesWhiteAndIsLogged)
{
    struct Case {
        const char* name;
        Result<EncodedImage> result;
        const char* logged;
    };
    // A load error and bytes that are no image log different messages; neither shows a photo.
    const Case cases[] = {
        {"not found", std::unexpected(Error(ImageLoadError{ImageLoadError::Kind::notFound, "404"})),
         "Instagram photo could not be loaded"},
        {"no image", EncodedImage{std::byte{1}, std::byte{2}}, "Instagram photo could not be decoded"},
    };
    for (const auto& c : cases) {
        const LogCapture capture;
        make(photoURL);
        show();

        images->deliver(photoURL, c.result);

        EXPECT_TRUE(photo().isNull()) << c.name;
        // The middle of the left edge stays white where a photo would be.
        EXPECT_EQ(rendering().pixelColor(2, 333), white) << c.name;
        const auto entries = capture.entries();
        ASSERT_EQ(entries.size(), 1U) << c.name;
        EXPECT_EQ(entries[0].message, c.logged) << c.name;
    }
}

TEST_F(InstagramPhotoViewerViewControllerTest, APhotoThatArrivesAfterTheViewerIsGoneIsDropped)
{
    make(photoURL);
    show();
    std::thread([&] { images->deliver(photoURL, encodedPng(filled({40, 20}, lake))); }).join();

    // The controller and its view go while the delivered photo is still waiting in the queue.
    controller.reset();

    // The queued photo must find no view to touch; the sanitizer build would see it if it did.
    queue->drain();
}

TEST_F(InstagramPhotoViewerViewControllerTest, LooksAsRecorded)
{
    make(photoURL);
    show();
    images->deliver(photoURL, encodedPng(landscape()));

    // Rendered at the default scale for the recorded comparison.
    const auto image = renderWidget(controller->view(), {375, 667});

    // Compares against the recorded image named "instagram_photo_viewer", found through the
    // environment.
    EXPECT_TRUE(GoldenImages::fromEnvironment().check(image, "instagram_photo_viewer"));
}

TEST(InstagramPhotoViewerQtViewTest, TheBuiltViewerShowsItsPhotoTellsTheListenerOfAClickAndGoesWithItsFlow)
{
    const LeakTracker tracker;
    const auto dependency = std::make_shared<ViewerTestDependency>(
        std::make_shared<InstagramPhotoViewerQtViewFactory>(std::make_shared<QtMainQueue>()));
    const auto listener = std::make_shared<CountingViewerListener>();
    const auto url = *Url::parse("https://i.example.com/lake.jpg");
    InstagramPhotoViewerBuilderImp builder(dependency);
    {
        const auto flow = builder.build(listener, url);
        // Proves the real factory made the controller type the other tests exercise.
        auto* controller = dynamic_cast<InstagramPhotoViewerViewController*>(flow->viewControllable().get());
        ASSERT_NE(controller, nullptr);
        flow->start();
        controller->view().show();

        std::thread([&] { dependency->images->deliver(url, encodedPng(filled({40, 20}, lake))); }).join();
        // Lets the delivery posted to the Qt main queue reach the view.
        QCoreApplication::sendPostedEvents();
        const auto* photo = controller->view().findChild<ImageView*>(QStringLiteral("photoView"));
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(photo->image().size(), QSize(40, 20));

        QTest::mouseClick(controller->view().findChild<QPushButton*>(QStringLiteral("dismissButton")), Qt::LeftButton);
        // A real click travels from the button through the flow to the listener, once.
        EXPECT_EQ(listener->dismissTaps, 1);
        flow->end();
    }
    // Runs any work still posted after the flow is released, before live nodes are counted.
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
