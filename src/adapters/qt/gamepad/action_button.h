#pragma once

#include <QAbstractButton>

#include "adapters/qt/gamepad/action_glyphs.h"
#include "host/color.h"

namespace zeruv {

// How one action button looks.
struct ActionButtonLook {
    ActionGlyph glyph = nullptr;
    Color glyphColor;
    // Of the white disc, in points.
    int diameter = 0;
};

// A white disc with a soft shadow and a coloured glyph, dimmed while disabled. It takes the
// keyboard focus, ringed when the keyboard moved it there, and Enter, Return and Space click it as
// a tap does. Only the disc takes taps; the widget is larger by the room its shadow needs.
class ActionButton final : public QAbstractButton {
public:
    // Around the disc on every side, for the shadow.
    static constexpr int shadowMargin = 8;
    // The opacity of a disabled button.
    static constexpr double dimmedOpacity = 0.4;

    explicit ActionButton(ActionButtonLook look, QWidget* parent = nullptr);

    int diameter() const { return look_.diameter; }
    // The disc, in the button's coordinates.
    QRectF disc() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const ActionButtonLook look_;
    // Focus a window hands out when it opens needs no ring.
    bool showsFocus_ = false;
};

} // namespace zeruv
