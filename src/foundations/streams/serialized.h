#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/detail/delivery_turns.h"

namespace zeruv {

namespace detail {

// The thread with the turn delivers the value it brought without keeping it; only a value that
// arrives during a turn is kept, replacing an older one that waits.
template <class T>
class SerializedState final : public DeliveryTurns<SerializedState<T>, T> {
    using Turns = DeliveryTurns<SerializedState<T>, T>;

public:
    explicit SerializedState(ReceiverPtr<T> downstream) : Turns(std::move(downstream), 1) {}

    // The values of the one input, input 0.
    template <std::size_t>
    void receive(const T& value)
    {
        {
            BiasedLockGuard guard(this->lock_);
            if (!this->takeTurn()) {
                waiting_ = value;
                return;
            }
        }
        this->deliverInTurn(value);
    }

private:
    friend Turns;

    T takeLatest()
    {
        T next = std::move(*waiting_);
        waiting_.reset();
        return next;
    }

    std::optional<T> waiting_;
};

template <class T>
class SerializedSource final : public Source<T> {
public:
    explicit SerializedSource(AnyPublisher<T> upstream) : upstream_(std::move(upstream)) {}

    AnyCancellable subscribe(ReceiverPtr<T> receiver) override
    {
        auto state = std::make_shared<SerializedState<T>>(std::move(receiver));
        subscribeInput<0>(state, upstream_);
        return Lifetime::handle(state->lifetime);
    }

private:
    AnyPublisher<T> upstream_;
};

} // namespace detail

// Publishes the values one at a time, ending on the latest, for a subscriber fed from several
// threads at once.
//
// Deliveries never overlap. A value that arrives while one is running (from another thread, or
// from the subscriber itself) is not nested inside it: it waits, replacing any older value still
// waiting, and the thread running the delivery delivers it right after that delivery returns. So
// values may be skipped and may arrive on another sender's thread, but none is delivered twice,
// and once values stop coming the last one delivered is the last one that arrived. A value that
// finds no delivery running is delivered at once on its sending thread, so values sent from one
// thread, none of them from inside a delivery, all arrive in order as they would without the
// operator. The completion comes once, after the last value, never alongside one. Cancelling stops
// further deliveries at once, from inside a delivery too; one already running on another thread
// ends first.
template <class T>
AnyPublisher<T> AnyPublisher<T>::serialized() const
{
    return AnyPublisher<T>(std::make_shared<detail::SerializedSource<T>>(*this));
}

} // namespace zeruv
