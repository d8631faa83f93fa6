#pragma once

#include <memory>
#include <utility>

#include "foundations/streams/any_publisher.h"

namespace zeruv::detail {

// The source of an operator that handles each subscription by wrapping the downstream receiver
// in one of its own and subscribing that upstream. `Wrap` maps ReceiverPtr<U> to ReceiverPtr<T>.
template <class T, class U, class Wrap>
class LiftSource final : public Source<U> {
public:
    LiftSource(AnyPublisher<T> upstream, Wrap wrap) : upstream_(std::move(upstream)), wrap_(std::move(wrap)) {}

    AnyCancellable subscribe(ReceiverPtr<U> receiver) override
    {
        return upstream_.subscribe(wrap_(std::move(receiver)));
    }

private:
    AnyPublisher<T> upstream_;
    Wrap wrap_;
};

template <class U, class T, class Wrap>
AnyPublisher<U> lift(const AnyPublisher<T>& upstream, Wrap&& wrap)
{
    return AnyPublisher<U>(std::make_shared<LiftSource<T, U, std::decay_t<Wrap>>>(upstream, std::forward<Wrap>(wrap)));
}

// Base of receivers that pass completion on unchanged.
template <class T, class U>
class ForwardingReceiver : public Receiver<T> {
public:
    explicit ForwardingReceiver(ReceiverPtr<U> downstream) : downstream_(std::move(downstream)) {}
    void complete() override { downstream_->complete(); }
    void dropPayload() noexcept override { downstream_.reset(); }

protected:
    ReceiverPtr<U> downstream_;
};

} // namespace zeruv::detail
