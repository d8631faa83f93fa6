/*
 * Draws plain text with a color and font that can follow tokens of `vov_`, and can shrink a single
 * line's font to fit. Token values reach the label through sinkOnMainQueue and are applied with
 * setTextColor or setFont. fittedFont looks for the largest pixel size that fits the contents
 * width, from the full size down to a floor set by minimumScaleFactor_. paintEvent draws with that
 * font and elides whatever still overflows, and minimumSizeHint reports the width the text needs
 * at the floor size. Shrinking happens only while the factor is below 1 and word wrap is off.
 */
#include "views/qt/vov_label.h"

#include <cmath>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include "views/qt/brand_font.h"
#include "views/qt/qt_color.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

// textColor_ starts from the palette's foreground color, so textColor() reports the drawn color
// before any setTextColor call.
VOVLabel::VOVLabel(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov, QWidget* parent)
    : QLabel(parent), mainQueue_(std::move(mainQueue)), vov_(std::move(vov)),
      textColor_(toColor(palette().color(foregroundRole())))
{
    // paintEvent draws text() itself, but QLabel's own measuring in sizeHint and heightForWidth
    // still follows this format.
    setTextFormat(Qt::PlainText);
}

void VOVLabel::setTextColor(const Color& color)
{
    // The color is kept in two places: the field answers textColor(), and the palette's foreground
    // role is what paintEvent hands to drawItemText.
    textColor_ = color;
    auto colors = palette();
    colors.setColor(foregroundRole(), toQColor(color));
    setPalette(colors);
}

AnyCancellable VOVLabel::bindTextColor(VOVColorKey key)
{
    // Every color the token publishes goes through setTextColor on mainQueue_. The label is passed
    // as a QPointer, which Qt clears once the widget is destroyed.
    return sinkOnMainQueue(vov_->color(key), mainQueue_, QPointer<VOVLabel>(this),
                           [](VOVLabel& label, const Color& color) { label.setTextColor(color); });
}

AnyCancellable VOVLabel::bindFont(VOVFontKey key)
{
    // brandFont turns each published FontStyle into a QFont, and setFont applies it on the main
    // queue.
    return sinkOnMainQueue(vov_->font(key), mainQueue_, QPointer<VOVLabel>(this),
                           [](VOVLabel& label, const FontStyle& style) { label.setFont(brandFont(style)); });
}

void VOVLabel::setMinimumScaleFactor(double factor)
{
    minimumScaleFactor_ = factor;
    // updateGeometry is needed because minimumSizeHint depends on the factor; update repaints with
    // the newly fitted font.
    updateGeometry();
    update();
}

QFont VOVLabel::fittedFont() const
{
    if (!shrinks()) return font();
    const auto available = contentsRect().width();
    const auto fullSize = fontPixelSize();
    // The floor is at least 1 px. For example, a 20 px font with factor 0.75 gives ceil(15) = 15,
    // and factor 0.01 gives ceil(0.2) = 1.
    const auto smallest = std::max(1, static_cast<int>(std::ceil(fullSize * minimumScaleFactor_)));
    // Sizes are tried from the largest down, and the first that fits wins. With 20 and a floor of
    // 15 the loop measures 20 to 16; the floor itself is returned unmeasured at the end even if it
    // is still too wide, and painting elides the rest.
    for (auto size = fullSize; size > smallest; --size) {
        auto candidate = scaledFont(size);
        if (QFontMetricsF(candidate).horizontalAdvance(text()) <= available) return candidate;
    }
    return scaledFont(smallest);
}

QSize VOVLabel::minimumSizeHint() const
{
    auto size = QLabel::minimumSizeHint();
    if (!shrinks()) return size;
    // The floor is computed the same way as in fittedFont, so a layout can narrow the label only
    // until the text would need a smaller font than the floor.
    const auto smallest = std::max(1, static_cast<int>(std::ceil(fontPixelSize() * minimumScaleFactor_)));
    const auto margins = contentsMargins();
    const auto width = QFontMetricsF(scaledFont(smallest)).horizontalAdvance(text());
    size.setWidth(static_cast<int>(std::ceil(width)) + margins.left() + margins.right());
    return size;
}

QSize VOVLabel::sizeHint() const
{
    // Labels that do not wrap, and empty text, keep QLabel's own hint.
    if (!wordWrap() || text().isEmpty()) return QLabel::sizeHint();
    // Measured as QLabel measures when it wraps, so this width never breaks the line.
    const auto oneLine =
        fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::TextExpandTabs, text());
    const auto margins = contentsMargins();
    const auto width = oneLine.width() + margins.left() + margins.right() + 2 * margin();
    // The height is whatever QLabel needs at exactly that one-line width.
    return {width, heightForWidth(width)};
}

// QLabel lines plain text up by the text's own direction; ours follows the layout direction, so
// an English title in an Arabic screen starts at the right like everything around it. The text
// still reads in its own direction.
void VOVLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawFrame(&painter);
    // The font is refitted on every paint, so a resize changes the drawn size without any other
    // call.
    const auto fitted = fittedFont();
    painter.setFont(fitted);
    // The drawing area excludes both the contents margins and QLabel's margin() on every side.
    const auto area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    // Only a shrinking label is elided, at the right. A wrapping label draws its full text.
    const auto shown = shrinks() ? QFontMetrics(fitted).elidedText(text(), Qt::ElideRight, area.width()) : text();
    // visualAlignment mirrors left and right for a right-to-left layout. AlignAbsolute stops
    // drawItemText from mirroring a second time, and the forced direction keeps the text's own
    // reading order.
    auto flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::AlignAbsolute |
                 (text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    if (wordWrap()) flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), shown, foregroundRole());
}

bool VOVLabel::shrinks() const
{
    return minimumScaleFactor_ < 1 && !wordWrap();
}

QFont VOVLabel::scaledFont(int pixelSize) const
{
    auto scaled = font();
    scaled.setPixelSize(pixelSize);
    return scaled;
}

int VOVLabel::fontPixelSize() const
{
    // pixelSize() is -1 for a font sized in points; QFontInfo then gives the pixel size the font
    // actually resolves to.
    return font().pixelSize() > 0 ? font().pixelSize() : QFontInfo(font()).pixelSize();
}

} // namespace zeruv
