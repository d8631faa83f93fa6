#pragma once

#include <QLabel>

namespace zeruv {

// One line of plain text that, when wider than the label, is cut with an ellipsis where `mode`
// says. text() keeps the whole text; the label asks for no minimum width, so a layout may narrow it.
class ElidedLabel final : public QLabel {
public:
    explicit ElidedLabel(Qt::TextElideMode mode, QWidget* parent = nullptr);

    // The text as drawn at the label's current width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::TextElideMode mode_;
};

} // namespace zeruv
