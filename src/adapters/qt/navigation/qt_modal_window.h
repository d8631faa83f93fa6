#pragma once

#include <memory>

#include <QPointer>

#include "foundations/streams/main_queue.h"
#include "host/navigation/modal_window.h"

class QWidget;

namespace zeruv {

// Shows alerts as AlertViews over a host window, each above everything the window shows when it
// opens, views presented by the navigator included. An alert lives until it is answered, even
// past the modal window; its handlers run on `mainQueue`.
//
// An alert without actions could never close: it gets an "OK" cancel button, and is logged. One
// presented after the host window is gone is logged and dropped. Used on the main thread.
class QtModalWindow final : public ModalWindow {
public:
    QtModalWindow(QWidget& hostWindow, std::shared_ptr<MainQueue> mainQueue);

    void present(Alert alert) override;

private:
    QPointer<QWidget> hostWindow_;
    const std::shared_ptr<MainQueue> mainQueue_;
};

} // namespace zeruv
