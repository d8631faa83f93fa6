#pragma once

#include <memory>

#include "cli/trace/trace_writer.h"
#include "cli/view/headless_profile_detail_view.h"
#include "profile_detail/view/profile_detail_view_factory.h"

namespace zeruv::cli {

// Makes headless views and keeps the last one in reach of the scenario's taps.
class HeadlessViewFactory final : public ProfileDetailViewFactory {
public:
    HeadlessViewFactory(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue);

    std::shared_ptr<ProfileDetailView> makeView(ProfileDetailViewInputs inputs) override;

    // The view made last, while the screen holds it; null otherwise.
    std::shared_ptr<HeadlessProfileDetailView> view() const { return view_.lock(); }

private:
    TraceWriter& trace_;
    const std::shared_ptr<MainQueue> mainQueue_;
    std::weak_ptr<HeadlessProfileDetailView> view_;
};

} // namespace zeruv::cli
