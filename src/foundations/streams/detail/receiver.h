#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

#include "foundations/streams/any_cancellable.h"

namespace zeruv::detail {

template <class T>
class Receiver;

// What a receiver is linked into (a subject's subscriber list); told when the receiver cancels.
template <class T>
class LinkOwner {
public:
    virtual void remove(Receiver<T>* receiver) noexcept = 0;

protected:
    ~LinkOwner() = default;
};

// The downstream end of one subscription. A publisher calls `receive` for every value and
// `complete` at most once, after which it calls nothing more.
//
// A receiver also carries the fields a subject needs to keep it in its subscriber list and to hand
// out its AnyCancellable, so that subscribing to a subject costs one allocation.
template <class T>
class Receiver : public CancelNode {
public:
    ~Receiver() override = default;

    virtual void receive(const T& value) = 0;
    virtual void complete() = 0;
    // Drops what the receiver holds (callbacks and what they captured, downstream receivers);
    // called once it can receive nothing more, so that state does not outlive the subscription.
    virtual void dropPayload() noexcept = 0;

    void cancel() noexcept override
    {
        if (link.cancelled.load(std::memory_order_acquire)) return;
        link.cancelled.store(true, std::memory_order_release);
        if (link.owner) link.owner->remove(this);
    }

    // Owned by the subject that links the receiver.
    struct Link {
        std::atomic<bool> cancelled{false};
        bool linked = false; // guarded by the owner's lock
        std::atomic<Receiver*> next{nullptr};
        Receiver* prev = nullptr; // guarded by the owner's lock
        std::shared_ptr<LinkOwner<T>> owner;
    } link;

    // Makes this new, unshared receiver the list's and one handle's: two references, no atomics.
    AnyCancellable adoptForList(std::shared_ptr<LinkOwner<T>> owner) noexcept
    {
        link.owner = std::move(owner);
        setCountsUnshared(2);
        return AnyCancellable::adopt(this);
    }

protected:
    Receiver() = default;
};

template <class T>
using ReceiverPtr = std::unique_ptr<Receiver<T>>;

// Receiver over two callables; the workhorse of sink().
template <class T, class OnValue, class OnComplete>
class CallbackReceiver final : public Receiver<T> {
public:
    CallbackReceiver(OnValue onValue, OnComplete onComplete)
        : callbacks_(std::in_place, std::move(onValue), std::move(onComplete))
    {}
    void receive(const T& value) override { callbacks_->onValue(value); }
    void complete() override { callbacks_->onComplete(); }
    void dropPayload() noexcept override { callbacks_.reset(); }

private:
    struct Callbacks {
        Callbacks(OnValue v, OnComplete c) : onValue(std::move(v)), onComplete(std::move(c)) {}
        OnValue onValue;
        OnComplete onComplete;
    };
    std::optional<Callbacks> callbacks_;
};

template <class T, class OnValue, class OnComplete>
ReceiverPtr<T> makeReceiver(OnValue&& onValue, OnComplete&& onComplete)
{
    return std::make_unique<CallbackReceiver<T, std::decay_t<OnValue>, std::decay_t<OnComplete>>>(
        std::forward<OnValue>(onValue), std::forward<OnComplete>(onComplete));
}

struct Ignore {
    template <class... A>
    void operator()(const A&...) const noexcept
    {}
};

} // namespace zeruv::detail
