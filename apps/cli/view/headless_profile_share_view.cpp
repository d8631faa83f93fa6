/*
 * Builds headless share sheets over one shared list of scripted targets and records what they do
 * in the trace. The factory makes the target list once and gives it to each sheet. Each sheet
 * narrows the list with ProfileShareSheet::offeredActivities, writes a "shown" line, then waits
 * for the scenario to call shareTo or cancel. Both calls end in close, which marks the sheet
 * closed, writes a "closed" line and passes an outcome to the receiver if the receiver is still
 * alive. After that, both calls return an error message.
 */
#include "cli/view/headless_profile_share_view.h"

#include <algorithm>
#include <utility>

#include "host/share/share_activity_type.h"
#include "sections/share/profile_share_sheet.h"

namespace zeruv::cli {

namespace {

// The targets the runner's platform offers, the sheet's exclusions among them.
std::vector<std::shared_ptr<ShareActivity>> makePlatformTargets(TraceWriter& trace)
{
    // Every target is built on the same trace, so each one can write its own lines when it
    // performs.
    const auto target = [&trace](std::string_view type, const char* title) -> std::shared_ptr<ShareActivity> {
        return std::make_shared<ScriptedShareActivity>(trace, std::string(type), title);
    };
    return {target(ShareActivityType::message, "Messages"), target(ShareActivityType::mail, "Mail"),
            target(ShareActivityType::copyToPasteboard, "Copy"), target(ShareActivityType::print, "Print"),
            target(ShareActivityType::postToTwitter, "Twitter")};
}

} // namespace

// The targets are filtered once here, so shareTo can only find targets that passed the sheet's
// exclusions.
HeadlessProfileShareView::HeadlessProfileShareView(TraceWriter& trace, std::shared_ptr<ShareProfileItemSource> item,
                                                   std::vector<std::shared_ptr<ShareActivity>> targets)
    : trace_(trace), item_(std::move(item)), targets_(ProfileShareSheet::offeredActivities(std::move(targets)))
{
    // The item is read here only for the "shown" line; shareTo reads it again when it hands it to
    // a target. A missing preview image is written as JSON null rather than left out.
    const auto shared = item_->item();
    nlohmann::ordered_json offered = nlohmann::ordered_json::array();
    for (const auto& target : targets_) offered.push_back(target->activityType());
    trace_.write("shareSheet",
                 {{"event", "shown"},
                  {"text", shared.text},
                  {"previewImageURL", shared.previewImageURL ? nlohmann::ordered_json(shared.previewImageURL->text())
                                                             : nlohmann::ordered_json(nullptr)},
                  {"targets", std::move(offered)}});
}

std::optional<std::string> HeadlessProfileShareView::shareTo(const std::string& activityType, bool taken)
{
    // A closed sheet refuses further actions, so the receiver hears at most one outcome per sheet.
    if (closed_) return "the share sheet has closed";
    const auto target = std::find_if(targets_.begin(), targets_.end(),
                                     [&](const auto& offered) { return offered->activityType() == activityType; });
    // Matching is on the exact activity type. For example, asking for a type that the sheet
    // excluded gives this error, even though the platform offers it.
    if (target == targets_.end()) return "the share sheet offers no target \"" + activityType + "\"";
    // Every target of the runner's platform is scripted.
    static_cast<ScriptedShareActivity&>(**target).takes = taken;
    // The scenario's `taken` is set on the target before it performs. Whatever perform returns is
    // passed on as whether sharing completed.
    return close(activityType, (*target)->perform(item_->item()));
}

std::optional<std::string> HeadlessProfileShareView::cancel()
{
    if (closed_) return "the share sheet has closed";
    // Cancelling reports no activity and no completion.
    return close(std::nullopt, false);
}

std::optional<std::string> HeadlessProfileShareView::close(std::optional<std::string> activityType, bool completed)
{
    // closed_ is set before the receiver is told, so a receiver that calls back into the sheet
    // gets the closed error.
    closed_ = true;
    trace_.write("shareSheet", {{"event", "closed"}});
    // The receiver is held weakly. If it is gone, the sheet still closes and writes its trace
    // line, but reports nothing.
    if (const auto receiver = receiver_.lock()) {
        receiver->didFinishSharing(ProfileShareSheet::outcome(std::move(activityType), completed));
    }
    // Closing itself always succeeds; errors come only from the checks in shareTo and cancel.
    return std::nullopt;
}

// The platform targets are made once per factory, and every sheet it makes gets a copy of the same
// list.
HeadlessProfileShareViewFactory::HeadlessProfileShareViewFactory(TraceWriter& trace)
    : trace_(trace), platformTargets_(makePlatformTargets(trace))
{}

ProfileShareView HeadlessProfileShareViewFactory::makeView(std::shared_ptr<ShareProfileItemSource> item,
                                                           ProfileShareViewState /*state*/)
{
    auto view = std::make_shared<HeadlessProfileShareView>(trace_, std::move(item), platformTargets_);
    // Only a weak reference is kept, so the factory never keeps a sheet alive.
    latest_ = view;
    // The single sheet fills both parts of the returned pair.
    return {view, view};
}

} // namespace zeruv::cli
