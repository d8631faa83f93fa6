/*
 * Turns each presented alert into one "alert" trace line holding its title and message, each null
 * when absent, and an ordered array of its buttons, each with its title and a style name.
 */
#include "cli/host/recording_modal_window.h"

#include "cli/trace/trace_json.h"

namespace zeruv::cli {

namespace {

// Standard actions are written as "default", and the trailing return covers any value outside the
// three listed enumerators.
const char* styleName(AlertActionStyle style)
{
    switch (style) {
    case AlertActionStyle::standard:
        return "default";
    case AlertActionStyle::cancel:
        return "cancel";
    case AlertActionStyle::destructive:
        return "destructive";
    }
    return "default";
}

} // namespace

RecordingModalWindow::RecordingModalWindow(TraceWriter& trace) : trace_(trace) {}

void RecordingModalWindow::present(Alert alert)
{
    nlohmann::ordered_json actions = nlohmann::ordered_json::array();
    for (const auto& action : alert.actions) {
        actions.push_back({{"title", action.title}, {"style", styleName(action.style)}});
    }
    trace_.write("alert", {{"title", orNull(alert.title)}, {"message", orNull(alert.message)}, {"actions", actions}});
}

} // namespace zeruv::cli
