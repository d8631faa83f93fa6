#pragma once

#include <memory>
#include <utility>

namespace zeruv::detail {

// The downstream end of one subscription. A publisher calls `receive` for every value and
// `complete` at most once, after which it calls nothing more.
template <class T>
class Receiver {
public:
    virtual ~Receiver() = default;
    virtual void receive(const T& value) = 0;
    virtual void complete() = 0;
};

template <class T>
using ReceiverPtr = std::unique_ptr<Receiver<T>>;

// Receiver over two callables; the workhorse of sink().
template <class T, class OnValue, class OnComplete>
class CallbackReceiver final : public Receiver<T> {
public:
    CallbackReceiver(OnValue onValue, OnComplete onComplete)
        : onValue_(std::move(onValue)), onComplete_(std::move(onComplete))
    {}
    void receive(const T& value) override { onValue_(value); }
    void complete() override { onComplete_(); }

private:
    OnValue onValue_;
    OnComplete onComplete_;
};

template <class T, class OnValue, class OnComplete>
ReceiverPtr<T> makeReceiver(OnValue&& onValue, OnComplete&& onComplete)
{
    return std::make_unique<CallbackReceiver<T, std::decay_t<OnValue>, std::decay_t<OnComplete>>>(
        std::forward<OnValue>(onValue), std::forward<OnComplete>(onComplete));
}

struct Ignore {
    template <class... A>
    void operator()(const A&...) const noexcept
    {}
};

} // namespace zeruv::detail
