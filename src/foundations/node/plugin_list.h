#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundations/node/plugin_interface.h"
#include "foundations/node/plugin_list_interface.h"

namespace zeruv {

// An ordered set of plugins with the same kind of product. The plugins are asked for afresh on
// every createAll(), so each call sees the current switches and makes new products.
template <typename ComponentT, typename BuildResult>
class PluginList : public virtual PluginListInterface<BuildResult> {
public:
    explicit PluginList(std::shared_ptr<ComponentT> component) : component_(std::move(component)) {}

    [[nodiscard]] std::vector<BuildResult> createAll() final
    {
        std::vector<BuildResult> results;
        for (const auto& plugin : plugins(component_)) {
            if (auto result = plugin->create()) {
                results.push_back(std::move(*result));
            }
        }
        return results;
    }

protected:
    using PluginPointer = std::shared_ptr<PluginInterface<BuildResult>>;

    // The plugins, in the order their products are wanted.
    virtual std::vector<PluginPointer> plugins(const std::shared_ptr<ComponentT>& component) = 0;

private:
    const std::shared_ptr<ComponentT> component_;
};

} // namespace zeruv
