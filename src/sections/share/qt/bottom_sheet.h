#pragma once

#include <functional>
#include <utility>

#include <QWidget>

namespace zeruv {

// A modal sheet over whatever lies beneath it: the whole widget dimmed, and along its bottom edge
// a white panel with rounded top corners, as tall as its content asks. A click on the dimmed part,
// outside the panel, calls the backdrop tap handler.
class BottomSheet final : public QWidget {
public:
    static constexpr double cornerRadius = 14;
    // Black at 40%: what is beneath stays visible but clearly out of reach.
    static constexpr int backdropAlpha = 102;

    explicit BottomSheet(QWidget* parent = nullptr);

    // Lay the sheet's content out in it.
    QWidget& panel() const { return *panel_; }
    void setBackdropTapHandler(std::function<void()> handler) { backdropTapped_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* panel_;
    std::function<void()> backdropTapped_;
    bool pressedOnBackdrop_ = false;
};

} // namespace zeruv
