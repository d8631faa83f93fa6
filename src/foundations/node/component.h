#pragma once

#include <memory>
#include <utility>

#include "foundations/node/component_scope.h"

namespace zeruv {

// A dependency-injection scope. `Dependency` is the interface listing what this component needs
// from its parent; the parent (usually another component implementing that interface) is given
// at creation. Subclasses expose their dependencies as methods, forwarding to `parent()` or
// making them, once per component with `shared(...)` where they must be shared.
template <typename Dependency>
class Component : public ComponentScope {
public:
    explicit Component(std::shared_ptr<Dependency> parent) : parent_(std::move(parent)) {}

    [[nodiscard]] const std::shared_ptr<Dependency>& parent() const { return parent_; }

private:
    std::shared_ptr<Dependency> parent_;
};

} // namespace zeruv
