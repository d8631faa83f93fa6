#pragma once

#include <QImage>
#include <QWidget>

namespace zeruv {

// An image drawn in the widget, around its middle; nothing without one, so what is behind shows
// through.
class ImageView final : public QWidget {
public:
    enum class ContentMode {
        // As large as fits, at the image's own aspect ratio.
        fit,
        // Covering the widget, scaled and cut around its centre.
        cover,
    };

    explicit ImageView(ContentMode contentMode, QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    void setImage(QImage image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ContentMode contentMode_;
    QImage image_;
};

} // namespace zeruv
