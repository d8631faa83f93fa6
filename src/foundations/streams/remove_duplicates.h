/*
 * removeDuplicates gives each subscription a receiver that remembers the last value it let through
 * and drops a value that compares equal to it with operator==.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "foundations/streams/detail/biased_lock.h"
#include "foundations/streams/detail/lift.h"

namespace zeruv {

namespace detail {

template <class T>
class RemoveDuplicatesReceiver final : public ForwardingReceiver<T, T> {
public:
    using ForwardingReceiver<T, T>::ForwardingReceiver;

    void receive(const T& value) override
    {
        if (isRepeat(value)) return;
        this->downstream_->receive(value);
    }

private:
    bool isRepeat(const T& value)
    {
        // The comparison and the update share one lock, so concurrent receives cannot both pass
        // against the same old value. Receiving 1, 1, 2, 1 forwards 1, 2, 1.
        BiasedLockGuard guard(lock_);
        // The first value always passes, since last_ starts empty.
        if (last_ && *last_ == value) return true;
        last_ = value;
        return false;
    }

    BiasedLock lock_;
    std::optional<T> last_;
};

} // namespace detail

// Drops a value equal to the one before it (per subscription).
template <class T>
AnyPublisher<T> AnyPublisher<T>::removeDuplicates() const
{
    return detail::lift<T>(*this, [](detail::ReceiverPtr<T> down) {
        return detail::ReceiverPtr<T>(std::make_unique<detail::RemoveDuplicatesReceiver<T>>(std::move(down)));
    });
}

} // namespace zeruv
