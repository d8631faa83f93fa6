#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace zeruv {

namespace detail {

template <typename ComponentT, typename DynamicComponentDependency>
struct ComponentFactoryOf {
    using type = std::function<std::shared_ptr<ComponentT>(DynamicComponentDependency)>;
};

template <typename ComponentT>
struct ComponentFactoryOf<ComponentT, void> {
    using type = std::function<std::shared_ptr<ComponentT>()>;
};

template <typename T>
concept NotVoid = !std::is_void_v<T>;

} // namespace detail

// Makes one use of a feature: a new component from `componentFactory`, then whatever
// `build(component, dynamicBuildDependency)` creates with it (context, workers, flow, view).
// A feature's public build method gathers its run-time arguments into the dynamic build
// dependency and calls `buildWithDynamicDependency`. When the component itself needs a
// run-time argument, `DynamicComponentDependency` names it and the factory receives it.
template <typename ComponentT, typename Result, typename DynamicBuildDependency,
          typename DynamicComponentDependency = void>
class AbstractBuilder {
public:
    using ComponentFactory = typename detail::ComponentFactoryOf<ComponentT, DynamicComponentDependency>::type;

    explicit AbstractBuilder(ComponentFactory componentFactory) : componentFactory_(std::move(componentFactory)) {}
    virtual ~AbstractBuilder() = default;

protected:
    Result buildWithDynamicDependency(
        DynamicBuildDependency dynamicBuildDependency) requires std::is_void_v<DynamicComponentDependency>
    {
        return build(componentFactory_(), std::move(dynamicBuildDependency));
    }

    template <detail::NotVoid ComponentDependency = DynamicComponentDependency>
    Result buildWithDynamicDependency(DynamicBuildDependency dynamicBuildDependency,
                                      std::type_identity_t<ComponentDependency> dynamicComponentDependency)
    {
        return build(componentFactory_(std::move(dynamicComponentDependency)), std::move(dynamicBuildDependency));
    }

    virtual Result build(std::shared_ptr<ComponentT> component, DynamicBuildDependency dynamicBuildDependency) = 0;

private:
    ComponentFactory componentFactory_;
};

} // namespace zeruv
