#pragma once

#include <QImage>
#include <QWidget>

namespace zeruv {

// An image covering the view, scaled and cut around its centre; nothing without one.
class CoveringImageView final : public QWidget {
public:
    explicit CoveringImageView(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    void setImage(QImage image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace zeruv
