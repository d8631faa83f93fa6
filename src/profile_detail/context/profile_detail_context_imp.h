#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundations/node/abstract_presentable_context.h"
#include "foundations/streams/any_publisher.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/main_queue.h"
#include "host/result.h"
#include "profile_detail/context/loaded_sections.h"
#include "profile_detail/context/profile_detail_context_interface.h"
#include "profile_detail/context/profile_detail_listener.h"
#include "profile_detail/context/profile_detail_view_state.h"
#include "profile_detail/flow/profile_detail_flow_interface.h"
#include "profile_detail/view/profile_detail_presentable.h"
#include "profile_detail/view/profile_detail_receiver.h"
#include "section_contract/config/profile_detail_config.h"
#include "section_contract/data/profile_detail_user.h"
#include "sections/share/profile_share_intent.h"

namespace zeruv {

// The screen's logic. While active it
// - derives the view state from the profile, the loaded sections and the configuration (on the
//   thread of whichever input changed), asking the flow which sections are visible;
// - asks the flow to load the sections for every new user ID, on the main queue, where the
//   sections' reports are recorded too;
// - attaches or removes the tagline card, the note card and the action-button row as their
//   switches and the configuration say;
// - turns share-link outcomes into the share sheet or an alert, on the main queue;
// and it reports the user's decisions to the host's listener. The worker it reaches is the first
// of its workers that is a ProfileDetailWorker. Flow and listener are held weakly.
class ProfileDetailContextImp final : public AbstractPresentableContext<ProfileDetailPresentable>,
                                      public ProfileDetailContextInterface,
                                      public ProfileDetailReceiver,
                                      public std::enable_shared_from_this<ProfileDetailContextImp> {
public:
    // The page scrolls back to its top before an action-button tap reaches the host: no further
    // than the status bar, at most this far, over this long.
    static constexpr double maxClosingScrollOffset = 20;
    static constexpr std::chrono::milliseconds closingScrollDuration{150};

    ProfileDetailContextImp(std::shared_ptr<ProfileDetailPresentable> presentable,
                            std::vector<std::shared_ptr<Worker>> workers,
                            AnyPublisher<std::optional<ProfileDetailUser>> userPublisher,
                            AnyPublisher<Result<ProfileShareIntent>> shareIntentPublisher,
                            CurrentValueSubject<LoadedSections> loadedSectionsSubject,
                            AnyPublisher<ProfileDetailConfig> configPublisher,
                            CurrentValueSubject<std::optional<ProfileDetailViewState>> viewStateSubject,
                            AnyPublisher<bool> taglineEnabledPublisher, AnyPublisher<bool> whisperEnabledPublisher,
                            std::shared_ptr<MainQueue> mainQueue);

    void setFlow(std::weak_ptr<ProfileDetailFlowInterface> flow) { flow_ = std::move(flow); }
    void setListener(std::weak_ptr<ProfileDetailListener> listener) { listener_ = std::move(listener); }

    // From the view.
    void close() override;
    // Shows the share button waiting, then asks the worker for a link to the shown profile.
    void share() override;
    void report() override;
    void photoPageViewed(int index) override;

    // From the sections: recorded in the loaded sections on the main queue, always later, unless
    // another user's sections have been loaded by then.
    void didUpdateSectionVisibility(ProfileSectionType type, bool isLoaded) override;

    // From the action-button row: each scrolls the page back to its top, then tells the host.
    void gamepadDidTapRewind() override;
    void gamepadDidTapPass() override;
    void gamepadDidTapZing() override;
    void gamepadDidTapLike() override;
    void gamepadDidTapBoost() override;

    // From the Instagram section: a tapped photo opens the photo viewer; the rest needs nothing.
    void instagramCollectionDidSelectPhoto(int index) override;
    void instagramCollectionDidScrollToPage(int /*page*/) override {}
    void instagramCollectionDidShowThumbnails(int /*count*/) override {}
    void instagramCollectionDidShowPhotos(int /*count*/) override {}
    void instagramCollectionDidTapUserName() override {}

    void instagramPhotoViewerDidTapDismiss() override;
    void profileShareDidFinish() override;

    // From the reporting screen. A failed report is logged and the screen stays.
    void didCancelReporting() override;
    void didCompleteReporting(const Result<UserReportCompletion>& result) override;

protected:
    void didBecomeActive() override;

private:
    void publishViewState(const std::optional<ProfileDetailUser>& user, const LoadedSections& sections,
                          const ProfileDetailConfig& config);
    void setLoadingShareLink(bool isLoading);

    void handleShareOutcome(const Result<ProfileShareIntent>& outcome);
    void scrollToTopThenNotify(void (ProfileDetailListener::*notify)());

    std::weak_ptr<ProfileDetailFlowInterface> flow_;
    std::weak_ptr<ProfileDetailListener> listener_;
    const AnyPublisher<std::optional<ProfileDetailUser>> userPublisher_;
    const AnyPublisher<Result<ProfileShareIntent>> shareIntentPublisher_;
    const CurrentValueSubject<LoadedSections> loadedSectionsSubject_;
    const AnyPublisher<ProfileDetailConfig> configPublisher_;
    const CurrentValueSubject<std::optional<ProfileDetailViewState>> viewStateSubject_;
    const AnyPublisher<bool> taglineEnabledPublisher_;
    const AnyPublisher<bool> whisperEnabledPublisher_;
    const std::shared_ptr<MainQueue> mainQueue_;
    // The shown profile's Instagram photo records; read and written on the main thread.
    std::optional<std::vector<AnyDictionary>> instagramPhotos_;
    // Counts the users whose sections were loaded. Sections are loaded, and reports recorded, on
    // the main queue; a report is recorded only while the sections it came from are the current ones.
    std::atomic<std::uint64_t> sectionsGeneration_{0};
};

} // namespace zeruv
