#pragma once

#include <functional>
#include <utility>

#include "foundations/streams/any_publisher.h"

namespace zeruv {

// A read-write view of a value owned elsewhere (a view's property, a model field).
template <class T>
class Binding {
public:
    Binding(std::function<T()> get, std::function<void(const T&)> set) : get_(std::move(get)), set_(std::move(set)) {}

    T get() const { return get_(); }
    void set(const T& value) const { set_(value); }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
};

// Drives `binding` with every value.
template <class T>
AnyCancellable AnyPublisher<T>::bind(const Binding<T>& binding) const
{
    return sink([binding](const T& value) { binding.set(value); });
}

} // namespace zeruv
