#pragma once

#include <QImage>
#include <QWidget>

namespace zeruv {

// An image as large as fits in the widget, in its middle, at its own aspect ratio; nothing
// without one, so what is behind shows through.
class FittedImageView final : public QWidget {
public:
    explicit FittedImageView(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    void setImage(QImage image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace zeruv
