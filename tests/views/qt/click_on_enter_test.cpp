/*
 * Checks that clickOnEnter makes a push button emit clicked once for a single Return or Enter
 * press, as Space already does, while an auto-repeated press, other keys and a disabled button
 * give no click.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "views/qt/click_on_enter.h"

namespace zeruv {
namespace {

TEST(ClickOnEnterTest, EnterAndReturnClickOnceAsSpaceDoesAndOtherKeysDoNot)
{
    const struct {
        const char* name;
        Qt::Key key;
        bool autoRepeat;
        int clicks;
    } cases[] = {
        {"Return", Qt::Key_Return, false, 1}, {"Enter", Qt::Key_Enter, false, 1},
        {"Space", Qt::Key_Space, false, 1},   {"Return held down", Qt::Key_Return, true, 0},
        {"Escape", Qt::Key_Escape, false, 0}, {"A", Qt::Key_A, false, 0},
    };
    for (const auto& c : cases) {
        // A fresh button for each case, so click counts never carry over.
        QPushButton button;
        clickOnEnter(button);
        int clicks = 0;
        QObject::connect(&button, &QPushButton::clicked, &button, [&] { ++clicks; });

        if (c.autoRepeat) {
            // A lone press marked as auto-repeat, sent directly as a held key would send it, must
            // not click.
            QKeyEvent repeat(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(&button, &repeat);
        } else {
            // keyClick sends a press and a release, like a real keystroke.
            QTest::keyClick(&button, c.key);
        }

        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST(ClickOnEnterTest, ADisabledButtonStaysUnclicked)
{
    QPushButton button;
    clickOnEnter(button);
    // Disabled after clickOnEnter is installed, so the state at key time is what counts.
    button.setEnabled(false);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, [&] { ++clicks; });

    QTest::keyClick(&button, Qt::Key_Return);

    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace zeruv
