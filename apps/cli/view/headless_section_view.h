#pragma once

#include <concepts>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/trace/trace_named.h"
#include "cli/trace/trace_writer.h"
#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/view_controllable.h"
#include "foundations/streams/any_cancellable.h"
#include "section_contract/profile_section_type.h"

namespace zeruv::cli {

// The view of a section the module makes itself, without a toolkit. It is on screen while the
// page shows it in its column; only then does it render, writing "sectionView" lines to the trace.
class HeadlessSectionView : public ViewControllable, public TraceNamed, private LeakTrackedNode {
public:
    // "section:<type>", as the trace names section views.
    std::string traceName() const override { return name_; }

    void appear();
    void disappear();

    // A section contains nothing.
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}

protected:
    HeadlessSectionView(TraceWriter& trace, ProfileSectionType type);

    // Starts rendering; rendering ends when the returned subscription is cancelled.
    virtual AnyCancellable render() = 0;
    // Writes a "sectionView" line of `event` with the fields `makeFields` makes, if the trace is written.
    template <std::invocable MakeFields>
    void trace(const char* event, MakeFields&& makeFields)
    {
        trace_.write("sectionView", [&] {
            nlohmann::ordered_json line = {{"section", toString(type_)}, {"event", event}};
            line.update(std::invoke(std::forward<MakeFields>(makeFields)));
            return line;
        });
    }
    void trace(const char* event)
    {
        trace(event, [] { return nlohmann::ordered_json::object(); });
    }

private:
    TraceWriter& trace_;
    const ProfileSectionType type_;
    const std::string name_;
    AnyCancellable rendering_;
    bool appeared_ = false;
};

} // namespace zeruv::cli
