/*
 * Wraps a publisher so that each subscription made through it raises a shared atomic count and
 * cancelling it lowers the count again. A test can then read how many subscriptions are alive on
 * the upstream. `counted` builds the wrapped publisher from an upstream and a counter the test
 * keeps.
 */
#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "foundations/streams/any_publisher.h"

namespace zeruv::testing {

// `upstream` as seen through a counter of the subscriptions alive on it.
template <class T>
class CountedPublisherSource final : public detail::Source<T> {
public:
    CountedPublisherSource(AnyPublisher<T> upstream, std::shared_ptr<std::atomic<int>> live)
        : upstream_(std::move(upstream)), live_(std::move(live))
    {}

    AnyCancellable subscribe(detail::ReceiverPtr<T> receiver) override
    {
        // The count rises before the upstream subscribe, so it already includes this subscription
        // if the upstream delivers values during the call.
        ++*live_;
        auto inner = upstream_.subscribe(std::move(receiver));
        // The lambda keeps its own copy of the counter pointer, so a cancel after this source is
        // gone still decrements a live counter.
        return AnyCancellable([inner = std::move(inner), live = live_] {
            inner.cancel();
            --*live;
        });
    }

private:
    AnyPublisher<T> upstream_;
    std::shared_ptr<std::atomic<int>> live_;
};

template <class T>
AnyPublisher<T> counted(AnyPublisher<T> upstream, const std::shared_ptr<std::atomic<int>>& live)
{
    return makePublisher<T, CountedPublisherSource<T>>(std::move(upstream), live);
}

} // namespace zeruv::testing
