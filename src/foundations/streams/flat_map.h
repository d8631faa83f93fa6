/*
 * Implements flatMap. Each subscription builds one shared FlatMapState holding the downstream
 * receiver, an active count and a Lifetime that keeps the outer and inner subscriptions. The outer
 * receiver counts itself active when it is built. For each value it receives, it turns the value
 * into an inner publisher, counts it, and subscribes an inner receiver that feeds the same state.
 * The downstream completes when the count reaches zero. The handle returned comes from the shared
 * Lifetime, whose cancelled flag stops both forwarding and completion.
 */
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/detail/lifetime.h"

namespace zeruv {

namespace detail {

template <class U>
class FlatMapState {
public:
    explicit FlatMapState(ReceiverPtr<U> downstream) : downstream_(std::move(downstream)) {}

    void receive(const U& value)
    {
        if (!lifetime->isCancelled()) downstream_->receive(value);
    }

    // The outer stream and every inner one count as active; the last to finish finishes us.
    void begin() { active_.fetch_add(1, std::memory_order_relaxed); }
    void finish()
    {
        // fetch_sub returns the previous value, so 1 means this call took the count to zero. With
        // the outer stream and two inners begun, the count goes 3, 2, 1, 0, and only the third
        // finish completes downstream. It does not complete at all once the lifetime is cancelled.
        if (active_.fetch_sub(1, std::memory_order_acq_rel) == 1 && !lifetime->isCancelled()) downstream_->complete();
    }

    const std::shared_ptr<Lifetime> lifetime = std::make_shared<Lifetime>();

private:
    std::atomic<std::size_t> active_{0};
    ReceiverPtr<U> downstream_;
};

// Where an inner subscription's key meets its completion, whichever comes first.
struct InnerSlot {
    // All bits set marks a key that the outer receiver has not stored yet.
    static constexpr Lifetime::Key none = ~Lifetime::Key{0};
    std::atomic<bool> finished{false};
    std::atomic<Lifetime::Key> key{none};
};

template <class U>
class FlatMapInnerReceiver final : public Receiver<U> {
public:
    FlatMapInnerReceiver(std::shared_ptr<FlatMapState<U>> state, std::shared_ptr<InnerSlot> slot)
        : state_(std::move(state)), slot_(std::move(slot))
    {}
    void receive(const U& value) override { state_->receive(value); }
    void complete() override
    {
        // Setting finished before reading key pairs with the outer receiver, which stores key
        // before reading finished. All four accesses are seq_cst, so at least one side sees the
        // other's write, and the finished inner's subscription is removed from the lifetime
        // whichever thread runs first.
        slot_->finished.store(true, std::memory_order_seq_cst);
        if (const auto key = slot_->key.load(std::memory_order_seq_cst); key != InnerSlot::none)
            state_->lifetime->remove(key);
        state_->finish();
    }
    void dropPayload() noexcept override
    {
        state_.reset();
        slot_.reset();
    }

private:
    std::shared_ptr<FlatMapState<U>> state_;
    std::shared_ptr<InnerSlot> slot_;
};

template <class T, class U, class F>
class FlatMapOuterReceiver final : public Receiver<T> {
public:
    FlatMapOuterReceiver(const F& transform, std::shared_ptr<FlatMapState<U>> state)
        : transform_(transform), state_(std::move(state))
    {
        // The outer stream is counted before any inner begins, so inners that finish early cannot
        // drop the count to zero while the outer one still runs.
        state_->begin();
    }

    void receive(const T& value) override
    {
        if (state_->lifetime->isCancelled()) return;
        AnyPublisher<U> inner = std::invoke(transform_, value).asPublisher();
        // Counted before subscribing, because an inner that completes synchronously inside
        // subscribe calls finish at once.
        state_->begin();
        auto slot = std::make_shared<InnerSlot>();
        AnyCancellable subscription = inner.subscribe(std::make_unique<FlatMapInnerReceiver<U>>(state_, slot));
        // An empty handle leaves nothing to keep in the lifetime.
        if (!subscription) return;
        // A finished inner is forgotten so that its subscription does not pile up.
        const auto key = state_->lifetime->add(std::move(subscription));
        slot->key.store(key, std::memory_order_seq_cst);
        if (slot->finished.load(std::memory_order_seq_cst)) state_->lifetime->remove(key);
    }

    void complete() override { state_->finish(); }
    void dropPayload() noexcept override { state_.reset(); }

private:
    F transform_;
    std::shared_ptr<FlatMapState<U>> state_;
};

template <class T, class U, class F>
class FlatMapSource final : public Source<U> {
public:
    FlatMapSource(AnyPublisher<T> upstream, F transform)
        : upstream_(std::move(upstream)), transform_(std::move(transform))
    {}

    AnyCancellable subscribe(ReceiverPtr<U> receiver) override
    {
        auto state = std::make_shared<FlatMapState<U>>(std::move(receiver));
        // The outer receiver is built, and counts itself active, before the upstream subscribe
        // call. An upstream that completes at once therefore finds the count at one and completes
        // downstream.
        state->lifetime->add(upstream_.subscribe(std::make_unique<FlatMapOuterReceiver<T, U, F>>(transform_, state)));
        return Lifetime::handle(state->lifetime);
    }

private:
    AnyPublisher<T> upstream_;
    F transform_;
};

} // namespace detail

// Subscribes to the publisher `transform(value)` returns for every value and merges what all of
// them publish. Cancelling ends the outer subscription and every inner one.
template <class T>
template <class F>
auto AnyPublisher<T>::flatMap(F&& transform) const
{
    using Inner = std::decay_t<std::invoke_result_t<std::decay_t<F>&, const T&>>;
    using U = typename Inner::Output;
    using Fn = std::decay_t<F>;
    return AnyPublisher<U>(std::make_shared<detail::FlatMapSource<T, U, Fn>>(*this, Fn(std::forward<F>(transform))));
}

} // namespace zeruv
