/*
 * Checks that the Spotify view factory returns one controller serving as both view and
 * presentable, and that it draws a plain white area with no child widgets.
 */
#include <memory>

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "audio/spotify/qt/spotify_view_controller.h"
#include "audio/spotify/qt/spotify_view_controller_factory.h"
#include "foundations/streams/manual_main_queue.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

TEST(SpotifyViewControllerTest, IsAnEmptyWhiteView)
{
    const auto view = SpotifyViewControllerFactory(std::make_shared<ManualMainQueue>()).makeView();
    const auto controller = std::dynamic_pointer_cast<SpotifyViewController>(view.viewControllable);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(view.presentable, std::static_pointer_cast<SpotifyPresentable>(controller));

    // Converting to ARGB32 gives pixelColor a fixed format to compare; corners and centre of the
    // 100 by 40 render are sampled.
    const auto image = renderWidget(controller->view(), {100, 40}, 1).convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(controller->view().children().isEmpty());
    for (const auto& point : {QPoint(0, 0), QPoint(50, 20), QPoint(99, 39)}) {
        EXPECT_EQ(image.pixelColor(point), QColor(Qt::white));
    }
}

} // namespace
} // namespace zeruv
