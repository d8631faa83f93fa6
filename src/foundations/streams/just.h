/*
 * Just wraps a JustSource that stores one value. Every subscribe delivers a copy of it and then
 * the completion synchronously inside the call, and returns an empty handle because nothing is
 * left to cancel.
 */
#pragma once

#include <utility>

#include "foundations/streams/any_publisher.h"

namespace zeruv {

namespace detail {

template <class T>
class JustSource final : public Source<T> {
public:
    explicit JustSource(T value) : value_(std::move(value)) {}

    AnyCancellable subscribe(ReceiverPtr<T> receiver) override
    {
        receiver->receive(value_);
        receiver->complete();
        return {};
    }

private:
    T value_;
};

} // namespace detail

// Publishes one value to each subscriber, then finishes.
template <class T>
class Just : public AnyPublisher<T> {
public:
    explicit Just(T value) : AnyPublisher<T>(std::make_shared<detail::JustSource<T>>(std::move(value))) {}
};

} // namespace zeruv
