#pragma once

#include <vector>

namespace zeruv {

// What a plugin list offers its users. Feature plugin list interfaces derive from it virtually.
template <typename BuildResult>
class PluginListInterface {
public:
    virtual ~PluginListInterface() = default;

    // The products of the enabled plugins, in plugin order.
    [[nodiscard]] virtual std::vector<BuildResult> createAll() = 0;
};

} // namespace zeruv
