#pragma once

#include <memory>

#include <QLabel>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/main_queue.h"
#include "host/color.h"
#include "host/style/vov.h"

namespace zeruv {

// A label of plain text (never markup, whatever the text holds), styled either directly or by
// following design-system tokens of `vov`, which may change on any thread: the label applies them
// on the thread of `mainQueue`. Single-line labels can shrink their font to fit. The text lines up
// with the layout direction's leading edge (when aligned left), whatever its own direction.
class VOVLabel : public QLabel {
public:
    VOVLabel(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov, QWidget* parent = nullptr);

    Color textColor() const { return textColor_; }
    void setTextColor(const Color& color);

    // Follow the token until the returned handle is cancelled.
    [[nodiscard]] AnyCancellable bindTextColor(VOVColorKey key);
    [[nodiscard]] AnyCancellable bindFont(VOVFontKey key);

    // When the text is wider than the label, its font shrinks, down to `factor` times its size
    // (1, the default: never), and what still does not fit is cut with an ellipsis.
    void setMinimumScaleFactor(double factor);
    double minimumScaleFactor() const { return minimumScaleFactor_; }
    // The font the text is drawn with at the label's current width.
    QFont fittedFont() const;

    QSize minimumSizeHint() const override;
    // A label that wraps asks for the width of its text on one line, and wraps only when given
    // less; its height then follows the width it is given.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool shrinks() const;
    QFont scaledFont(int pixelSize) const;
    int fontPixelSize() const;

    std::shared_ptr<MainQueue> mainQueue_;
    std::shared_ptr<const VOV> vov_;
    Color textColor_;
    double minimumScaleFactor_ = 1;
};

} // namespace zeruv
