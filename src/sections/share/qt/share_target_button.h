#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QString>

namespace zeruv {

class ElidedLabel;
class FocusRing;
class RoundedImageView;

// One share target as the sheet offers it: its icon, a rounded square, over its title in small
// text, cut with an ellipsis when wider than the button. Without an icon the square is grey with
// the title's first letter. Tab reaches it, ringed around the icon (see FocusRing); a click,
// Space, Enter or Return presses it. Assistive tools know it as a button named by its title.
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

private:
    RoundedImageView* iconView_;
    ElidedLabel* titleLabel_;
    FocusRing* focusRing_;
};

} // namespace zeruv
