#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace zeruv {

// A square with rounded corners showing an image, cut to cover it; without an image, a neutral
// grey square with the placeholder text, if any, in its middle.
class RoundedImageView final : public QWidget {
public:
    RoundedImageView(int side, double cornerRadius, QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    void setImage(QImage image);
    const QString& placeholderText() const { return placeholderText_; }
    void setPlaceholderText(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double cornerRadius_;
    QImage image_;
    QString placeholderText_;
};

} // namespace zeruv
