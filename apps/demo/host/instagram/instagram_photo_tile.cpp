/*
 * Paints one clickable photo tile. The image covers a rounded square inset by the focus ring's
 * reach, pressing darkens it, and the focus ring is drawn last. Enter also clicks the tile.
 */
#include "demo/host/instagram/instagram_photo_tile.h"

#include <utility>

#include <QPainter>
#include <QPainterPath>

#include "views/qt/click_on_enter.h"
#include "views/qt/draw_covering.h"

namespace zeruv {

InstagramPhotoTile::InstagramPhotoTile(QImage photo, QWidget* parent)
    : QAbstractButton(parent), photo_(std::move(photo))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    clickOnEnter(*this);
}

void InstagramPhotoTile::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Insetting by the ring's reach leaves room inside the widget for the ring drawn around
    // `area`.
    const QRectF area =
        QRectF(rect()).adjusted(FocusRing::reach, FocusRing::reach, -FocusRing::reach, -FocusRing::reach);
    QPainterPath rounded;
    rounded.addRoundedRect(area, cornerRadius, cornerRadius);
    painter.save();
    painter.setClipPath(rounded);
    if (photo_.isNull()) {
        painter.fillRect(area, QColor(0xE6, 0xE8, 0xEB));
    } else {
        drawCovering(painter, photo_, area);
    }
    // Translucent black darkens the tile while it is held down.
    if (isDown()) painter.fillRect(area, QColor(0, 0, 0, 60));
    // Restoring before the ring lifts the clip, so the ring can reach outside the rounded area.
    painter.restore();
    focusRing_.paint(painter, area, cornerRadius);
}

} // namespace zeruv
