/*
 * Shows the profile detail screen with the whole application laid out right to left, and checks
 * where controls land by measuring from the screen's left edge. The fixture adds a tagline view
 * and a rewind/like button row before the two photos and the first state. The destructor puts the
 * application back to left to right. The tests cover the buttons over the photos, rows of children
 * and the mirrored arrow keys on the carousel.
 */
#include <memory>

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "profile_detail/view/qt/arrow_button.h"
#include "profile_detail/view/qt/prematch_ellipsis_button.h"
#include "profile_detail/view/qt/title_button.h"
#include "profile_detail/view/qt/widget_slot.h"
#include "support/button_row_controller.h"
#include "support/profile_detail_screen.h"
#include "views/qt/page_control.h"
#include "views/qt/support/recording_view_controller.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

const Url firstPhoto = *Url::parse("https://photos.example.com/ada/1.png");
const Url secondPhoto = *Url::parse("https://photos.example.com/ada/2.png");

// The screen as an application in Arabic shows it: the whole application right to left, put back
// as it was afterwards.
class ProfileDetailRightToLeftTest : public ::testing::Test {
protected:
    static constexpr int width = 375;

    ProfileDetailRightToLeftTest()
    {
        // Set application-wide before the screen is shown and laid out, so every widget of the
        // screen takes the right-to-left direction.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        screen.show({width, 812});
        screen.controller->insertTaglineView(tagline);
        screen.controller->addGamepadView(gamepad);
        screen.controller->setGamepadContainerHeight(60);
        screen.carousel->setPhotos({firstPhoto, secondPhoto});
        screen.states.send(ProfileDetailScreen::ada());
        QApplication::processEvents();
    }
    // The layout direction belongs to the application, not the fixture. Restoring it keeps later
    // tests in the same process left to right.
    ~ProfileDetailRightToLeftTest() override { QApplication::setLayoutDirection(Qt::LeftToRight); }

    // From the screen's left edge.
    int leftOf(const QWidget& widget) const { return widget.mapTo(&screen.controller->view(), QPoint(0, 0)).x(); }
    // A 343-wide button whose left is 16 gives 375 - 16 - 343 = 16, equal to its left, which is
    // how the centred and full-width checks below are made.
    int rightOf(const QWidget& widget) const { return width - leftOf(widget) - widget.width(); }

    ProfileDetailScreen screen;
    const std::shared_ptr<RecordingViewController> tagline = std::make_shared<RecordingViewController>();
    const std::shared_ptr<ButtonRowController> gamepad =
        std::make_shared<ButtonRowController>(QStringList{QStringLiteral("rewind"), QStringLiteral("like")});
};

TEST_F(ProfileDetailRightToLeftTest, TheButtonsOverThePhotosStandOnTheLeft)
{
    auto& content = screen.content();
    const auto& close = content.closeButton();
    const auto& moreOptions = content.moreOptionsButton();

    EXPECT_TRUE(content.isRightToLeft());
    // The close button is measured at its contents rect, not its frame, because its frame reaches
    // past the visible button.
    EXPECT_EQ(leftOf(close) + close.contentsRect().left(), ProfileDetailContentView::edgeInset);
    EXPECT_EQ(leftOf(moreOptions), ProfileDetailContentView::edgeInset);
    // The dots stand where the room after them is, with the tappable room before them on the right.
    EXPECT_EQ(moreOptions.iconRect().left(), 0);
    EXPECT_EQ(moreOptions.iconRect().right(), moreOptions.width() - PrematchEllipsisButton::iconInset - 1);
    EXPECT_EQ(leftOf(content.taglineSlot()), ProfileDetailContentView::edgeInset);
    // QRect::bottom() is top + height - 1, so the + 1 gives the first row below more options, and
    // the tagline starts taglineGap rows after that.
    EXPECT_EQ(content.taglineSlot().y(), moreOptions.geometry().bottom() + 1 + ProfileDetailContentView::taglineGap);
    // What spans the width or is centred stays where it was.
    EXPECT_EQ(leftOf(content.shareButton()), rightOf(content.shareButton()));
    EXPECT_EQ(leftOf(content.reportButton()), rightOf(content.reportButton()));
}

TEST_F(ProfileDetailRightToLeftTest, TheRowsOfChildrenRunFromTheRight)
{
    const auto* rewind = screen.controller->view().findChild<QWidget*>(QStringLiteral("rewind"));
    const auto* like = screen.controller->view().findChild<QWidget*>(QStringLiteral("like"));
    ASSERT_NE(rewind, nullptr);
    ASSERT_NE(like, nullptr);

    // rewind was added to the row before like, yet it stands further right, so the row runs from
    // the right.
    EXPECT_GT(leftOf(*rewind), leftOf(*like));
    EXPECT_TRUE(screen.carousel->isRightToLeft());
    EXPECT_TRUE(screen.carousel->pageControl().isRightToLeft());
}

// Mirrored keys: Left moves on to the second photo (index 1) and Right moves back to the first
// (index 0).
TEST_F(ProfileDetailRightToLeftTest, TheLeftKeyBringsTheNextPhotoInFromTheLeft)
{
    screen.receiver->calls.clear();

    QTest::keyClick(screen.carousel.get(), Qt::Key_Left);
    QTest::keyClick(screen.carousel.get(), Qt::Key_Right);

    EXPECT_EQ(screen.receiver->calls, (std::vector<std::string>{"photo 1", "photo 0"}));
}

} // namespace
} // namespace zeruv
