#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "foundations/streams/main_queue.h"
#include "host/app_kit/motion_settings.h"
#include "host/navigation/alert.h"
#include "profile_detail/view/qt/frame_animation.h"

namespace zeruv {

class TitleButton;

// The application's action sheet, over a window it covers: the window dimmed, and at its bottom a
// white card listing the actions in the order given, the cancel actions on a card of their own
// below it. A tap on an action, or on the dimmed window for the cancel action, closes the sheet
// and then runs the action's handler. The sheet slides up as it opens and down as it closes, on
// frames of the main queue, at once while motion is reduced, and deletes itself once closed.
//
// From the keyboard: the sheet takes the focus as it opens, Tab and Backtab go round its actions
// from the top, Space, Enter or Return choose the one that has the focus, and Esc acts as a tap on
// the dimmed window. Once closed, the focus goes back where it was. Assistive tools know the sheet
// as a dialog (its owner names it) and each action as a button named by its title.
class ActionSheet final : public QWidget {
public:
    static constexpr int rowHeight = 57;
    static constexpr int margin = 8;
    static constexpr double cornerRadius = 14;
    static constexpr std::chrono::milliseconds slideDuration{250};
    // The dimming at its darkest.
    static constexpr double backdropAlpha = 0.4;

    // Opens a sheet of `actions` over `window`, which it follows in size.
    static ActionSheet& present(QWidget& window, std::vector<AlertAction> actions, std::shared_ptr<MainQueue> mainQueue,
                                std::shared_ptr<const MotionSettings> motion);

    // One an action, in the order given.
    const std::vector<TitleButton*>& buttons() const { return buttons_; }
    const std::vector<AlertAction>& actions() const { return actions_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ActionSheet(QWidget& window, std::vector<AlertAction> actions, std::shared_ptr<MainQueue> mainQueue,
                std::shared_ptr<const MotionSettings> motion);

    void open();
    // Closes the sheet, then runs the handler of the action at `index`, if any.
    void close(std::optional<std::size_t> index);
    // As a tap on the dimmed window: closes with the cancel action, if there is one.
    void cancel();
    void setShownShare(double share);
    void layoutCards();
    std::vector<std::size_t> rows(bool cancel) const;
    QRectF cardRect(bool cancel) const;
    bool isOnCard(QPointF point) const;

    const std::vector<AlertAction> actions_;
    std::vector<TitleButton*> buttons_;
    FrameAnimation animation_;
    // How far the sheet is open, from 0 (closed) to 1.
    double shown_ = 0;
    bool closing_ = false;
    bool pressedOnBackdrop_ = false;
    QPointer<QWidget> focusBefore_;
};

} // namespace zeruv
