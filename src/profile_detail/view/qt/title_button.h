#pragma once

#include <vector>

#include <QAbstractButton>
#include <QFont>

#include "host/color.h"

namespace zeruv {

class FocusRing;

// A button that is its title: one or more lines, each in a font of its own, centred, each cut
// with an ellipsis when wider than the button, in one colour, dimmed while pressed. Its alpha
// fades it without giving up its room. Its text, for assistive tools, is its lines one under the
// other. Its contents margins are kept free around the lines. Tab reaches it, ringed inside its
// edges, and Space, Enter or Return press it.
class TitleButton final : public QAbstractButton {
public:
    struct Line {
        QString text;
        QFont font;

        bool operator==(const Line&) const = default;
    };

    static constexpr double pressedAlpha = 0.5;

    explicit TitleButton(QWidget* parent = nullptr);

    const std::vector<Line>& lines() const { return lines_; }
    void setLines(std::vector<Line> lines);
    // Points between one line and the next.
    int lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(int spacing);
    Color titleColor() const { return titleColor_; }
    void setTitleColor(const Color& color);
    // From 0 (invisible) to 1.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int linesHeight() const;

    std::vector<Line> lines_;
    int lineSpacing_ = 0;
    Color titleColor_ = Color::fromRgb(0x000000);
    double alpha_ = 1;
    FocusRing* focusRing_;
};

} // namespace zeruv
