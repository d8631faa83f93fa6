#include "adapters/qt/qt_main_queue.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "foundations/streams/log.h"

namespace zeruv {

namespace {

QThread* applicationThread()
{
    if (const auto* application = QCoreApplication::instance()) return application->thread();
    log(5, [] { return AnyLoggable{"QtMainQueue made before the Qt application: its thread stands in"}; });
    return QThread::currentThread();
}

// One timer's task, shared by the timer on the main thread and by its handle, which may be
// cancelled on any thread. Cancelling frees the task at once.
class TimerTask {
public:
    TimerTask(MainQueue::Task task, QThread* mainThread)
        : task_(std::make_shared<const MainQueue::Task>(std::move(task))), mainThread_(mainThread)
    {}

    // Empty once cancelled.
    std::shared_ptr<const MainQueue::Task> current()
    {
        std::lock_guard lock(mutex_);
        return task_;
    }

    // For a timer that fires once: the task leaves with the first caller.
    std::shared_ptr<const MainQueue::Task> take()
    {
        std::lock_guard lock(mutex_);
        return std::exchange(task_, nullptr);
    }

    void cancel()
    {
        take();
        // From another thread the timer may not be touched: its next tick finds no task and ends it.
        if (QThread::currentThread() != mainThread_ || timer == nullptr) return;
        timer->stop();
        timer->deleteLater();
    }

    // Set and read on the main thread only.
    QPointer<QTimer> timer;

private:
    std::mutex mutex_;
    std::shared_ptr<const MainQueue::Task> task_;
    QThread* const mainThread_;
};

} // namespace

QtMainQueue::QtMainQueue() : mainThread_(applicationThread()), context_(new QObject)
{
    if (context_->thread() != mainThread_) context_->moveToThread(mainThread_);
}

QtMainQueue::~QtMainQueue()
{
    if (isMainThread())
        delete context_;
    else
        context_->deleteLater();
}

void QtMainQueue::async(Task task)
{
    QMetaObject::invokeMethod(context_, std::move(task), Qt::QueuedConnection);
}

AnyCancellable QtMainQueue::schedule(Duration delay, Task task)
{
    return startTimer(delay, false, std::move(task));
}

AnyCancellable QtMainQueue::schedulePeriodic(Duration period, Task task)
{
    return startTimer(period, true, std::move(task));
}

bool QtMainQueue::isMainThread() const
{
    return QThread::currentThread() == mainThread_;
}

AnyCancellable QtMainQueue::startTimer(Duration interval, bool periodic, Task task)
{
    auto shared = std::make_shared<TimerTask>(std::move(task), mainThread_);
    const auto milliseconds =
        std::max(std::chrono::milliseconds::zero(), std::chrono::ceil<std::chrono::milliseconds>(interval));
    // Runs on the main thread, where the timer must live.
    auto start = [shared, milliseconds, periodic, context = context_] {
        if (shared->current() == nullptr) return;
        auto* timer = new QTimer(context);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setSingleShot(!periodic);
        timer->setInterval(milliseconds);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, shared, periodic] {
            const auto task = periodic ? shared->current() : shared->take();
            if (!periodic || task == nullptr) timer->deleteLater();
            if (task != nullptr) (*task)();
        });
        shared->timer = timer;
        timer->start();
    };
    if (isMainThread())
        start();
    else
        QMetaObject::invokeMethod(context_, std::move(start), Qt::QueuedConnection);
    return AnyCancellable([shared] { shared->cancel(); });
}

} // namespace zeruv
