/*
 * Draws a round action button and limits its taps to the disc. The widget is the disc plus
 * shadowMargin on every side. paintEvent shrinks the face while the button is pressed and draws it
 * filled with a shadow or outlined, as the current look says. It then draws the glyph in a box
 * sized as a fixed share of the face, and finally the focus ring around the unscaled disc. setLook
 * repaints only when the look actually changes.
 */
#include "adapters/qt/gamepad/action_button.h"

#include <cmath>

#include <QPainter>
#include <QRadialGradient>

#include "views/qt/click_on_enter.h"
#include "views/qt/focus_ring.h"
#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

// The glyph box's side as a share of the face's: a 56-point face gives a box of about 25.8 points.
constexpr double glyphShare = 0.46;
// A pressed disc shrinks a little, as if pushed in.
constexpr double pressedScale = 0.94;
constexpr double shadowDrop = 2;
constexpr double shadowBlur = 6;
constexpr double shadowOpacity = 0.16;

// Paints a radial gradient centred below the disc, solid until half a blur inside the rim and
// fading to clear a blur outside it. For a 56-point disc the radius is 28 and the outer radius 34,
// so the fade starts 25/34 of the way out. The lowest edge is then 28 + 6 + 2 = 36 below the
// disc's centre, which lands exactly on the widget's 72-point edge.
void drawShadow(QPainter& painter, const QRectF& disc)
{
    const double radius = disc.width() / 2;
    const double outer = radius + shadowBlur;
    QRadialGradient shade(disc.center() + QPointF(0, shadowDrop), outer);
    // 255 × 0.16 = 40.8, which rounds to an alpha of 41.
    const QColor dark(0, 0, 0, static_cast<int>(std::lround(255 * shadowOpacity)));
    shade.setColorAt(0, dark);
    shade.setColorAt((radius - shadowBlur / 2) / outer, dark);
    shade.setColorAt(1, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(disc.center() + QPointF(0, shadowDrop), outer, outer);
}

} // namespace

// setFixedSize calls sizeHint, which reads diameter_, so the body relies on diameter_ having been
// initialised first, as the member order ensures.
ActionButton::ActionButton(ActionGlyph glyph, int diameter, bool mirrored, QWidget* parent)
    : QAbstractButton(parent), glyph_(glyph), diameter_(diameter), mirrored_(mirrored), focusRing_(new FocusRing(*this))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
    clickOnEnter(*this);
}

void ActionButton::setLook(const ActionButtonLook& look)
{
    // An equal look skips update(), so pushing the same look again costs no repaint.
    if (look == look_) return;
    look_ = look;
    update();
}

QRectF ActionButton::disc() const
{
    return {static_cast<double>(shadowMargin), static_cast<double>(shadowMargin), static_cast<double>(diameter()),
            static_cast<double>(diameter())};
}

QSize ActionButton::sizeHint() const
{
    const int side = diameter() + 2 * shadowMargin;
    return {side, side};
}

void ActionButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The opacity applies to everything painted after it: shadow, face, glyph and focus ring
    // alike.
    if (!isEnabled()) painter.setOpacity(dimmedOpacity);

    const QRectF full = disc();
    // When pressed, a 56-point face becomes 52.64 points and is re-centred on the disc, so it
    // shrinks in place.
    const double scale = isDown() ? pressedScale : 1;
    QRectF face(0, 0, full.width() * scale, full.height() * scale);
    face.moveCenter(full.center());

    const QColor glyphColor = toQColor(look_.glyphColor);
    if (look_.style == GamepadStyle::filled) {
        drawShadow(painter, face);
        painter.setBrush(toQColor(look_.faceColor));
        painter.drawEllipse(face);
    } else {
        painter.setPen(QPen(glyphColor, outlineWidth));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so insetting by half the pen's width keeps the whole ring
        // inside the face.
        const double inset = outlineWidth / 2;
        painter.drawEllipse(face.adjusted(inset, inset, -inset, -inset));
    }

    QRectF glyphBox(0, 0, face.width() * glyphShare, face.height() * glyphShare);
    glyphBox.moveCenter(face.center());
    drawGlyph(painter, glyphBox, glyphColor);
    // The ring uses the unscaled disc, so it does not shrink while the button is pressed.
    focusRing_->paint(painter, full, full.width() / 2);
}

void ActionButton::drawGlyph(QPainter& painter, const QRectF& box, const QColor& color) const
{
    if (!mirrored_ || !isRightToLeft()) {
        glyph_(painter, box, color);
        return;
    }
    painter.save();
    // Translating by twice the centre and then flipping maps x to 2·cx − x. This mirrors the glyph
    // about its own box's vertical centre, so it stays in place.
    painter.translate(box.center().x() * 2, 0);
    painter.scale(-1, 1);
    glyph_(painter, box, color);
    painter.restore();
}

bool ActionButton::hitButton(const QPoint& pos) const
{
    // A point counts only inside the unscaled disc's circle. With a 56-point disc centred at (36,
    // 36), the point (10, 36) lies 26 away and hits. The widget's corner (8, 8) lies about 39.6
    // away and misses.
    const QPointF offset = QPointF(pos) - disc().center();
    const double radius = diameter() / 2.0;
    return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

} // namespace zeruv
