/*
 * Paints a fixed-size square clipped to rounded corners. When an image is set, it is drawn to
 * cover the square; otherwise the square is filled with a light grey and the placeholder text is
 * drawn centred over it.
 */
#include "sections/share/qt/rounded_image_view.h"

#include <utility>

#include <QPainter>
#include <QPainterPath>

#include "host/app_kit/vorrel.h"
#include "views/qt/brand_font.h"
#include "views/qt/draw_covering.h"
#include "views/qt/qt_color.h"

namespace zeruv {

RoundedImageView::RoundedImageView(int side, double cornerRadius, QWidget* parent)
    : QWidget(parent), cornerRadius_(cornerRadius)
{
    // The size is fixed on both axes, so layouts cannot stretch the square; for a side of 48, the
    // placeholder font size works out to 19.2.
    setFixedSize(side, side);
    // The placeholder's letter fills about two fifths of the square, like an icon's glyph.
    setFont(brandFont({side * 0.4, FontWeight::bold}));
}

void RoundedImageView::setImage(QImage image)
{
    image_ = std::move(image);
    // Each setter only stores the new value and schedules a repaint; paintEvent reads it from
    // there.
    update();
}

void RoundedImageView::setPlaceholderText(QString text)
{
    placeholderText_ = std::move(text);
    update();
}

void RoundedImageView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = rect();
    QPainterPath outline;
    outline.addRoundedRect(area, cornerRadius_, cornerRadius_);
    // The clip is set before the branch, so both the covering image and the placeholder fill get
    // the rounded corners.
    painter.setClipPath(outline);
    if (!image_.isNull()) {
        drawCovering(painter, image_, area);
        return;
    }
    painter.fillRect(area, toQColor(Vorrel::borderLightGray()));
    painter.setPen(toQColor(vorrelLighterGray()));
    painter.drawText(area, Qt::AlignCenter, placeholderText_);
}

} // namespace zeruv
