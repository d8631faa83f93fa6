#pragma once

#include <QAbstractButton>

#include "host/color.h"

namespace zeruv {

class FocusRing;

// The more-options button over the photos: three dots, `iconSize` points, in the tint colour
// (white) under a faint shadow, with 15 points of room above, below and before them (on their left,
// or their right right to left) that take taps too. Assistive tools and tests know it as
// "rec_profile_more_options", described as "More options". Tab reaches it, the room around the
// dots filled in the focus ring's colour as the ring shows, and Space, Enter or Return press it.
class PrematchEllipsisButton final : public QAbstractButton {
public:
    static constexpr QSize iconSize{21, 7};
    // Room around the icon: top, before and bottom; none after it.
    static constexpr int iconInset = 15;

    explicit PrematchEllipsisButton(QWidget* parent = nullptr);

    Color tintColor() const { return tintColor_; }
    void setTintColor(const Color& color);

    // Where the dots are drawn, with the room before them on the leading side.
    QRect iconRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color tintColor_ = Color::white();
    FocusRing* focusRing_;
};

} // namespace zeruv
