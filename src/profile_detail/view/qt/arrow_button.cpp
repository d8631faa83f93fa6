/*
 * Paints the close button: a filled disc inside the touch margins, with a stroked chevron over it,
 * faded as a whole by the alpha and further while pressed, and ringed by the FocusRing made for
 * it.
 */
#include "profile_detail/view/qt/arrow_button.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "views/qt/click_on_enter.h"
#include "views/qt/focus_ring.h"
#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

// The chevron, as shares of the disc's side: two fifths as wide, a fifth as high, a little below
// the centre so that it looks centred.
constexpr double chevronWidth = 0.4;
constexpr double chevronHeight = 0.2;
constexpr double chevronDrop = 0.03;
constexpr double strokeWidth = 3;
constexpr double pressedAlpha = 0.7;

} // namespace

ArrowButton::ArrowButton(QWidget* parent) : QAbstractButton(parent), focusRing_(new FocusRing(*this))
{
    setContentsMargins(touchMargin, touchMargin, touchMargin, touchMargin);
    // The size is fixed to the disc plus both touch margins: 48 + 2 × 15 = 78 points a side.
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Close"));
    clickOnEnter(*this);
}

void ArrowButton::setDiscColor(const Color& color)
{
    discColor_ = color;
    update();
}

void ArrowButton::setArrowColor(const Color& color)
{
    arrowColor_ = color;
    update();
}

void ArrowButton::setAlpha(double alpha)
{
    alpha_ = std::clamp(alpha, 0.0, 1.0);
    // At alpha 0 mouse events pass through to what lies below, so an invisible button cannot be
    // pressed; any other alpha takes them again.
    setAttribute(Qt::WA_TransparentForMouseEvents, alpha_ == 0);
    update();
}

QSize ArrowButton::sizeHint() const
{
    return {side + 2 * touchMargin, side + 2 * touchMargin};
}

void ArrowButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The two fades multiply: alpha 0.5 while pressed paints at 0.35.
    painter.setOpacity(alpha_ * (isDown() ? pressedAlpha : 1));
    const QRectF disc = contentsRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(discColor_));
    painter.drawEllipse(disc);

    // For the 48-point disc the chevron is dropped 1.44 points and is 19.2 wide by 9.6 high. The
    // path runs from the upper left down to the tip and back up to the upper right.
    const QPointF centre = disc.center() + QPointF(0, side * chevronDrop);
    const double halfWidth = side * chevronWidth / 2;
    const double halfHeight = side * chevronHeight / 2;
    QPainterPath chevron;
    chevron.moveTo(centre + QPointF(-halfWidth, -halfHeight));
    chevron.lineTo(centre + QPointF(0, halfHeight));
    chevron.lineTo(centre + QPointF(halfWidth, -halfHeight));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(toQColor(arrowColor_), strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron);
    // The ring follows the disc, with a radius of half the side.
    focusRing_->paint(painter, disc, side / 2.0);
}

} // namespace zeruv
