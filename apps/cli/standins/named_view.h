#pragma once

#include <string>

#include "foundations/node/view_controllable.h"

namespace zeruv::cli {

// The view of something the runner stands in for: only a name, for the trace.
class NamedView final : public ViewControllable {
public:
    explicit NamedView(std::string name);

    const std::string& name() const noexcept { return name_; }

    void addChild(ViewControllable& child) override;
    void removeChild(ViewControllable& child) override;

private:
    std::string name_;
};

// How the trace names `view`: its name when it is a NamedView or a headless section view, otherwise
// its type.
std::string viewName(const ViewControllable& view);

} // namespace zeruv::cli
