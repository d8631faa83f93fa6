/*
 * Paints the more-options button: the focus ring behind, then three dots in the tint colour, half
 * transparent while pressed, under a drop shadow effect set on the widget. The size hint is the
 * icon size grown by margins on three sides, and iconRect mirrors the margins for right-to-left
 * layouts.
 */
#include "profile_detail/view/qt/prematch_ellipsis_button.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QStyle>

#include "views/qt/click_on_enter.h"
#include "views/qt/focus_ring.h"
#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

constexpr double shadowRadius = 2.5;
constexpr double shadowOpacity = 0.2;
constexpr QPointF shadowOffset{0, -0.2};
constexpr double pressedAlpha = 0.5;
// Three dots 5 points across, 3 apart, centred in the icon's height.
constexpr double dotDiameter = 5;
constexpr double focusCornerRadius = 10;

} // namespace

PrematchEllipsisButton::PrematchEllipsisButton(QWidget* parent)
    : QAbstractButton(parent), focusRing_(new FocusRing(*this))
{
    // One identifier serves as both the object name and the accessible name.
    const QString identifier = QStringLiteral("rec_profile_more_options");
    setObjectName(identifier);
    setAccessibleName(identifier);
    setAccessibleDescription(QStringLiteral("More options"));
    // Margins are left, top, right, bottom: the room lies on the left, mirrored later by iconRect.
    setContentsMargins(iconInset, iconInset, 0, iconInset);
    setCursor(Qt::PointingHandCursor);
    clickOnEnter(*this);

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(shadowRadius);
    shadow->setColor(toQColor(Color{0, 0, 0, shadowOpacity}));
    shadow->setOffset(shadowOffset);
    setGraphicsEffect(shadow);

    // Sized from the hint at once, so it has its size before any layout places it.
    resize(sizeHint());
}

void PrematchEllipsisButton::setTintColor(const Color& color)
{
    tintColor_ = color;
    update();
}

QRect PrematchEllipsisButton::iconRect() const
{
    // contentsRect is laid out left to right; visualRect flips it right to left, putting the room
    // on the right.
    return QStyle::visualRect(layoutDirection(), rect(), contentsRect());
}

QSize PrematchEllipsisButton::sizeHint() const
{
    const auto margins = contentsMargins();
    // 21 by 7 grown by 15, 15, 0 and 15 gives 36 by 37.
    return iconSize.grownBy(margins);
}

// The icon is a template: its three dots take the tint colour.
void PrematchEllipsisButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The dots reach the button's trailing edge: no room for a ring around them.
    focusRing_->paintBehind(painter, rect(), focusCornerRadius);
    painter.setOpacity(isDown() ? pressedAlpha : 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(tintColor_));
    const QRectF icon = iconRect();
    // (21 - 15) / 2 gives a gap of 3; the top offset (7 - 5) / 2 puts the dots 1 point into the
    // icon.
    const double gap = (icon.width() - 3 * dotDiameter) / 2;
    const double top = icon.top() + (icon.height() - dotDiameter) / 2;
    for (int dot = 0; dot < 3; ++dot)
        painter.drawEllipse(QRectF(icon.left() + dot * (dotDiameter + gap), top, dotDiameter, dotDiameter));
}

} // namespace zeruv
