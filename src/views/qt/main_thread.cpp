/*
 * Reports whether the caller runs on the Qt application's thread, and queues work onto that thread
 * through the application object.
 */
#include "views/qt/main_thread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include "foundations/streams/log.h"

namespace zeruv {

bool isMainThread()
{
    const auto* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

void postToMainThread(std::function<void()> task)
{
    auto* application = QCoreApplication::instance();
    if (application == nullptr) {
        log(5, [] { return AnyLoggable{"No Qt application: work for the main thread is dropped"}; });
        return;
    }
    // A queued connection runs the task later, from the event loop of the application object's
    // thread, even when called from that thread.
    QMetaObject::invokeMethod(application, std::move(task), Qt::QueuedConnection);
}

} // namespace zeruv
