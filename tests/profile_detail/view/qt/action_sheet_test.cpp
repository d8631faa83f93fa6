/*
 * Tests the Qt action sheet over a 375 by 667 window. It covers the button layout, the slide-in
 * driven by a ManualMainQueue, and running a tapped action only after the sheet has slid away. It
 * also covers the sheet then deleting itself and the reduced-motion path that skips the slide.
 * Time moves only when a test advances the queue, so slide() is what finishes an animation. Each
 * action appends its name to ran, which is how the tests see which action ran and when.
 */
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/streams/manual_main_queue.h"
#include "host/app_kit/vorrel.h"
#include "profile_detail/view/qt/action_sheet.h"
#include "profile_detail/view/qt/title_button.h"
#include "support/app_kit_doubles.h"

namespace zeruv {
namespace {

using testing::SwitchableMotionSettings;

class ActionSheetTest : public ::testing::Test {
protected:
    ActionSheetTest()
    {
        window.resize(375, 667);
        window.show();
        // Lets the shown window settle at its size before a sheet measures it.
        QApplication::processEvents();
    }

    ActionSheet& present()
    {
        // The inner lambda copies name, so each button's action records its own name.
        const auto record = [this](std::string name) { return [this, name] { ran.push_back(name); }; };
        return ActionSheet::present(window,
                                    {{"Share Profile", AlertActionStyle::destructive, record("share")},
                                     {"Report Ada", AlertActionStyle::destructive, record("report")},
                                     {"Cancel", AlertActionStyle::cancel, record("cancel")}},
                                    queue, motion);
    }
    void slide() { queue->advance(ActionSheet::slideDuration); }
    static QString titleOf(const TitleButton* button) { return button->text(); }

    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<SwitchableMotionSettings> motion = std::make_shared<SwitchableMotionSettings>();
    QWidget window;
    std::vector<std::string> ran;
};

TEST_F(ActionSheetTest, ListsTheActionsInOrderWithTheCancelActionOnACardOfItsOwnAtTheBottom)
{
    auto& sheet = present();
    slide();

    ASSERT_EQ(sheet.buttons().size(), 3U);
    EXPECT_THAT(sheet.buttons(), ::testing::ElementsAre(::testing::ResultOf(titleOf, QStringLiteral("Share Profile")),
                                                        ::testing::ResultOf(titleOf, QStringLiteral("Report Ada")),
                                                        ::testing::ResultOf(titleOf, QStringLiteral("Cancel"))));
    const auto* share = sheet.buttons()[0];
    const auto* report = sheet.buttons()[1];
    const auto* cancel = sheet.buttons()[2];
    EXPECT_EQ(share->titleColor(), Vorrel::red());
    EXPECT_EQ(report->titleColor(), Vorrel::red());
    EXPECT_EQ(cancel->titleColor(), Vorrel::textBase());
    EXPECT_TRUE(cancel->lines().front().font.bold());
    EXPECT_FALSE(share->lines().front().font.bold());

    EXPECT_EQ(sheet.geometry(), window.rect());
    // QRect::bottom() is top + height - 1, hence the + 1. The cancel card ends margin points above
    // the window's bottom edge.
    EXPECT_EQ(cancel->geometry().bottom() + 1, 667 - ActionSheet::margin);
    // A margin-wide gap puts cancel on its own card, while share and report touch.
    EXPECT_EQ(report->geometry().bottom() + 1 + ActionSheet::margin, cancel->geometry().top());
    EXPECT_EQ(share->geometry().bottom() + 1, report->geometry().top());
    EXPECT_EQ(share->width(), 375 - 2 * ActionSheet::margin);
    EXPECT_EQ(share->height(), ActionSheet::rowHeight);
}

TEST_F(ActionSheetTest, SlidesUpOverFramesOfTheMainQueue)
{
    auto& sheet = present();
    const auto* cancel = sheet.buttons().back();
    // Before any time passes, the sheet sits wholly below the window.
    EXPECT_GE(cancel->geometry().top(), 667);

    queue->advance(ActionSheet::slideDuration / 2);
    EXPECT_LT(cancel->geometry().top(), 667);
    // Halfway through, the cancel button is on screen but still lower than its resting place.
    EXPECT_GT(cancel->geometry().bottom() + 1, 667 - ActionSheet::margin);

    slide();
    EXPECT_EQ(cancel->geometry().bottom() + 1, 667 - ActionSheet::margin);
}

TEST_F(ActionSheetTest, ATappedActionRunsOnceTheSheetHasClosedAndTheSheetGoes)
{
    for (const std::size_t index : {0, 1, 2}) {
        ran.clear();
        QPointer<ActionSheet> sheet(&present());
        slide();

        QTest::mouseClick(sheet->buttons()[index], Qt::LeftButton);
        // A second tap while the sheet closes must not run another action, which would leave two
        // names in ran.
        QTest::mouseClick(sheet->buttons()[0], Qt::LeftButton);
        EXPECT_TRUE(ran.empty()) << index;
        slide();

        EXPECT_EQ(ran, (std::vector<std::string>{std::vector<std::string>{"share", "report", "cancel"}[index]}))
            << index;
        EXPECT_TRUE(sheet->isHidden()) << index;
        // Delivers the pending deferred delete, so the QPointer turning null shows that the sheet
        // deleted itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sheet.isNull()) << index;
    }
}

TEST_F(ActionSheetTest, ATapOnTheDimmedWindowCancels)
{
    auto& sheet = present();
    slide();

    // Taps the sheet itself near the top of the window rather than a button.
    QTest::mouseClick(&sheet, Qt::LeftButton, {}, {187, 100});
    slide();

    EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
}

TEST_F(ActionSheetTest, ReducingMotionItOpensAndClosesAtOnce)
{
    motion->reduces = true;

    auto& sheet = present();
    // With motion reduced, no queue advance is needed to reach the resting place or to run the
    // action after the tap.
    EXPECT_EQ(sheet.buttons().back()->geometry().bottom() + 1, 667 - ActionSheet::margin);
    QTest::mouseClick(sheet.buttons()[1], Qt::LeftButton);

    EXPECT_EQ(ran, std::vector<std::string>{"report"});
}

TEST_F(ActionSheetTest, FollowsTheWindowsSize)
{
    auto& sheet = present();
    slide();

    // No event processing follows, so the sheet is expected to track the resize at once.
    window.resize(320, 568);

    EXPECT_EQ(sheet.geometry(), QRect(0, 0, 320, 568));
    EXPECT_EQ(sheet.buttons().back()->geometry().bottom() + 1, 568 - ActionSheet::margin);
}

} // namespace
} // namespace zeruv
