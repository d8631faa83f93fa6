#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/completion.h"
#include "foundations/streams/detail/receiver.h"

namespace zeruv {

class MainQueue;
template <class T>
class Binding;

namespace detail {

// What every publisher is underneath: something a receiver can subscribe to.
template <class T>
class Source {
public:
    virtual ~Source() = default;
    virtual AnyCancellable subscribe(ReceiverPtr<T> receiver) = 0;
};

} // namespace detail

// A type-erased stream of values of type T. Copies share the same source.
//
// Operators are declared here and defined one per header (map.h, combine_latest.h, ...), so a file
// pays only for the operators it includes; "streams.h" includes them all.
template <class T>
class AnyPublisher {
public:
    using Output = T;

    explicit AnyPublisher(std::shared_ptr<detail::Source<T>> source) : source_(std::move(source)) {}

    AnyPublisher<T> asPublisher() const { return AnyPublisher<T>(source_); }

    // Calls `onValue` with every value. Prefer the owner form below in objects.
    template <class OnValue>
    [[nodiscard]] AnyCancellable sink(OnValue&& onValue) const
    {
        return sink(std::forward<OnValue>(onValue), detail::Ignore{});
    }

    template <class OnValue, class OnComplete>
    requires std::is_invocable_v<OnComplete&>
    [[nodiscard]] AnyCancellable sink(OnValue&& onValue, OnComplete&& onComplete) const
    {
        return subscribe(detail::makeReceiver<T>(std::forward<OnValue>(onValue), std::forward<OnComplete>(onComplete)));
    }

    // Calls `onValue(owner, value)` while `owner` lives; the subscription does not keep it alive.
    template <class Owner, class OnValue>
    [[nodiscard]] AnyCancellable sink(const std::weak_ptr<Owner>& owner, OnValue&& onValue) const
    {
        return sink([owner, onValue = std::forward<OnValue>(onValue)](const T& value) {
            if (auto strong = owner.lock()) std::invoke(onValue, *strong, value);
        });
    }

    template <class Owner, class OnValue>
    [[nodiscard]] AnyCancellable sink(const std::shared_ptr<Owner>& owner, OnValue&& onValue) const
    {
        return sink(std::weak_ptr<Owner>(owner), std::forward<OnValue>(onValue));
    }

    [[nodiscard]] AnyCancellable subscribe(detail::ReceiverPtr<T> receiver) const
    {
        return source_->subscribe(std::move(receiver));
    }

    // Operators; each is defined in the header of the same name.
    template <class F>
    auto map(F&& transform) const;
    auto filterNil() const;
    AnyPublisher<T> removeDuplicates() const;
    template <class... Others>
    auto combineLatest(const Others&... others) const;
    AnyPublisher<T> receiveOn(std::shared_ptr<MainQueue> queue) const;
    AnyPublisher<T> serialized() const;
    template <class F>
    auto flatMap(F&& transform) const;
    template <class Owner, class Member>
    [[nodiscard]] AnyCancellable assign(Member Owner::*member, std::weak_ptr<Owner> owner) const;
    template <class Owner, class Member>
    [[nodiscard]] AnyCancellable assign(Member Owner::*member, const std::shared_ptr<Owner>& owner) const
    {
        return assign(member, std::weak_ptr<Owner>(owner));
    }
    [[nodiscard]] AnyCancellable bind(const Binding<T>& binding) const;

private:
    std::shared_ptr<detail::Source<T>> source_;
};

// Wraps a source type constructed from `args` as a publisher.
template <class T, class SourceT, class... Args>
AnyPublisher<T> makePublisher(Args&&... args)
{
    return AnyPublisher<T>(std::make_shared<SourceT>(std::forward<Args>(args)...));
}

} // namespace zeruv
