/*
 * Tests tabStops and focusNextStop over a list of region widgets whose order differs from the
 * order the widgets were made in. The fixture builds a window in which later is made before group.
 * It hides one button, disables another and gives a third a focus proxy. The fixture then
 * activates the window so that focus moves can be seen through QApplication::focusWidget. The
 * tests check which stops are listed, how focus moves round them with its Tab or Backtab reason,
 * and that regions without stops leave focus alone.
 */
#include <array>
#include <vector>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "views/qt/reading_order.h"

namespace zeruv {
namespace {

// Widgets made in an order of their own, which the regions' order overrides.
class ReadingOrderTest : public ::testing::Test {
protected:
    ReadingOrderTest()
    {
        later.setObjectName(QStringLiteral("later"));
        first.setObjectName(QStringLiteral("first"));
        second.setObjectName(QStringLiteral("second"));
        hidden.hide();
        disabled.setEnabled(false);
        proxied.setFocusProxy(&later);
        window.show();
        // Qt reports and moves keyboard focus within the active window, so the window must be
        // active before setFocus and focusWidget mean anything here.
        QApplication::setActiveWindow(&window);
    }

    static std::vector<QString> names(const std::vector<QWidget*>& widgets)
    {
        std::vector<QString> result;
        for (const auto* widget : widgets) result.push_back(widget->objectName());
        return result;
    }

    QWidget window;
    QPushButton later{&window};
    QWidget group{&window};
    QPushButton first{&group};
    QLabel label{&group};
    QPushButton second{&group};
    QPushButton hidden{&group};
    QPushButton disabled{&group};
    QPushButton proxied{&group};
    // The group, then the control made before it.
    const std::array<QWidget*, 3> regions{&group, &later, &label};
};

TEST_F(ReadingOrderTest, StopsAtTheControlsThatTakeTabRegionByRegion)
{
    // The expected list is group's stops, then later. The label takes no tab focus; hidden and
    // disabled are skipped; the test expects proxied, whose focus goes to later, not to count as a
    // stop of its own.
    EXPECT_EQ(names(tabStops(regions)),
              (std::vector<QString>{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("later")}));
}

// The stops are first, second, later. Each case starts focus at from and expects a move to to. The
// moves wrap at both ends, and from the window, which is no stop, they enter at the first or last
// stop.
TEST_F(ReadingOrderTest, MovesRoundTheStopsBothWaysAndInFromOutside)
{
    const struct {
        const char* name;
        QWidget* from;
        bool next;
        QWidget* to;
        Qt::FocusReason reason;
    } cases[] = {
        {"on", &first, true, &second, Qt::TabFocusReason},
        {"on from the last stop", &later, true, &first, Qt::TabFocusReason},
        {"back", &later, false, &second, Qt::BacktabFocusReason},
        {"back from the first stop", &first, false, &later, Qt::BacktabFocusReason},
        {"on from outside", &window, true, &first, Qt::TabFocusReason},
        {"back from outside", &window, false, &later, Qt::BacktabFocusReason},
    };
    for (const auto& c : cases) {
        c.from->setFocus();
        Qt::FocusReason reason = Qt::NoFocusReason;
        // Records the reason carried by the FocusIn event that reaches the target, so the test can
        // check that a forward move reports Tab and a backward move reports Backtab.
        struct ReasonSpy final : QObject {
            Qt::FocusReason* seen;
            bool eventFilter(QObject* /*watched*/, QEvent* event) override
            {
                if (event->type() == QEvent::FocusIn) *seen = static_cast<QFocusEvent*>(event)->reason();
                return false;
            }
        } spy;
        spy.seen = &reason;
        // The filter goes on after the starting focus is set, so only the move under test writes
        // the reason.
        c.to->installEventFilter(&spy);

        EXPECT_TRUE(focusNextStop(regions, c.next)) << c.name;

        EXPECT_EQ(QApplication::focusWidget(), c.to) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
        c.to->removeEventFilter(&spy);
    }
}

TEST_F(ReadingOrderTest, RegionsWithoutStopsLeaveTheFocusWhereItIs)
{
    later.setFocus();
    // The label takes no tab focus and the button is hidden, so these regions have no stops at
    // all.
    const std::array<QWidget*, 2> empty{&label, &hidden};

    EXPECT_FALSE(focusNextStop(empty, true));

    EXPECT_EQ(QApplication::focusWidget(), &later);
}

} // namespace
} // namespace zeruv
