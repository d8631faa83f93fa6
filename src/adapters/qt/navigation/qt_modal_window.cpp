/*
 * Turns each alert into an AlertView laid over the host window, brought to the front and given the
 * focus. Before that, it drops alerts whose host window is gone and gives alerts without actions a
 * cancel-styled OK button, so that every view shown can be closed.
 */
#include "adapters/qt/navigation/qt_modal_window.h"

#include <utility>

#include "adapters/qt/navigation/alert_view.h"
#include "foundations/streams/log.h"

namespace zeruv {

QtModalWindow::QtModalWindow(QWidget& hostWindow, std::shared_ptr<MainQueue> mainQueue)
    : hostWindow_(&hostWindow), mainQueue_(std::move(mainQueue))
{}

void QtModalWindow::present(Alert alert)
{
    if (hostWindow_ == nullptr) {
        log(5, [] { return AnyLoggable{"An alert over a host window that no longer exists is not shown"}; },
            {{"title", alert.title.value_or("")}});
        return;
    }
    if (alert.actions.empty()) {
        log(5, [] { return AnyLoggable{"An alert without actions gets an OK button"}; },
            {{"title", alert.title.value_or("")}});
        alert.actions.push_back(AlertAction{.title = "OK", .style = AlertActionStyle::cancel});
    }
    // No pointer to the view is kept here, so presenting the same alert twice makes two
    // independent views.
    auto* view = new AlertView(std::move(alert), mainQueue_, *hostWindow_);
    view->show();
    view->raise();
    view->setFocus(Qt::OtherFocusReason);
}

} // namespace zeruv
