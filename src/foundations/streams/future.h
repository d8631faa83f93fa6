/*
 * Implements a one-shot Future. FutureState holds the single result and a list of waiting
 * subscribers, each a FutureWaiter that also serves as its cancellation handle. Promise calls
 * fulfil, which stores the first value, swaps the waiters out under the lock and delivers the
 * value and then the completion to each of them outside it. Subscribing once the result exists
 * delivers at once and returns an empty handle; subscribing earlier registers a waiter. Cancelling
 * reaches the state through a weak reference.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "foundations/streams/any_publisher.h"

namespace zeruv {

namespace detail {

template <class T>
class FutureState;

template <class T>
class FutureWaiter final : public CancelNode {
public:
    FutureWaiter(ReceiverPtr<T> r, std::weak_ptr<FutureState<T>> state)
        : receiver(std::move(r)), state_(std::move(state))
    {}

    void cancel() noexcept override
    {
        // Cancelling after the state is destroyed finds the weak pointer expired and does nothing.
        if (auto state = state_.lock()) state->remove(this);
    }

    ReceiverPtr<T> receiver;

private:
    std::weak_ptr<FutureState<T>> state_;
};

template <class T>
class FutureState final : public Source<T>, public std::enable_shared_from_this<FutureState<T>> {
    using Waiter = FutureWaiter<T>;

public:
    ~FutureState() override
    {
        // Releases the references that the waiting list took at subscribe for waiters still in it.
        for (Waiter* w : waiting_) w->release();
    }

    void fulfil(T value)
    {
        std::vector<Waiter*> waiting;
        {
            std::lock_guard lock(mutex_);
            // Any later value is dropped without a delivery.
            if (result_) return;
            result_.emplace(std::move(value));
            // Swapping empties the list under the lock, so delivery runs without the mutex, and a
            // concurrent remove no longer finds these waiters to erase and release.
            waiting.swap(waiting_);
        }
        for (Waiter* w : waiting) {
            // Taking the receiver under the lock races with remove: whichever moves it first wins.
            // A cancelled waiter therefore gets nothing, and a receiver already taken for delivery
            // is not dropped by a cancel.
            ReceiverPtr<T> receiver = takeReceiver(w);
            if (receiver) deliver(*receiver);
            w->release();
        }
    }

    AnyCancellable subscribe(ReceiverPtr<T> receiver) override
    {
        std::unique_lock lock(mutex_);
        if (result_) {
            lock.unlock();
            deliver(*receiver);
            return {};
        }
        // retain takes the reference held by waiting_; remove, fulfil and the destructor each
        // release it when the waiter leaves the list.
        auto* waiter = new Waiter(std::move(receiver), this->weak_from_this());
        waiter->retain();
        waiting_.push_back(waiter);
        return AnyCancellable(waiter);
    }

    // Drops the receiver at once; a delivery already in flight on another thread finds it gone.
    void remove(Waiter* waiter) noexcept
    {
        // Declared before the lock guard, so the receiver it ends up holding is destroyed after
        // the mutex is unlocked.
        ReceiverPtr<T> dropped;
        std::lock_guard lock(mutex_);
        dropped = std::move(waiter->receiver);
        if (auto it = std::find(waiting_.begin(), waiting_.end(), waiter); it != waiting_.end()) {
            waiting_.erase(it);
            waiter->release();
        }
    }

private:
    ReceiverPtr<T> takeReceiver(Waiter* w)
    {
        std::lock_guard lock(mutex_);
        return std::move(w->receiver);
    }

    void deliver(Receiver<T>& receiver)
    {
        // Called only after result_ is set, and it is emplaced at most once, so reading it without
        // the lock sees a settled value.
        receiver.receive(*result_);
        receiver.complete();
    }

    std::mutex mutex_;
    std::optional<T> result_;
    std::vector<Waiter*> waiting_;
};

} // namespace detail

// Completes a Future; only the first call counts.
template <class T>
class Promise {
public:
    explicit Promise(std::shared_ptr<detail::FutureState<T>> state) : state_(std::move(state)) {}
    void operator()(T value) const { state_->fulfil(std::move(value)); }

private:
    std::shared_ptr<detail::FutureState<T>> state_;
};

// Runs `attempt` at once with a promise; every subscriber receives the promised value, now or
// when it arrives, then the end of the stream.
template <class T>
class Future : public AnyPublisher<T> {
public:
    explicit Future(const std::function<void(Promise<T>)>& attempt)
        : Future(std::make_shared<detail::FutureState<T>>(), attempt)
    {}

private:
    Future(std::shared_ptr<detail::FutureState<T>> state, const std::function<void(Promise<T>)>& attempt)
        : AnyPublisher<T>(state)
    {
        // attempt runs inside the constructor with a promise sharing the publisher's state, so it
        // may fulfil before anyone subscribes.
        attempt(Promise<T>(std::move(state)));
    }
};

} // namespace zeruv
