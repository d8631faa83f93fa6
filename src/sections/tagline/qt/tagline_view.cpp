#include "sections/tagline/qt/tagline_view.h"

#include <utility>

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>
#include <QTextLayout>

#include "foundations/streams/log.h"
#include "host/app_kit/vorrel.h"
#include "views/qt/accessible_role.h"
#include "views/qt/brand_font.h"
#include "views/qt/draw_covering.h"
#include "views/qt/qt_color.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

namespace {

constexpr double textInset = 6;
constexpr double textWidth = TaglineView::side - 2 * textInset;
constexpr FontStyle textStyle{10, FontWeight::bold};
// The shade under the text, so that white text reads on any image.
constexpr Color shadeTop = Color::fromRgb(0x000000, 0);
constexpr Color shadeBottom = Color::fromRgb(0x000000, 0.6);

// `text` broken into lines of `textWidth` at word boundaries (inside a word only when the word is
// wider than a line); past the last line allowed, the rest is cut with an ellipsis.
QStringList fittedLines(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    QStringList lines;
    layout.beginLayout();
    for (auto line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textWidth);
        if (lines.size() == TaglineView::maximumTextLines - 1) {
            lines.append(
                QFontMetricsF(font).elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideRight, textWidth));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

TaglineView::TaglineView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService,
                         QWidget* parent)
    : QWidget(parent), mainQueue_(std::move(mainQueue)), imageService_(std::move(imageService))
{
    setFixedSize(side, side);
    setFont(brandFont(textStyle));
    setHidden(true);
    setAccessibleRole(*this, QAccessible::StaticText);
}

void TaglineView::setTagline(const std::optional<Tagline>& tagline)
{
    // The same card comes again whenever the view appears; fetching its image again would only
    // flash the plain card.
    if (tagline == tagline_) return;
    tagline_ = tagline;
    imageLoad_ = {};
    image_ = {};
    // A tagline is one line of text: breaks and runs of spaces in it are plain spaces on the card.
    const QString text = tagline ? QString::fromStdString(tagline->text).simplified() : QString();
    textLines_ = tagline ? fittedLines(text, font()) : QStringList();
    setAccessibleName(text);
    setVisible(tagline.has_value());
    if (tagline && tagline->imageUrl) loadImage(*tagline->imageUrl);
    update();
}

void TaglineView::loadImage(const Url& url)
{
    imageLoad_ =
        sinkOnMainQueue(imageService_->image(url), mainQueue_, QPointer<TaglineView>(this),
                        [url](TaglineView& view, const Result<EncodedImage>& result) { view.showImage(result, url); });
}

void TaglineView::showImage(const Result<EncodedImage>& result, const Url& url)
{
    if (!result) {
        log(5, [] { return AnyLoggable{"Tagline image could not be loaded"}; },
            {{"url", url.text()}, {"error", result.error().description()}});
        return;
    }
    auto image = QImage::fromData(reinterpret_cast<const uchar*>(result->data()), static_cast<int>(result->size()));
    if (image.isNull()) {
        log(5, [] { return AnyLoggable{"Tagline image could not be decoded"}; }, {{"url", url.text()}});
        return;
    }
    image_ = std::move(image);
    update();
}

void TaglineView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = rect();

    QPainterPath outline;
    outline.addRoundedRect(area, cornerRadius, cornerRadius);
    painter.setClipPath(outline);
    if (image_.isNull()) {
        painter.fillRect(area, toQColor(vorrelBrand()));
    } else {
        drawCovering(painter, image_, area);
        QLinearGradient shade(area.topLeft(), area.bottomLeft());
        shade.setColorAt(0.35, toQColor(shadeTop));
        shade.setColorAt(1, toQColor(shadeBottom));
        painter.fillRect(area, shade);
    }

    // From the bottom up, so that short texts sit low, over the shade.
    const double lineHeight = QFontMetricsF(font()).lineSpacing();
    double top = area.height() - textInset - lineHeight * textLines_.size();
    painter.setPen(toQColor(Color::white()));
    // A painter takes "left" literally: right to left, the lines sit on the right.
    const auto alignment =
        static_cast<int>(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter));
    for (const auto& line : textLines_) {
        painter.drawText(QRectF(textInset, top, textWidth, lineHeight), alignment, line);
        top += lineHeight;
    }
}

} // namespace zeruv
