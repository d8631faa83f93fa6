#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include <QPointer>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"

namespace zeruv {

namespace detail {

template <class Owner>
std::shared_ptr<Owner> lockOwner(const std::weak_ptr<Owner>& owner)
{
    return owner.lock();
}

template <class Owner>
Owner* lockOwner(const QPointer<Owner>& owner)
{
    return owner.data();
}

// One subscription's values on their way to the main thread: how many wait in the queue, and
// whether the subscription has been cancelled. Queued tasks hold this, never the queue, so a
// queue destroyed with tasks in it frees them.
template <class T, class WeakOwner, class OnValue>
struct MainQueueDelivery {
    MainQueueDelivery(WeakOwner o, OnValue f) : owner(std::move(o)), onValue(std::move(f)) {}

    void deliver(const T& value)
    {
        if (cancelled.load(std::memory_order_acquire)) return;
        if (auto strong = lockOwner(owner)) std::invoke(onValue, *strong, value);
    }

    WeakOwner owner;
    OnValue onValue;
    std::atomic<int> waiting{0};
    std::atomic<bool> cancelled{false};
};

} // namespace detail

// Subscribes to `publisher` and calls `onValue(owner, value)` on the thread of `mainQueue` for
// every value, while `owner` lives. Widgets may only be touched on that thread, and streams may
// deliver on any.
//
// Values sent on the main thread are handled at once, unless values from other threads still wait
// in the queue: then they queue behind them, so values are handled in the order they were sent.
// After cancelling, values still queued are dropped.
//
// `owner` is a std::weak_ptr or a QPointer, looked at on the main thread only, so a view is never
// kept alive, or destroyed, by another thread.
template <class T, class WeakOwner, class OnValue>
[[nodiscard]] AnyCancellable sinkOnMainQueue(const AnyPublisher<T>& publisher, std::shared_ptr<MainQueue> mainQueue,
                                             WeakOwner owner, OnValue onValue)
{
    using Delivery = detail::MainQueueDelivery<T, WeakOwner, OnValue>;
    auto delivery = std::make_shared<Delivery>(std::move(owner), std::move(onValue));
    auto subscription = publisher.sink([delivery, mainQueue = std::move(mainQueue)](const T& value) {
        if (mainQueue->isMainThread() && delivery->waiting.load(std::memory_order_acquire) == 0) {
            delivery->deliver(value);
            return;
        }
        delivery->waiting.fetch_add(1, std::memory_order_acq_rel);
        mainQueue->async([delivery, value] {
            delivery->waiting.fetch_sub(1, std::memory_order_acq_rel);
            delivery->deliver(value);
        });
    });
    return AnyCancellable([delivery, subscription] {
        delivery->cancelled.store(true, std::memory_order_release);
        subscription.cancel();
    });
}

} // namespace zeruv
