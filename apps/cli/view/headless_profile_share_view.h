#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/host/scripted_share_activity.h"
#include "cli/trace/trace_named.h"
#include "cli/trace/trace_writer.h"
#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/view_controllable.h"
#include "sections/share/profile_share_view_factory.h"

namespace zeruv::cli {

// The share sheet without a toolkit: it says what it shares and to which targets, and the scenario
// chooses a target or cancels. Like a platform sheet it closes itself, then reports once.
class HeadlessProfileShareView final : public ViewControllable,
                                       public ProfileSharePresentable,
                                       public TraceNamed,
                                       private LeakTrackedNode {
public:
    HeadlessProfileShareView(TraceWriter& trace, std::shared_ptr<ShareProfileItemSource> item,
                             std::vector<std::shared_ptr<ShareActivity>> targets);

    void setReceiver(std::weak_ptr<ProfileShareReceiver> receiver) override { receiver_ = std::move(receiver); }
    std::string traceName() const override { return "shareSheet"; }
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}

    // Hands the item to the target `activityType`, which takes it or not. What went wrong, if
    // the sheet has closed or offers no such target.
    std::optional<std::string> shareTo(const std::string& activityType, bool taken);
    // What went wrong, if the sheet has closed.
    std::optional<std::string> cancel();

private:
    std::optional<std::string> close(std::optional<std::string> activityType, bool completed);

    TraceWriter& trace_;
    const std::shared_ptr<ShareProfileItemSource> item_;
    const std::vector<std::shared_ptr<ShareActivity>> targets_;
    std::weak_ptr<ProfileShareReceiver> receiver_;
    bool closed_ = false;
};

// Makes the headless share sheets over the runner's platform targets, and keeps the last sheet,
// weakly, for the scenario.
class HeadlessProfileShareViewFactory final : public ProfileShareViewFactory {
public:
    explicit HeadlessProfileShareViewFactory(TraceWriter& trace);

    ProfileShareView makeView(std::shared_ptr<ShareProfileItemSource> item, ProfileShareViewState state) override;

    // The sheet made last while it lives; null otherwise.
    std::shared_ptr<HeadlessProfileShareView> sheet() const { return latest_.lock(); }

private:
    TraceWriter& trace_;
    const std::vector<std::shared_ptr<ShareActivity>> platformTargets_;
    std::weak_ptr<HeadlessProfileShareView> latest_;
};

} // namespace zeruv::cli
