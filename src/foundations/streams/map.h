/*
 * map lifts each downstream receiver into a MapReceiver that holds its own copy of the transform
 * and sends transform(value) downstream for every value.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "foundations/streams/detail/lift.h"

namespace zeruv {

namespace detail {

template <class T, class U, class F>
class MapReceiver final : public ForwardingReceiver<T, U> {
public:
    MapReceiver(const F& transform, ReceiverPtr<U> downstream)
        : ForwardingReceiver<T, U>(std::move(downstream)), transform_(std::in_place, transform)
    {}
    void receive(const T& value) override { this->downstream_->receive(std::invoke(*transform_, value)); }
    void dropPayload() noexcept override
    {
        transform_.reset();
        ForwardingReceiver<T, U>::dropPayload();
    }

private:
    // Kept in an optional so dropPayload can destroy the transform, and whatever it captures,
    // before the receiver object itself goes away.
    std::optional<F> transform_;
};

} // namespace detail

// Publishes `transform(value)` for every value.
template <class T>
template <class F>
auto AnyPublisher<T>::map(F&& transform) const
{
    using U = std::decay_t<std::invoke_result_t<std::decay_t<F>&, const T&>>;
    using Fn = std::decay_t<F>;
    // The transform is decayed and stored once in the lambda; each subscription then copies it
    // into its own receiver.
    return detail::lift<U>(*this, [transform = Fn(std::forward<F>(transform))](detail::ReceiverPtr<U> down) {
        return detail::ReceiverPtr<T>(std::make_unique<detail::MapReceiver<T, U, Fn>>(transform, std::move(down)));
    });
}

} // namespace zeruv
