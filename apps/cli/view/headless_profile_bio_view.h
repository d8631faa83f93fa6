#pragma once

#include <memory>

#include "cli/view/headless_section_view.h"
#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"
#include "sections/bio/profile_bio_presentable.h"
#include "sections/bio/profile_bio_view_state.h"

namespace zeruv::cli {

// The bio section's view without a toolkit: renders every view state on the main queue, as
// "rendered" with the bio.
class HeadlessProfileBioView final : public HeadlessSectionView,
                                     public ProfileBioPresentable,
                                     public std::enable_shared_from_this<HeadlessProfileBioView> {
public:
    HeadlessProfileBioView(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue,
                           AnyPublisher<ProfileBioViewState> viewState);

    void setReceiver(std::weak_ptr<ProfileBioReceiver> receiver) override { receiver_ = std::move(receiver); }

protected:
    AnyCancellable render() override;

private:
    const std::shared_ptr<MainQueue> mainQueue_;
    const AnyPublisher<ProfileBioViewState> viewState_;
    std::weak_ptr<ProfileBioReceiver> receiver_;
};

} // namespace zeruv::cli
