#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <source_location>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace zeruv {

// What every dependency-injection component shares, whatever its dependency: memoised
// ("shared") dependencies and the handle a component passes to the children it creates.
// Components live in std::shared_ptr; a child holds its parent strongly, never the reverse.
class ComponentScope : public std::enable_shared_from_this<ComponentScope> {
public:
    virtual ~ComponentScope() = default;

    ComponentScope(const ComponentScope&) = delete;
    ComponentScope& operator=(const ComponentScope&) = delete;

protected:
    ComponentScope() = default;

    // The value `make` produced the first time this call site ran for this component; later
    // calls return a copy of it without running `make`. Safe to call from several threads.
    //
    //     std::shared_ptr<Subject> subject() const {
    //         return shared([] { return std::make_shared<Subject>(); });
    //     }
    template <std::invocable Make>
    std::decay_t<std::invoke_result_t<Make&>> shared(Make&& make,
                                                     std::source_location site = std::source_location::current()) const;

    // This component, owned as it is owned, to hand to a child component as its parent:
    // `std::make_shared<ChildComponent>(asParent(this))`.
    template <std::derived_from<ComponentScope> Self>
    std::shared_ptr<Self> asParent(const Self* self) const;

private:
    using SiteKey = std::tuple<std::string_view, std::uint_least32_t, std::uint_least32_t, std::type_index>;

    mutable std::recursive_mutex sharedMutex_;
    mutable std::map<SiteKey, std::shared_ptr<void>> sharedValues_;
};

template <std::invocable Make>
std::decay_t<std::invoke_result_t<Make&>> ComponentScope::shared(Make&& make, std::source_location site) const
{
    using Value = std::decay_t<std::invoke_result_t<Make&>>;
    // The factory's type tells apart two call sites that share a source position (macros).
    const SiteKey key{site.file_name(), site.line(), site.column(), std::type_index(typeid(Make))};
    // Held while `make` runs so that the value is made once; recursive because a shared
    // dependency is often made from other shared dependencies of the same component.
    const std::lock_guard lock(sharedMutex_);
    auto& slot = sharedValues_[key];
    if (!slot) {
        slot = std::make_shared<Value>(std::invoke(make));
    }
    return *std::static_pointer_cast<Value>(slot);
}

template <std::derived_from<ComponentScope> Self>
std::shared_ptr<Self> ComponentScope::asParent(const Self* self) const
{
    // Components are immutable scopes apart from their memo, so a const accessor may create
    // children.
    return std::shared_ptr<Self>(std::const_pointer_cast<ComponentScope>(shared_from_this()), const_cast<Self*>(self));
}

} // namespace zeruv
