#pragma once

#include <string>

#include "cli/trace/trace_named.h"
#include "foundations/node/view_controllable.h"

namespace zeruv::cli {

// The view of something the runner stands in for: only a name, for the trace.
class NamedView final : public ViewControllable, public TraceNamed {
public:
    explicit NamedView(std::string name);

    std::string traceName() const override { return name_; }

    void addChild(ViewControllable& child) override;
    void removeChild(ViewControllable& child) override;

private:
    std::string name_;
};

// How the trace names `view`: its trace name when it has one, otherwise its type.
std::string viewName(const ViewControllable& view);

} // namespace zeruv::cli
