#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "foundations/node/plugin_interface.h"

namespace zeruv {

// An optional part of a feature, built from its own component when enabled. The enablement
// test runs on every create(), so a switch change is seen the next time the product is asked
// for. A plugin that needs no component may use `void` and be created with no component.
template <typename ComponentT, typename BuildResult, typename State = std::monostate>
class Plugin : public virtual PluginInterface<BuildResult, State> {
public:
    using PluginInterface<BuildResult, State>::create;

    explicit Plugin(std::shared_ptr<ComponentT> component = nullptr) : component_(std::move(component)) {}

    // The product of build(), or none when isEnabled() says no.
    [[nodiscard]] std::optional<BuildResult> create(const State& state) final
    {
        if (!isEnabled(component_, state)) {
            return std::nullopt;
        }
        return build(component_);
    }

protected:
    virtual bool isEnabled(const std::shared_ptr<ComponentT>& /*component*/, const State& /*state*/) { return true; }
    virtual BuildResult build(const std::shared_ptr<ComponentT>& component) = 0;

private:
    const std::shared_ptr<ComponentT> component_;
};

} // namespace zeruv
