/*
 * Builds the two share targets of a desktop host, each a ShareActivityBase that holds a fixed
 * activity type, title and icon and adds its own perform. Each icon is drawn once, when its
 * activity is constructed, and kept as PNG bytes made by drawIcon. The constructor at the end
 * makes both activities. Each perform reads only the item's text.
 */
#include "adapters/qt/share/desktop_share_activities.h"

#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include "host/share/share_activity_type.h"

namespace zeruv {

namespace {

constexpr int iconSize = 120;

// An icon of a white glyph, drawn by `drawGlyph` on a 120-pixel canvas, on a rounded square of
// `background`, as PNG bytes.
EncodedImage drawIcon(QColor background, const std::function<void(QPainter&)>& drawGlyph)
{
    // The transparent fill keeps the corners outside the rounded square see-through in the PNG.
    QImage image(iconSize, iconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(QRectF(0, 0, iconSize, iconSize), 26, 26);
        // Once the background is filled, glyphs are drawn as 7-pixel white round-capped outlines
        // with no fill.
        painter.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        drawGlyph(painter);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The icon is exactly as many bytes as the buffer holds, copied out of its QByteArray.
    EncodedImage bytes(static_cast<std::size_t>(buffer.data().size()));
    std::memcpy(bytes.data(), buffer.data().constData(), bytes.size());
    return bytes;
}

class ShareActivityBase : public ShareActivity {
public:
    ShareActivityBase(std::string activityType, std::string title, EncodedImage icon)
        : activityType_(std::move(activityType)), title_(std::move(title)), icon_(std::move(icon))
    {}

    std::string activityType() const override { return activityType_; }
    std::string title() const override { return title_; }
    EncodedImage icon() const override { return icon_; }

private:
    const std::string activityType_;
    const std::string title_;
    const EncodedImage icon_;
};

class CopyLinkActivity final : public ShareActivityBase {
public:
    CopyLinkActivity()
        : ShareActivityBase(std::string(ShareActivityType::copyToPasteboard), "Copy Link",
                            drawIcon(QColor(0x8E, 0x8E, 0x93), [](QPainter& painter) {
                                // Two overlapping 46 by 56 outlines, the second shifted 16 pixels
                                // right and down, make the copy glyph.
                                painter.drawRoundedRect(QRectF(30, 24, 46, 56), 8, 8);
                                painter.drawRoundedRect(QRectF(46, 40, 46, 56), 8, 8);
                            }))
    {}

    bool perform(const ShareItem& item) override
    {
        // An empty link is refused, and the clipboard keeps what it held.
        if (item.text.empty()) return false;
        QGuiApplication::clipboard()->setText(QString::fromStdString(item.text));
        return true;
    }
};

class MailDraftActivity final : public ShareActivityBase {
public:
    MailDraftActivity()
        : ShareActivityBase("org.freedesktop.xdg-email", "Email",
                            drawIcon(QColor(0x1E, 0x88, 0xE5), [](QPainter& painter) {
                                // The envelope body is a 76 by 52 outline, and the flap path runs
                                // from (24, 38) down to the centre (60, 64) and back up to (96,
                                // 38).
                                painter.drawRoundedRect(QRectF(22, 34, 76, 52), 6, 6);
                                QPainterPath flap;
                                flap.moveTo(24, 38);
                                flap.lineTo(60, 64);
                                flap.lineTo(96, 38);
                                painter.drawPath(flap);
                            }))
    {}

    // The link travels as the body of a "mailto:" URL, encoded, so it can add no header or
    // recipient of its own.
    bool perform(const ShareItem& item) override
    {
        // For example, the text "a&b" becomes "body=a%26b", so an ampersand cannot start another
        // field. Empty text still opens a draft, and the result is whether the desktop accepted
        // the URL.
        QUrl draft(QStringLiteral("mailto:"));
        draft.setQuery(QStringLiteral("body=") +
                       QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(item.text))));
        return QDesktopServices::openUrl(draft);
    }
};

} // namespace

// This sets the order the activities are offered in.
DesktopShareActivities::DesktopShareActivities()
    : activities_{std::make_shared<CopyLinkActivity>(), std::make_shared<MailDraftActivity>()}
{}

} // namespace zeruv
