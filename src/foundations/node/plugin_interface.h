#pragma once

#include <concepts>
#include <optional>
#include <variant>

namespace zeruv {

// What a plugin offers its users: its product, when it is enabled. Feature plugin interfaces
// derive from it virtually so that an implementation can take the behaviour from Plugin.
template <typename BuildResult, typename State = std::monostate>
class PluginInterface {
public:
    virtual ~PluginInterface() = default;

    [[nodiscard]] virtual std::optional<BuildResult> create(const State& state) = 0;

    [[nodiscard]] std::optional<BuildResult> create() requires std::default_initializable<State>
    {
        return create(State{});
    }
};

} // namespace zeruv
