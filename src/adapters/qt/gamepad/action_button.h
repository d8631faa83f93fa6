#pragma once

#include <QAbstractButton>

#include "adapters/qt/gamepad/action_button_look.h"
#include "adapters/qt/gamepad/action_glyphs.h"

namespace zeruv {

class FocusRing;

// A round button with a coloured glyph, drawn as its look says: filled, a disc of the face colour
// with a soft shadow; outlined, a ring of the glyph's colour with nothing inside, so that what lies
// behind shows through. Dimmed while disabled. It takes the keyboard focus, ringed when the
// keyboard moved it there (see FocusRing), and Enter, Return and Space click it as a tap does. Only
// the disc takes taps; the widget is larger by the room a shadow needs. A glyph that points back
// (rewind) points the other way right to left.
class ActionButton final : public QAbstractButton {
public:
    // Around the disc on every side, for the shadow.
    static constexpr int shadowMargin = 8;
    // The opacity of a disabled button.
    static constexpr double dimmedOpacity = 0.4;
    // The ring of an outlined button, inside its disc.
    static constexpr double outlineWidth = 2;

    // `diameter` is the disc's, in points. A `mirrored` glyph is drawn flipped right to left.
    ActionButton(ActionGlyph glyph, int diameter, bool mirrored, QWidget* parent = nullptr);

    int diameter() const { return diameter_; }
    const ActionButtonLook& look() const { return look_; }
    void setLook(const ActionButtonLook& look);
    // The disc, in the button's coordinates.
    QRectF disc() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void drawGlyph(QPainter& painter, const QRectF& box, const QColor& color) const;

    const ActionGlyph glyph_;
    const int diameter_;
    const bool mirrored_;
    ActionButtonLook look_;
    FocusRing* focusRing_;
};

} // namespace zeruv
