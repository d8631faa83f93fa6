#pragma once

#include <memory>
#include <utility>

#include "foundations/streams/any_publisher.h"

namespace zeruv {

// Writes every value into `owner->*member` while the owner lives; holds the owner weakly, so an
// object may assign a stream into its own property without keeping itself alive.
template <class T>
template <class Owner, class Member>
AnyCancellable AnyPublisher<T>::assign(Member Owner::*member, std::weak_ptr<Owner> owner) const
{
    return sink(std::move(owner), [member](Owner& target, const T& value) { target.*member = value; });
}

} // namespace zeruv
