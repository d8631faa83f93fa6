#pragma once

#include <QAbstractButton>

#include "host/color.h"

namespace zeruv {

// The more-options button over the photos: three dots, `iconSize` points, in the tint colour
// (white) under a faint shadow, with 15 points of room above, below and before them that take taps
// too. Assistive tools and tests know it as "rec_profile_more_options".
class PrematchEllipsisButton final : public QAbstractButton {
public:
    static constexpr QSize iconSize{21, 7};
    // Room around the icon: top, left and bottom; none after it.
    static constexpr int iconInset = 15;

    explicit PrematchEllipsisButton(QWidget* parent = nullptr);

    Color tintColor() const { return tintColor_; }
    void setTintColor(const Color& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color tintColor_ = Color::white();
};

} // namespace zeruv
