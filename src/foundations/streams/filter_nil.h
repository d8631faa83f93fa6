/*
 * Adds filterNil() to publishers of std::optional values. lift wraps each downstream receiver in a
 * FilterNilReceiver, which forwards only engaged values, unwrapped, and leaves every other call to
 * ForwardingReceiver.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "foundations/streams/detail/lift.h"

namespace zeruv {

namespace detail {

// True only for std::optional specialisations; the static_assert in filterNil() uses it to reject
// any other element type at compile time.
template <class T>
inline constexpr bool isOptional = false;
template <class U>
inline constexpr bool isOptional<std::optional<U>> = true;

template <class U>
class FilterNilReceiver final : public ForwardingReceiver<std::optional<U>, U> {
public:
    using ForwardingReceiver<std::optional<U>, U>::ForwardingReceiver;
    void receive(const std::optional<U>& value) override
    {
        // An empty optional produces no downstream call at all, not even a skipped slot.
        if (value) this->downstream_->receive(*value);
    }
};

} // namespace detail

// Drops absent values and unwraps the others.
template <class T>
auto AnyPublisher<T>::filterNil() const
{
    static_assert(detail::isOptional<T>, "filterNil() needs a publisher of std::optional values");
    using U = typename T::value_type;
    return detail::lift<U>(*this, [](detail::ReceiverPtr<U> down) {
        return detail::ReceiverPtr<T>(std::make_unique<detail::FilterNilReceiver<U>>(std::move(down)));
    });
}

} // namespace zeruv
