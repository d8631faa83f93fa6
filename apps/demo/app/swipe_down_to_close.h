#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

namespace zeruv {

// Closes a screen shown as a card when it is dragged down from its top and let go, the way a
// phone's card sheet closes. It watches the presses, drags and releases on `view` and everything
// in it, which still get them: a drag that starts with the page scrolled down only scrolls it.
// `close` runs on a later turn of the event loop, after the release has been delivered. Watches
// from construction to destruction; lives on the main thread.
class SwipeDownToClose final : public QObject {
public:
    // How far down the drag must end from where it started, in device-independent pixels.
    static constexpr double threshold = 120;

    SwipeDownToClose(QWidget& view, std::function<void()> close);
    ~SwipeDownToClose() override;
    SwipeDownToClose(const SwipeDownToClose&) = delete;
    SwipeDownToClose& operator=(const SwipeDownToClose&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isInView(QObject* watched) const;
    bool pageIsAtTop() const;

    QPointer<QWidget> view_;
    std::function<void()> close_;
    std::optional<QPointF> start_;
};

} // namespace zeruv
