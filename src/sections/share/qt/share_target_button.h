#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QString>

namespace zeruv {

class ElidedLabel;
class RoundedImageView;

// One share target as the sheet offers it: its icon, a rounded square, over its title in small
// text, cut with an ellipsis when wider than the button. Without an icon the square is grey with
// the title's first letter. Tab reaches it; a click, Space or Enter presses it.
class ShareTargetButton final : public QAbstractButton {
public:
    static constexpr int iconSide = 56;
    static constexpr double iconCornerRadius = 13;
    static constexpr int buttonWidth = 76;

    ShareTargetButton(const QString& title, QImage icon, QWidget* parent = nullptr);

    const RoundedImageView& iconView() const { return *iconView_; }
    const ElidedLabel& titleLabel() const { return *titleLabel_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    RoundedImageView* iconView_;
    ElidedLabel* titleLabel_;
};

} // namespace zeruv
