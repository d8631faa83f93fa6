#pragma once

#include <QGradientStops>
#include <QWidget>

#include "host/color.h"

namespace zeruv {

// What lies behind the action buttons, from the back: a gradient from top (0) to bottom (1)
// through `stops` over the whole view, then along its foot, from its middle line down, a band of
// the foot colour; docked, that band is a bar with a hairline along its top edge. Without stops
// and with a clear foot it draws nothing, so what lies behind shows through.
class GamepadBackgroundView final : public QWidget {
public:
    explicit GamepadBackgroundView(QWidget* parent = nullptr);

    const QGradientStops& stops() const { return stops_; }
    void setStops(QGradientStops stops);
    const Color& footColor() const { return footColor_; }
    void setFootColor(const Color& color);
    bool isDocked() const { return isDocked_; }
    void setDocked(bool docked);
    // The band along the foot, in the view's coordinates.
    QRect foot() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QGradientStops stops_;
    Color footColor_ = Color::clear();
    bool isDocked_ = false;
};

} // namespace zeruv
