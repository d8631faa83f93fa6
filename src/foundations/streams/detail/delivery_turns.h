#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/detail/biased_lock.h"
#include "foundations/streams/detail/lifetime.h"

namespace zeruv::detail {

// Feeds one downstream receiver from inputs that may send on several threads at once, yet values
// must reach it one at a time and end on the latest, with no lock held while calling out. So
// deliveries take turns: the thread that finds no delivery running delivers, then keeps delivering
// the newest value until none newer waits; a thread that finds one running only leaves its news
// behind. The completion follows once every input has finished and keeps the turn for good, so
// nothing is delivered after it.
//
// `Derived` keeps its news under `lock_` and gives the value to deliver next from `takeLatest()`,
// which the turn calls under the lock whenever news waits.
template <class Derived, class V>
class DeliveryTurns {
public:
    // Finishes once every input has finished.
    void complete()
    {
        {
            BiasedLockGuard guard(lock_);
            if (--active_ != 0 || delivering_) return;
            delivering_ = true;
        }
        deliverWhatWaits();
    }

    const std::shared_ptr<Lifetime> lifetime = std::make_shared<Lifetime>();

protected:
    DeliveryTurns(ReceiverPtr<V> downstream, std::size_t inputs) : active_(inputs), downstream_(std::move(downstream))
    {}
    ~DeliveryTurns() = default;

    // Called under `lock_` once the news is kept: true when the caller now has the turn and must
    // go on with `deliverInTurn`; false when the delivery running takes the news instead.
    bool takeTurn() noexcept
    {
        if (delivering_) {
            fresh_ = true;
            return false;
        }
        delivering_ = true;
        return true;
    }

    // Called without the lock by the thread that took the turn: delivers `first`, then what waits.
    // Inlined into every input's path, as a call of its own costs a measurable share of a value.
    [[gnu::always_inline]] void deliverInTurn(const V& first)
    {
        deliver(first);
        if (!handBackTurn()) [[unlikely]]
            deliverWhatWaits();
    }

    BiasedLock lock_;

private:
    void deliver(const V& value)
    {
        if (!lifetime->isCancelled()) downstream_->receive(value);
    }

    // Ends the turn unless something arrived meanwhile; false when the turn goes on.
    bool handBackTurn()
    {
        BiasedLockGuard guard(lock_);
        if (fresh_ || active_ == 0) return false;
        delivering_ = false;
        return true;
    }

    // Goes on with the turn: the newest value until none newer waits, then the completion once every
    // input has finished.
    [[gnu::noinline]] void deliverWhatWaits()
    {
        for (;;) {
            std::optional<V> next;
            {
                BiasedLockGuard guard(lock_);
                if (fresh_) {
                    fresh_ = false;
                    next.emplace(static_cast<Derived*>(this)->takeLatest());
                } else if (active_ != 0) {
                    delivering_ = false;
                    return;
                }
            }
            if (!next) break;
            deliver(*next);
        }
        if (!lifetime->isCancelled()) downstream_->complete();
    }

    std::size_t active_;
    bool delivering_ = false;
    bool fresh_ = false; // news newer than the last value taken waits
    ReceiverPtr<V> downstream_;
};

// The receiver of input `I` of a turn-taking `State`: passes its values to `receive<I>` and its
// completion on.
template <class State, std::size_t I, class T>
class TurnInput final : public Receiver<T> {
public:
    explicit TurnInput(std::shared_ptr<State> state) : state_(std::move(state)) {}
    void receive(const T& value) override { state_->template receive<I>(value); }
    void complete() override { state_->complete(); }
    void dropPayload() noexcept override { state_.reset(); }

private:
    std::shared_ptr<State> state_;
};

// Subscribes `state` to `input` as its input `I`, for as long as the state's lifetime lasts.
template <std::size_t I, class State, class T>
void subscribeInput(const std::shared_ptr<State>& state, const AnyPublisher<T>& input)
{
    state->lifetime->add(input.subscribe(std::make_unique<TurnInput<State, I, T>>(state)));
}

} // namespace zeruv::detail
