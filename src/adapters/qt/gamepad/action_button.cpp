#include "adapters/qt/gamepad/action_button.h"

#include <cmath>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRadialGradient>

#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

constexpr double glyphShare = 0.46;
// A pressed disc shrinks a little, as if pushed in.
constexpr double pressedScale = 0.94;
constexpr double shadowDrop = 2;
constexpr double shadowBlur = 6;
constexpr double shadowOpacity = 0.16;
constexpr double focusRingGap = 3;
constexpr double focusRingWidth = 2;

void drawShadow(QPainter& painter, const QRectF& disc)
{
    const double radius = disc.width() / 2;
    const double outer = radius + shadowBlur;
    QRadialGradient shade(disc.center() + QPointF(0, shadowDrop), outer);
    const QColor dark(0, 0, 0, static_cast<int>(std::lround(255 * shadowOpacity)));
    shade.setColorAt(0, dark);
    shade.setColorAt((radius - shadowBlur / 2) / outer, dark);
    shade.setColorAt(1, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(disc.center() + QPointF(0, shadowDrop), outer, outer);
}

} // namespace

ActionButton::ActionButton(ActionButtonLook look, QWidget* parent) : QAbstractButton(parent), look_(look)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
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
    if (!isEnabled()) painter.setOpacity(dimmedOpacity);

    const QRectF full = disc();
    const double scale = isDown() ? pressedScale : 1;
    QRectF face(0, 0, full.width() * scale, full.height() * scale);
    face.moveCenter(full.center());

    drawShadow(painter, face);
    painter.setBrush(Qt::white);
    painter.drawEllipse(face);

    const QColor glyphColor = toQColor(look_.glyphColor);
    QRectF glyphBox(0, 0, face.width() * glyphShare, face.height() * glyphShare);
    glyphBox.moveCenter(face.center());
    look_.glyph(painter, glyphBox, glyphColor);

    if (showsFocus_) {
        QColor ring = glyphColor;
        ring.setAlphaF(0.6F);
        painter.setPen(QPen(ring, focusRingWidth));
        painter.setBrush(Qt::NoBrush);
        const double grow = focusRingGap + focusRingWidth / 2;
        painter.drawEllipse(full.adjusted(-grow, -grow, grow, grow));
    }
}

bool ActionButton::hitButton(const QPoint& pos) const
{
    const QPointF offset = QPointF(pos) - disc().center();
    const double radius = diameter() / 2.0;
    return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

void ActionButton::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ActionButton::focusInEvent(QFocusEvent* event)
{
    const auto reason = event->reason();
    showsFocus_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void ActionButton::focusOutEvent(QFocusEvent* event)
{
    showsFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}

} // namespace zeruv
