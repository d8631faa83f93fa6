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

template <class... Ts>
class CombineState {
public:
    using Tuple = std::tuple<Ts...>;

    explicit CombineState(ReceiverPtr<Tuple> downstream) : downstream_(std::move(downstream)) {}

    template <std::size_t I>
    void receive(const std::tuple_element_t<I, Tuple>& value)
    {
        std::optional<Tuple> ready;
        {
            BiasedLockGuard guard(lock_);
            std::get<I>(latest_) = value;
            if (allPresent(std::index_sequence_for<Ts...>{})) ready.emplace(values(std::index_sequence_for<Ts...>{}));
        }
        if (ready && !lifetime->isCancelled()) downstream_->receive(*ready);
    }

    // Finishes once every input has finished.
    void complete()
    {
        bool done = false;
        {
            BiasedLockGuard guard(lock_);
            done = --active_ == 0;
        }
        if (done && !lifetime->isCancelled()) downstream_->complete();
    }

    const std::shared_ptr<Lifetime> lifetime = std::make_shared<Lifetime>();

private:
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
// of any input.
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
