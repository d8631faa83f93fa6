/*
 * Sizes the cover to the window on construction, then watches the window's events and copies its
 * size on every Resize, letting each event pass on unchanged.
 */
#include "adapters/qt/navigation/window_cover.h"

#include <QEvent>
#include <QWidget>

namespace zeruv {

WindowCover::WindowCover(QWidget& cover, QWidget& window) : cover_(&cover), window_(&window)
{
    cover.resize(window.size());
    window.installEventFilter(this);
}

bool WindowCover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Resize && cover_ != nullptr) cover_->resize(window_->size());
    return false;
}

} // namespace zeruv
