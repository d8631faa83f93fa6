#include "sections/share/qt/bottom_sheet.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zeruv {

BottomSheet::BottomSheet(QWidget* parent) : QWidget(parent), panel_(new QWidget)
{
    // Clicks on the panel's own background stay there rather than reaching the backdrop.
    panel_->setAttribute(Qt::WA_NoMousePropagation);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch();
    column->addWidget(panel_);
}

void BottomSheet::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0, 0, 0, backdropAlpha));
    // Rounded at every corner, with the bottom ones pushed below the sheet's edge.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(panel_->geometry()).adjusted(0, 0, 0, cornerRadius), cornerRadius, cornerRadius);
    painter.setClipRect(rect());
    painter.fillPath(outline, Qt::white);
}

void BottomSheet::mousePressEvent(QMouseEvent* event)
{
    pressedOnBackdrop_ = event->button() == Qt::LeftButton;
    event->accept();
}

void BottomSheet::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tapped =
        pressedOnBackdrop_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressedOnBackdrop_ = false;
    event->accept();
    if (tapped && backdropTapped_) backdropTapped_();
}

} // namespace zeruv
