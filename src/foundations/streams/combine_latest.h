#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/detail/delivery_turns.h"

namespace zeruv {

namespace detail {

// Keeps the latest value of every input; a turn delivers them as one tuple, taken under the lock so
// that it holds every change made before it and none half made.
template <class... Ts>
class CombineState final : public DeliveryTurns<CombineState<Ts...>, std::tuple<Ts...>> {
    using Tuple = std::tuple<Ts...>;
    using Turns = DeliveryTurns<CombineState<Ts...>, Tuple>;

public:
    explicit CombineState(ReceiverPtr<Tuple> downstream) : Turns(std::move(downstream), sizeof...(Ts)) {}

    template <std::size_t I>
    void receive(const std::tuple_element_t<I, Tuple>& value)
    {
        std::optional<Tuple> first;
        {
            BiasedLockGuard guard(this->lock_);
            std::get<I>(latest_) = value;
            if (!allPresent(Indices{}) || !this->takeTurn()) return;
            first.emplace(takeLatest());
        }
        this->deliverInTurn(*first);
    }

private:
    friend Turns;
    using Indices = std::index_sequence_for<Ts...>;

    Tuple takeLatest() const { return values(Indices{}); }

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

    std::tuple<std::optional<Ts>...> latest_;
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
        (subscribeInput<Is>(state, std::get<Is>(inputs_)), ...);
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
