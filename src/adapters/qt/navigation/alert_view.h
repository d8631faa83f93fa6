#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "adapters/qt/navigation/window_cover.h"
#include "foundations/streams/main_queue.h"
#include "host/navigation/alert.h"

class QPushButton;

namespace zeruv {

// An alert over the window it covers: the window dimmed and, in its middle, a white card with the
// title and the message above a button for each action, in the order given: side by side when
// there are two, one under the other otherwise. Destructive actions have red titles, cancel actions
// bold ones.
//
// A click on a button, Enter or Space on the focused one, or Esc for the first cancel action (when
// there is one) closes the alert: hidden at once, deleted later, the keyboard focus back where it
// was; then the action's handler runs from the main queue. An alert closes once. Clicks beside the
// card do nothing, since an alert waits for an answer; Tab moves between its buttons only; Esc
// reaches the alert before the shortcuts of the views it covers. Used on the main thread.
class AlertView final : public QWidget {
public:
    static constexpr int cardWidth = 270;
    static constexpr int buttonHeight = 44;
    static constexpr double cornerRadius = 14;
    // Black at 40%, as under the sheets.
    static constexpr int backdropAlpha = 102;

    AlertView(Alert alert, std::shared_ptr<MainQueue> mainQueue, QWidget& window);

    // One an action, in the order given.
    const std::vector<QPushButton*>& buttons() const { return buttons_; }
    const QWidget& card() const { return *card_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* makeText(const Alert& alert);
    QWidget* makeButtons();
    // Closes the alert, then runs the handler of the action at `index`.
    void close(std::size_t index);
    // The first cancel action, if any.
    std::vector<AlertAction>::const_iterator cancelAction() const;

    const std::vector<AlertAction> actions_;
    const std::shared_ptr<MainQueue> mainQueue_;
    std::vector<QPushButton*> buttons_;
    QWidget* card_;
    WindowCover cover_;
    QPointer<QWidget> previousFocus_;
    bool closed_ = false;
};

} // namespace zeruv
