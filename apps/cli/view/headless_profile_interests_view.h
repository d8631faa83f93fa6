#pragma once

#include <memory>

#include "cli/view/headless_section_view.h"
#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"
#include "interests/profile_interests_presentable.h"
#include "interests/profile_interests_view_state.h"

namespace zeruv::cli {

// The interests section's view without a toolkit: renders each view state that differs from the
// one it shows, on the main queue, as "rendered" with the pills in display order and the shared
// ones.
class HeadlessProfileInterestsView final : public HeadlessSectionView,
                                           public ProfileInterestsPresentable,
                                           public std::enable_shared_from_this<HeadlessProfileInterestsView> {
public:
    HeadlessProfileInterestsView(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue,
                                 AnyPublisher<ProfileInterestsViewState> viewState);

    // The pills are read-only: there is nothing to report.
    void setReceiver(std::weak_ptr<ProfileInterestsReceiver> /*receiver*/) override {}

protected:
    AnyCancellable render() override;

private:
    const std::shared_ptr<MainQueue> mainQueue_;
    const AnyPublisher<ProfileInterestsViewState> viewState_;
};

} // namespace zeruv::cli
