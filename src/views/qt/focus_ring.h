#pragma once

#include <functional>

#include <QObject>

#include "host/color.h"

class QPainter;
class QRectF;
class QWidget;

namespace zeruv {

// The mark of keyboard focus on a control that draws itself: a ring its owner draws around what
// it paints, in a colour that reads on photos and on white alike (a white edge around the blue).
//
// The ring shows while the control has the focus and the focus came from the keyboard (Tab,
// Backtab, a shortcut), or from the program (a sheet that closes hands it back) in a window where
// Tab has moved it before, or a key has been pressed on the control since. Focus that a click
// gave, or that a window hands its first control as it opens, leaves the control looking as it
// always does, so pointer users and screenshots see no ring.
//
// A control that a style sheet draws shows the ring there instead: its property `shownProperty`
// is true while the ring shows (`QPushButton[focusRingShown="true"] { ... }`).
class FocusRing final : public QObject {
public:
    static constexpr Color color = Color::fromRgb(0x1A73E8);
    static constexpr double width = 2;
    static constexpr double edgeWidth = 1;
    // Between what the control draws and the ring.
    static constexpr double gap = 2;
    // How far the ring reaches out from what it surrounds: a control keeps that much room free
    // around it, or rings a smaller shape.
    static constexpr double reach = gap + width + edgeWidth;
    static constexpr const char* shownProperty = "focusRingShown";

    // Follows `control`'s focus, and repaints the control when the ring comes or goes.
    explicit FocusRing(QWidget& control);

    bool isShown() const { return shown_; }
    // Draws the ring `gap` outside `around`, a rectangle in the control's coordinates with corners
    // of `cornerRadius` (half the side rings a disc), when it shows.
    void paint(QPainter& painter, const QRectF& around, double cornerRadius) const;
    // For a control with no room for a ring around what it draws: fills `area` in the ring's
    // colour, to be drawn under the control's content, when the ring would show.
    void paintBehind(QPainter& painter, const QRectF& area, double cornerRadius) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void draw(QPainter& painter, const std::function<void()>& strokes) const;
    void setShown(bool shown);

    QWidget& control_;
    bool shown_ = false;
};

} // namespace zeruv
