#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/detail/biased_lock.h"
#include "foundations/streams/detail/lifetime.h"

namespace zeruv {

namespace detail {

// Inputs may send on several threads at once, yet the tuples must reach downstream one at a time
// and end on the latest of every input, with no lock held while calling out. So deliveries take
// turns: the thread that finds no delivery running delivers, then keeps delivering the newest tuple
// until none newer waits; a thread that finds one running only leaves its value behind.
template <class... Ts>
class CombineState {
public:
    using Tuple = std::tuple<Ts...>;

    explicit CombineState(ReceiverPtr<Tuple> downstream) : downstream_(std::move(downstream)) {}

    template <std::size_t I>
    void receive(const std::tuple_element_t<I, Tuple>& value)
    {
        std::optional<Tuple> first;
        {
            BiasedLockGuard guard(lock_);
            std::get<I>(latest_) = value;
            if (!allPresent(Indices{})) return;
            if (delivering_) {
                fresh_ = true;
                return;
            }
            delivering_ = true;
            first.emplace(values(Indices{}));
        }
        deliver(*first);
        if (!handBackTurn()) [[unlikely]]
            deliverWhatWaits();
    }

    // Finishes once every input has finished.
    void complete()
    {
        {
            BiasedLockGuard guard(lock_);
            if (--active_ != 0 || delivering_) return;
            delivering_ = true;
        }
        deliverWhatWaits();
    }

    const std::shared_ptr<Lifetime> lifetime = std::make_shared<Lifetime>();

private:
    using Indices = std::index_sequence_for<Ts...>;

    void deliver(const Tuple& tuple)
    {
        if (!lifetime->isCancelled()) downstream_->receive(tuple);
    }

    // Ends the turn unless something arrived meanwhile; false when the turn goes on.
    bool handBackTurn()
    {
        BiasedLockGuard guard(lock_);
        if (fresh_ || active_ == 0) return false;
        delivering_ = false;
        return true;
    }

    // Goes on with the turn: the newest tuple until none newer waits, then the completion once every
    // input has finished. The completion keeps the turn for good, so nothing is delivered after it.
    [[gnu::noinline]] void deliverWhatWaits()
    {
        for (;;) {
            std::optional<Tuple> next;
            {
                BiasedLockGuard guard(lock_);
                if (fresh_) {
                    fresh_ = false;
                    next.emplace(values(Indices{}));
                } else if (active_ != 0) {
                    delivering_ = false;
                    return;
                }
            }
            if (!next) break;
            deliver(*next);
        }
        if (!lifetime->isCancelled()) downstream_->complete();
    }

    template <std::size_t... Is>
    bool allPresent(std::index_sequence<Is...>) const
    {
        return (std::get<Is>(latest_).has_value() && ...);
    }
    template <std::size_t... Is>
    Tuple values(std::index_sequence<Is...>) const
    {
        return Tuple(*std::get<Is>(latest_)...);
    }

    BiasedLock lock_;
    std::tuple<std::optional<Ts>...> latest_;
    std::size_t active_ = sizeof...(Ts);
    bool delivering_ = false;
    bool fresh_ = false; // a tuple newer than the last one taken waits
    ReceiverPtr<Tuple> downstream_;
};

template <std::size_t I, class... Ts>
class CombineReceiver final : public Receiver<std::tuple_element_t<I, std::tuple<Ts...>>> {
public:
    explicit CombineReceiver(std::shared_ptr<CombineState<Ts...>> state) : state_(std::move(state)) {}
    void receive(const std::tuple_element_t<I, std::tuple<Ts...>>& value) override
    {
        state_->template receive<I>(value);
    }
    void complete() override { state_->complete(); }
    void dropPayload() noexcept override { state_.reset(); }

private:
    std::shared_ptr<CombineState<Ts...>> state_;
};

template <class... Ts>
class CombineLatestSource final : public Source<std::tuple<Ts...>> {
public:
    explicit CombineLatestSource(AnyPublisher<Ts>... inputs) : inputs_(std::move(inputs)...) {}

    AnyCancellable subscribe(ReceiverPtr<std::tuple<Ts...>> receiver) override
    {
        auto state = std::make_shared<CombineState<Ts...>>(std::move(receiver));
        subscribeAll(state, std::index_sequence_for<Ts...>{});
        return Lifetime::handle(state->lifetime);
    }

private:
    template <std::size_t... Is>
    void subscribeAll(const std::shared_ptr<CombineState<Ts...>>& state, std::index_sequence<Is...>)
    {
        (state->lifetime->add(std::get<Is>(inputs_).subscribe(std::make_unique<CombineReceiver<Is, Ts...>>(state))),
         ...);
    }

    std::tuple<AnyPublisher<Ts>...> inputs_;
};

} // namespace detail

// Publishes the tuple of the latest values once every input has published, then on every change
// of any input, and finishes once every input has finished.
//
// Inputs may send on different threads: tuples still reach the subscriber one at a time, never
// overlapping, and the last one holds the latest value of every input. A tuple may then arrive on
// another input's thread, and changes that arrive while one is being delivered (from another thread
// or from the subscriber itself) are merged into the next tuple rather than nested inside it.
template <class T>
template <class... Others>
auto AnyPublisher<T>::combineLatest(const Others&... others) const
{
    static_assert(sizeof...(Others) >= 1 && sizeof...(Others) <= 3, "combineLatest takes one to three publishers");
    using Tuple = std::tuple<T, typename Others::Output...>;
    return AnyPublisher<Tuple>(
        std::make_shared<detail::CombineLatestSource<T, typename Others::Output...>>(*this, others.asPublisher()...));
}

} // namespace zeruv
