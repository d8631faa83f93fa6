/*
 * Tracks whether a control's keyboard focus should be marked and draws the mark when asked. An
 * event filter on the control shows the ring when focus arrives from the keyboard or a key is
 * pressed while focused, and hides it on focus loss; setShown mirrors the flag into a property and
 * repolishes so style sheets can react. The control's own paint code calls paint for an outline
 * around a shape or paintBehind for a filled highlight; both draw nothing while hidden.
 */
#include "views/qt/focus_ring.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QWidget>

#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

// Qt marks a window once Tab has moved its focus.
bool cameFromKeyboard(Qt::FocusReason reason, const QWidget& control)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    case Qt::OtherFocusReason:
        // Focus given by code counts as keyboard focus only once the window has seen a keyboard
        // focus change.
        return control.window()->testAttribute(Qt::WA_KeyboardFocusChange);
    default:
        return false;
    }
}

QPainterPath outline(const QRectF& around, double cornerRadius, double outset)
{
    QPainterPath path;
    // Growing the radius by the outset keeps the outline's corners concentric with the shape's.
    const double radius = cornerRadius + outset;
    path.addRoundedRect(around.adjusted(-outset, -outset, outset, outset), radius, radius);
    return path;
}

} // namespace

FocusRing::FocusRing(QWidget& control) : QObject(&control), control_(control)
{
    control.setProperty(shownProperty, false);
    control.installEventFilter(this);
}

void FocusRing::paint(QPainter& painter, const QRectF& around, double cornerRadius) const
{
    // The pen is centred on the path, so an outset of gap plus half the width leaves the stroke's
    // inner edge exactly gap outside the shape.
    const auto path = outline(around, cornerRadius, gap + width / 2);
    draw(painter, [&] {
        painter.setBrush(Qt::NoBrush);
        // A wider white stroke drawn first leaves an edgeWidth white rim on each side of the
        // coloured ring.
        painter.setPen(QPen(toQColor(Color::white()), width + 2 * edgeWidth));
        painter.drawPath(path);
        painter.setPen(QPen(toQColor(color), width));
        painter.drawPath(path);
    });
}

void FocusRing::paintBehind(QPainter& painter, const QRectF& area, double cornerRadius) const
{
    draw(painter, [&] {
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(color));
        painter.drawRoundedRect(area, cornerRadius, cornerRadius);
    });
}

// Whatever the control was drawing with, the ring is solid and smooth, and leaves the painter as
// it found it.
void FocusRing::draw(QPainter& painter, const std::function<void()>& strokes) const
{
    if (!shown_) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(1);
    strokes();
    painter.restore();
}

bool FocusRing::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        setShown(cameFromKeyboard(static_cast<QFocusEvent*>(event)->reason(), control_));
        break;
    case QEvent::FocusOut:
        setShown(false);
        break;
    case QEvent::KeyPress:
        // A key press while focused shows the ring even when focus first came from the mouse.
        if (control_.hasFocus()) setShown(true);
        break;
    default:
        break;
    }
    // Never consumes the event, so the control still handles focus and keys as usual.
    return false;
}

void FocusRing::setShown(bool shown)
{
    if (shown == shown_) return;
    shown_ = shown;
    control_.setProperty(shownProperty, shown);
    // Style sheets match properties as the control is polished.
    if (auto* style = control_.style(); !control_.styleSheet().isEmpty()) {
        style->unpolish(&control_);
        style->polish(&control_);
    }
    control_.update();
}

} // namespace zeruv
