#pragma once

#include <concepts>
#include <expected>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace zeruv {

namespace detail {
std::string readableTypeName(const std::type_info& type);

template <class T>
inline constexpr bool isExpected = false;
template <class T, class E>
inline constexpr bool isExpected<std::expected<T, E>> = true;
} // namespace detail

// Any failure, carried as a value. Callers inspect it by its exact type: `error.as<APIError>()`
// yields the APIError inside (or null), `error.is<SomeEnum>()` tells whether it is one.
//
// A type describes itself through a free `describe(const E&)` found by argument-dependent lookup;
// without one the description is the type's name. Two errors are equal when they hold the same
// type and equal values; a type without == is equal only to copies of the same Error.
class Error {
public:
    template <class E>
    // A std::expected is never an error itself; excluding it keeps Result<T>'s own copy checks
    // from going round through this constructor.
    requires(!std::same_as<std::remove_cvref_t<E>, Error> && !detail::isExpected<std::remove_cvref_t<E>>)
        Error(E error) // implicit on purpose: `return std::unexpected(APIError{...})` must convert
        : content_(std::make_shared<const Content<E>>(std::move(error)))
    {}

    template <class E>
    const E* as() const noexcept
    {
        const auto* content = dynamic_cast<const Content<E>*>(content_.get());
        return content ? &content->error : nullptr;
    }

    template <class E>
    bool is() const noexcept
    {
        return as<E>() != nullptr;
    }

    std::string description() const { return content_->description(); }

    friend bool operator==(const Error& a, const Error& b)
    {
        return a.content_ == b.content_ || a.content_->equals(*b.content_);
    }

private:
    class AnyContent {
    public:
        virtual ~AnyContent() = default;
        virtual std::string description() const = 0;
        virtual bool equals(const AnyContent& other) const = 0;
    };

    template <class E>
    class Content final : public AnyContent {
    public:
        explicit Content(E e) : error(std::move(e)) {}

        std::string description() const override
        {
            if constexpr (requires { describe(error); }) {
                return describe(error);
            } else {
                return detail::readableTypeName(typeid(E));
            }
        }

        bool equals(const AnyContent& other) const override
        {
            if constexpr (std::equality_comparable<E>) {
                const auto* same = dynamic_cast<const Content*>(&other);
                return same && same->error == error;
            } else {
                return false;
            }
        }

        const E error;
    };

    std::shared_ptr<const AnyContent> content_;
};

} // namespace zeruv
