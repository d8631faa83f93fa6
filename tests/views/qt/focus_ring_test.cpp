/*
 * Tests FocusRing: it shows when focus comes from the keyboard, or from the program once Tab has
 * been used in the window, and hides when focus leaves. RingedSquare paints the ring around a
 * fixed rectangle so one pixel beside it tells whether the ring was drawn; the fixture puts two
 * squares in one active window and starts with focus on other, given by mouse. The last test
 * checks that a style sheet can style a control through shownProperty.
 */
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "views/qt/focus_ring.h"
#include "views/qt/qt_color.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

// A white square that rings its middle.
class RingedSquare final : public QWidget {
public:
    // drawnBesideTheMiddle samples to the left of this rectangle at y 20, inside its vertical span
    // of 15 to 25.
    static constexpr QRectF middle{15, 15, 10, 10};

    explicit RingedSquare(QWidget* parent) : QWidget(parent), ring(new FocusRing(*this))
    {
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(40, 40);
    }

    FocusRing* ring;

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // The pixel beside the middle stays white unless the ring draws there.
        ring->paint(painter, middle, 0);
    }
};

class FocusRingTest : public ::testing::Test {
protected:
    FocusRingTest()
    {
        window.resize(100, 60);
        other.move(50, 0);
        window.show();
        QApplication::setActiveWindow(&window);
        // Focus starts on other, so each test's first focus on square is a real change.
        other.setFocus(Qt::MouseFocusReason);
    }

    // Where the ring's blue runs, left of the middle.
    QColor drawnBesideTheMiddle()
    {
        // The centre of the ring's stroke: the gap plus half the line width to the left of the
        // middle's left edge.
        const auto x = static_cast<int>(RingedSquare::middle.left() - FocusRing::gap - FocusRing::width / 2);
        // Ratio 1 keeps widget coordinates equal to pixel coordinates.
        return renderWidget(square, square.size(), 1).pixelColor(x, 20);
    }

    QWidget window;
    RingedSquare square{&window};
    RingedSquare other{&window};
};

TEST_F(FocusRingTest, ShowsForFocusTheKeyboardGaveAndForNoOther)
{
    const struct {
        const char* name;
        Qt::FocusReason reason;
        bool shown;
    } cases[] = {
        {"Tab", Qt::TabFocusReason, true},
        {"Backtab", Qt::BacktabFocusReason, true},
        {"a shortcut", Qt::ShortcutFocusReason, true},
        {"a click", Qt::MouseFocusReason, false},
        {"the window opening", Qt::ActiveWindowFocusReason, false},
        {"the program, before Tab was ever used in the window", Qt::OtherFocusReason, false},
        {"a popup closing", Qt::PopupFocusReason, false},
    };
    for (const auto& c : cases) {
        // Clears the window's record of earlier keyboard focus changes, so each case is judged by
        // its own reason alone.
        window.setAttribute(Qt::WA_KeyboardFocusChange, false);
        square.setFocus(c.reason);

        EXPECT_EQ(square.ring->isShown(), c.shown) << c.name;
        EXPECT_EQ(square.property(FocusRing::shownProperty).toBool(), c.shown) << c.name;
        EXPECT_EQ(drawnBesideTheMiddle(), c.shown ? toQColor(FocusRing::color) : QColor(Qt::white)) << c.name;
        // Moving focus away by mouse leaves square unfocused for the next case.
        other.setFocus(Qt::MouseFocusReason);
    }
}

TEST_F(FocusRingTest, ShowsOnceAKeyIsPressedAndGoesWithTheFocus)
{
    square.setFocus(Qt::MouseFocusReason);
    ASSERT_FALSE(square.ring->isShown());

    // Any key pressed while focused, even Shift alone, shows the ring.
    QTest::keyClick(&square, Qt::Key_Shift);
    EXPECT_TRUE(square.ring->isShown());

    other.setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(square.ring->isShown());
    EXPECT_FALSE(square.property(FocusRing::shownProperty).toBool());
    EXPECT_EQ(drawnBesideTheMiddle(), QColor(Qt::white));
}

TEST_F(FocusRingTest, FocusTheProgramGivesShowsOnceTabHasMovedItInTheWindow)
{
    QTest::keyClick(&other, Qt::Key_Tab);
    // Tab sets WA_KeyboardFocusChange on the window; after that, focus given by the program counts
    // as keyboard focus.
    ASSERT_TRUE(window.testAttribute(Qt::WA_KeyboardFocusChange));
    other.setFocus(Qt::MouseFocusReason);

    square.setFocus(Qt::OtherFocusReason);

    EXPECT_TRUE(square.ring->isShown());
}

TEST_F(FocusRingTest, AStyleSheetDrawsTheRingThroughTheControlsProperty)
{
    QPushButton button(&window);
    button.setFixedSize(20, 20);
    // The ring is never painted here; only the property it sets reaches the style sheet.
    new FocusRing(button);
    // The second rule matches only while shownProperty is true, turning the background black.
    button.setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; }"
                                        "QPushButton[%1=\"true\"] { background: black; }")
                             .arg(QLatin1String(FocusRing::shownProperty)));
    button.show();
    const auto drawn = [&] { return renderWidget(button, button.size(), 1).pixelColor(10, 10); };
    ASSERT_EQ(drawn(), QColor(Qt::white));

    button.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(drawn(), QColor(Qt::black));

    // Focus moving to other clears the property, and the button repaints white.
    other.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(drawn(), QColor(Qt::white));
}

} // namespace
} // namespace zeruv
