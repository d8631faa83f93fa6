#pragma once

#include <memory>
#include <utility>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/detail/lifetime.h"
#include "foundations/streams/main_queue.h"

namespace zeruv {

namespace detail {

// Lives until the last queued delivery has run; the downstream receiver is only touched there. It
// does not hold the queue: a queue released with deliveries still in it must free them.
template <class T>
struct ReceiveOnState {
    explicit ReceiveOnState(ReceiverPtr<T> down) : downstream(std::move(down)) {}
    ReceiverPtr<T> downstream;
    std::shared_ptr<Lifetime> lifetime = std::make_shared<Lifetime>();
};

template <class T>
class ReceiveOnReceiver final : public Receiver<T> {
public:
    ReceiveOnReceiver(std::shared_ptr<MainQueue> queue, std::shared_ptr<ReceiveOnState<T>> state)
        : queue_(std::move(queue)), state_(std::move(state))
    {}

    void receive(const T& value) override
    {
        queue_->async([state = state_, value] {
            if (!state->lifetime->isCancelled()) state->downstream->receive(value);
        });
    }
    void complete() override
    {
        queue_->async([state = state_] {
            if (!state->lifetime->isCancelled()) state->downstream->complete();
        });
    }
    void dropPayload() noexcept override
    {
        queue_.reset();
        state_.reset();
    }

private:
    std::shared_ptr<MainQueue> queue_;
    std::shared_ptr<ReceiveOnState<T>> state_;
};

template <class T>
class ReceiveOnSource final : public Source<T> {
public:
    ReceiveOnSource(AnyPublisher<T> upstream, std::shared_ptr<MainQueue> queue)
        : upstream_(std::move(upstream)), queue_(std::move(queue))
    {}

    AnyCancellable subscribe(ReceiverPtr<T> receiver) override
    {
        auto state = std::make_shared<ReceiveOnState<T>>(std::move(receiver));
        state->lifetime->add(upstream_.subscribe(std::make_unique<ReceiveOnReceiver<T>>(queue_, state)));
        return Lifetime::handle(state->lifetime);
    }

private:
    AnyPublisher<T> upstream_;
    std::shared_ptr<MainQueue> queue_;
};

} // namespace detail

// Delivers every value and the completion later, on `queue`, in the order they were sent.
template <class T>
AnyPublisher<T> AnyPublisher<T>::receiveOn(std::shared_ptr<MainQueue> queue) const
{
    return AnyPublisher<T>(std::make_shared<detail::ReceiveOnSource<T>>(*this, std::move(queue)));
}

} // namespace zeruv
