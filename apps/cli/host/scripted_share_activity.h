#pragma once

#include <string>
#include <utility>

#include "cli/trace/trace_writer.h"
#include "host/share/share_activity.h"

namespace zeruv::cli {

// A share target of the runner's platform. What it receives goes to the trace ("shareTarget");
// whether it takes the share is the scenario's choice, set before the sheet hands it over.
class ScriptedShareActivity final : public ShareActivity {
public:
    ScriptedShareActivity(TraceWriter& trace, std::string activityType, std::string title)
        : trace_(trace), activityType_(std::move(activityType)), title_(std::move(title))
    {}

    std::string activityType() const override { return activityType_; }
    std::string title() const override { return title_; }
    EncodedImage icon() const override { return {}; }
    bool perform(const ShareItem& item) override
    {
        trace_.write("shareTarget",
                     {{"target", activityType_},
                      {"text", item.text},
                      {"previewImageURL", item.previewImageURL ? nlohmann::ordered_json(item.previewImageURL->text())
                                                               : nlohmann::ordered_json(nullptr)},
                      {"taken", takes}});
        return takes;
    }

    bool takes = true;

private:
    TraceWriter& trace_;
    const std::string activityType_;
    const std::string title_;
};

} // namespace zeruv::cli
