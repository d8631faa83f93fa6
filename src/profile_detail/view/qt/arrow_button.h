#pragma once

#include <QAbstractButton>

#include "host/color.h"

namespace zeruv {

class FocusRing;

// The round button that closes the profile: a disc `side` points across with a chevron pointing
// down, the same either way the text runs. The widget reaches `touchMargin` points further on
// every side than the disc, so that a tap near the disc counts too; its contents rect is the disc.
// Its alpha fades it; at 0 taps go through it. Assistive tools know it as "Close"; Tab reaches it,
// ringed, and Space, Enter or Return press it.
class ArrowButton final : public QAbstractButton {
public:
    static constexpr int side = 48;
    static constexpr int touchMargin = 15;

    explicit ArrowButton(QWidget* parent = nullptr);

    Color discColor() const { return discColor_; }
    void setDiscColor(const Color& color);
    Color arrowColor() const { return arrowColor_; }
    void setArrowColor(const Color& color);
    // From 0 (invisible) to 1.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color discColor_ = Color::clear();
    Color arrowColor_ = Color::white();
    double alpha_ = 1;
    FocusRing* focusRing_;
};

} // namespace zeruv
