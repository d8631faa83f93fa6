#pragma once

#include <memory>

#include "cli/view/headless_section_view.h"
#include "experiences/profile_experiences_presentable.h"
#include "experiences/profile_experiences_view_state.h"
#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"
#include "host/localization/localizer.h"

namespace zeruv::cli {

// The experiences section's view without a toolkit: renders each view state that differs from the
// one it shows, on the main queue, as "rendered" with the series' title, its episodes and the
// first page's episode number in the viewer's language.
class HeadlessProfileExperiencesView final : public HeadlessSectionView,
                                             public ProfileExperiencesPresentable,
                                             public std::enable_shared_from_this<HeadlessProfileExperiencesView> {
public:
    HeadlessProfileExperiencesView(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue,
                                   std::shared_ptr<const Localizer> localizer,
                                   AnyPublisher<ProfileExperiencesViewState> viewState);

    // Paging stays inside the view: there is nothing to report.
    void setReceiver(std::weak_ptr<ProfileExperiencesReceiver> /*receiver*/) override {}

protected:
    AnyCancellable render() override;

private:
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<const Localizer> localizer_;
    const AnyPublisher<ProfileExperiencesViewState> viewState_;
};

} // namespace zeruv::cli
