#pragma once

#include <memory>

#include "cli/view/headless_section_view.h"
#include "foundations/streams/any_publisher.h"
#include "profile_info/section/profile_info_presentable.h"
#include "profile_info/section/profile_info_view_state.h"

namespace zeruv::cli {

// The identity section's view without a toolkit: renders every view state on the thread that
// delivers it, as "rendered" with the name, age, attribute lines and badge.
class HeadlessProfileInfoView final : public HeadlessSectionView,
                                      public ProfileInfoPresentable,
                                      public std::enable_shared_from_this<HeadlessProfileInfoView> {
public:
    HeadlessProfileInfoView(TraceWriter& trace, AnyPublisher<ProfileInfoViewState> viewState);

    void setReceiver(std::weak_ptr<ProfileInfoReceiver> receiver) override { receiver_ = std::move(receiver); }

protected:
    AnyCancellable render() override;

private:
    const AnyPublisher<ProfileInfoViewState> viewState_;
    std::weak_ptr<ProfileInfoReceiver> receiver_;
};

} // namespace zeruv::cli
