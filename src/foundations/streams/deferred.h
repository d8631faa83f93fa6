#pragma once

#include <functional>
#include <utility>

#include "foundations/streams/any_publisher.h"

namespace zeruv {

namespace detail {

template <class T>
class DeferredSource final : public Source<T> {
public:
    explicit DeferredSource(std::function<AnyPublisher<T>()> create) : create_(std::move(create)) {}

    AnyCancellable subscribe(ReceiverPtr<T> receiver) override { return create_().subscribe(std::move(receiver)); }

private:
    std::function<AnyPublisher<T>()> create_;
};

} // namespace detail

// Runs `createPublisher` once for every subscription and subscribes to what it returns.
template <class T>
class Deferred : public AnyPublisher<T> {
public:
    explicit Deferred(std::function<AnyPublisher<T>()> createPublisher)
        : AnyPublisher<T>(std::make_shared<detail::DeferredSource<T>>(std::move(createPublisher)))
    {}
};

} // namespace zeruv
