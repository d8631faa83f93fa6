#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include <QPointer>

#include "foundations/streams/any_publisher.h"

namespace zeruv {

// Widgets may only be touched on the thread of the Qt application. Streams may deliver on any
// thread, so the views move such work there with the helpers below. An owner is held weakly, as a
// std::weak_ptr or a QPointer, and is only looked at on the main thread, so a view is never kept
// alive, or destroyed, by another thread.

// Whether the caller runs on the thread of the Qt application. False when there is none.
bool isMainThread();

// Queues `task` on the Qt event loop of the main thread. Without an application object the task
// cannot run: it is dropped and the loss is logged.
void postToMainThread(std::function<void()> task);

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

// One subscription's deliveries to the main thread: how many wait in the event loop, and whether
// the subscription has been cancelled.
template <class T, class WeakOwner, class OnValue>
struct MainThreadDelivery {
    MainThreadDelivery(WeakOwner o, OnValue f) : owner(std::move(o)), onValue(std::move(f)) {}

    void run(const T& value)
    {
        if (cancelled.load(std::memory_order_acquire)) return;
        if (auto strong = lockOwner(owner)) std::invoke(onValue, *strong, value);
    }

    WeakOwner owner;
    OnValue onValue;
    std::atomic<int> queued{0};
    std::atomic<bool> cancelled{false};
};

} // namespace detail

// Calls `f(owner)` on the main thread while `owner` lives: at once when called there, otherwise
// from the event loop.
template <class WeakOwner, class F>
void onMainThread(WeakOwner owner, F f)
{
    auto call = [owner = std::move(owner), f = std::move(f)]() mutable {
        if (auto strong = detail::lockOwner(owner)) std::invoke(f, *strong);
    };
    if (isMainThread())
        call();
    else
        postToMainThread(std::move(call));
}

// Subscribes to `publisher` and calls `onValue(owner, value)` on the main thread for every value,
// while `owner` lives. Values sent on the main thread are handled at once, unless values from
// other threads still wait for the event loop: then they queue behind them, so values are handled
// in the order they were sent. After cancelling, values still queued are dropped.
template <class T, class WeakOwner, class OnValue>
[[nodiscard]] AnyCancellable sinkOnMainThread(const AnyPublisher<T>& publisher, WeakOwner owner, OnValue onValue)
{
    using Delivery = detail::MainThreadDelivery<T, WeakOwner, OnValue>;
    auto delivery = std::make_shared<Delivery>(std::move(owner), std::move(onValue));
    auto subscription = publisher.sink([delivery](const T& value) {
        if (isMainThread() && delivery->queued.load(std::memory_order_acquire) == 0) {
            delivery->run(value);
            return;
        }
        delivery->queued.fetch_add(1, std::memory_order_acq_rel);
        postToMainThread([delivery, value] {
            delivery->queued.fetch_sub(1, std::memory_order_acq_rel);
            delivery->run(value);
        });
    });
    return AnyCancellable([delivery, subscription] {
        delivery->cancelled.store(true, std::memory_order_release);
        subscription.cancel();
    });
}

} // namespace zeruv
