/*
 * Runs the profile screen's logic by subscribing, when it becomes active, to the profile, the
 * loaded-section map, the configuration, the share-link outcomes and the tagline and note
 * switches, and turning them into view states and flow calls. The view state is rebuilt from the
 * latest profile, sections and configuration, and the flow chooses which sections are visible. A
 * section report updates the loaded-section map, and that feeds back into the same rebuild. Taps
 * from the view, the sections and the action-button row go to the first ProfileDetailWorker among
 * the workers, to the flow or to the host listener. Flow and listener are locked on each call, so
 * once either is gone the call does nothing.
 */
#include "profile_detail/context/profile_detail_context_imp.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "foundations/streams/assign.h"
#include "foundations/streams/combine_latest.h"
#include "foundations/streams/filter_nil.h"
#include "foundations/streams/log.h"
#include "foundations/streams/map.h"
#include "foundations/streams/receive_on.h"
#include "foundations/streams/remove_duplicates.h"
#include "profile_detail/worker/profile_detail_worker.h"
#include "profile_detail/worker/profile_detail_worker_imp.h"
#include "sections/instagram/instagram_photo_url.h"

namespace zeruv {

ProfileDetailContextImp::ProfileDetailContextImp(
    std::shared_ptr<ProfileDetailPresentable> presentable, std::vector<std::shared_ptr<Worker>> workers,
    AnyPublisher<std::optional<ProfileDetailUser>> userPublisher,
    AnyPublisher<Result<ProfileShareIntent>> shareIntentPublisher,
    CurrentValueSubject<LoadedSections> loadedSectionsSubject, AnyPublisher<ProfileDetailConfig> configPublisher,
    CurrentValueSubject<std::optional<ProfileDetailViewState>> viewStateSubject,
    AnyPublisher<bool> taglineEnabledPublisher, AnyPublisher<bool> whisperEnabledPublisher,
    std::shared_ptr<MainQueue> mainQueue)
    : AbstractPresentableContext(std::move(presentable), std::move(workers)), userPublisher_(std::move(userPublisher)),
      shareIntentPublisher_(std::move(shareIntentPublisher)), loadedSectionsSubject_(std::move(loadedSectionsSubject)),
      configPublisher_(std::move(configPublisher)), viewStateSubject_(std::move(viewStateSubject)),
      taglineEnabledPublisher_(std::move(taglineEnabledPublisher)),
      whisperEnabledPublisher_(std::move(whisperEnabledPublisher)), mainQueue_(std::move(mainQueue))
{}

void ProfileDetailContextImp::didBecomeActive()
{
    // Each subscription reaches the context through this weak pointer rather than a strong one.
    const auto self = weak_from_this();

    // Emits once each of the three inputs has a value, then again on every change to any of them.
    // There is no receiveOn, so the rebuild runs on the thread of whichever input fired.
    userPublisher_.combineLatest(loadedSectionsSubject_, configPublisher_)
        .sink(self,
              [](ProfileDetailContextImp& context,
                 const std::tuple<std::optional<ProfileDetailUser>, LoadedSections, ProfileDetailConfig>& inputs) {
                  const auto& [user, sections, config] = inputs;
                  context.publishViewState(user, sections, config);
              })
        .store(cancellables);

    // The photos the Instagram collection shows, for the photo the user picks there.
    userPublisher_
        .map([](const std::optional<ProfileDetailUser>& user) { return user ? user->instagramPhotos : std::nullopt; })
        .receiveOn(mainQueue_)
        .assign(&ProfileDetailContextImp::instagramPhotos_, self)
        .store(cancellables);

    // Absent users are filtered out and repeated IDs dropped, so sections reload only when the
    // shown user changes. For example, A, A, none, B loads sections twice.
    userPublisher_
        .map([](const std::optional<ProfileDetailUser>& user) {
            return user ? std::optional<std::string>(user->userID) : std::nullopt;
        })
        .filterNil()
        .removeDuplicates()
        .receiveOn(mainQueue_)
        .sink(self,
              [](ProfileDetailContextImp& context, const std::string& userID) {
                  // Reports of the previous user's sections still on their way are void from here.
                  context.sectionsGeneration_.fetch_add(1, std::memory_order_relaxed);
                  // The generation is bumped before loadSections, so any report raised while the
                  // new sections are built already carries the new generation.
                  if (const auto flow = context.flow_.lock()) {
                      flow->loadSections(userID);
                  }
              })
        .store(cancellables);

    // removeDuplicates keeps a repeated true from reaching the flow again; attachTagline also
    // returns early when a tagline is already attached.
    taglineEnabledPublisher_.removeDuplicates()
        .receiveOn(mainQueue_)
        .sink(self,
              [](ProfileDetailContextImp& context, const bool& isEnabled) {
                  if (const auto flow = context.flow_.lock()) {
                      isEnabled ? flow->attachTagline() : flow->detachTagline();
                  }
              })
        .store(cancellables);

    // Each outcome is handled on the main queue, and handling it clears the waiting state that
    // share() set.
    shareIntentPublisher_.receiveOn(mainQueue_)
        .sink(self, [](ProfileDetailContextImp& context,
                       const Result<ProfileShareIntent>& outcome) { context.handleShareOutcome(outcome); })
        .store(cancellables);

    whisperEnabledPublisher_.removeDuplicates()
        .receiveOn(mainQueue_)
        .sink(self,
              [](ProfileDetailContextImp& context, const bool& isEnabled) {
                  if (const auto flow = context.flow_.lock()) {
                      isEnabled ? flow->attachWhisper() : flow->detachWhisper();
                  }
              })
        .store(cancellables);

    // There is no receiveOn here, so attaching or detaching the row runs on the configuration's
    // thread. For example, isPresentingMatch true detaches the row even when hideGamepad is false.
    configPublisher_
        .sink(self,
              [](ProfileDetailContextImp& context, const ProfileDetailConfig& config) {
                  const auto flow = context.flow_.lock();
                  if (!flow) {
                      return;
                  }
                  // Not on one's own profile, not on a match, and not when the host hides them.
                  if (!config.hideGamepad && !config.isCurrentUserProfile && !config.isPresentingMatch) {
                      flow->attachGamepad();
                  } else {
                      flow->detachGamepad();
                  }
              })
        .store(cancellables);
}

// Keeps only the types reported true, so a section reported false or not yet reported counts as
// hidden. The flow starts and ends sections to match and returns the visible types in its own
// order; if the flow is gone, the view state lists no sections. loadingShareLink is always false
// here, so any rebuild ends the share button's waiting state.
void ProfileDetailContextImp::publishViewState(const std::optional<ProfileDetailUser>& user,
                                               const LoadedSections& sections, const ProfileDetailConfig& config)
{
    std::set<ProfileSectionType> loaded;
    for (const auto& [type, isLoaded] : sections) {
        if (isLoaded) {
            loaded.insert(type);
        }
    }
    std::vector<ProfileSectionType> visibleSections;
    if (const auto flow = flow_.lock()) {
        visibleSections = flow->updateVisibleSections(loaded);
    }
    viewStateSubject_.send(ProfileDetailViewState{
        .firstName = user ? user->firstName : std::nullopt,
        .loadingShareLink = false,
        .photo = user ? user->photo : std::nullopt,
        .shareProfile = config.shareProfile,
        .visibleSections = std::move(visibleSections),
    });
}

void ProfileDetailContextImp::setLoadingShareLink(bool isLoading)
{
    // Only the waiting flag of the latest view state changes. Before the first view state exists
    // there is nothing to change, and the call does nothing.
    auto viewState = viewStateSubject_.value();
    if (!viewState) {
        return;
    }
    viewState->loadingShareLink = isLoading;
    viewStateSubject_.send(viewState);
}

// Clears the waiting state first, whatever the outcome. A failure shows an alert whose text
// depends on whether the error is the worker's ProfileDetailError. A success presents the share
// sheet.
void ProfileDetailContextImp::handleShareOutcome(const Result<ProfileShareIntent>& outcome)
{
    setLoadingShareLink(false);
    const auto flow = flow_.lock();
    if (!outcome) {
        if (flow) {
            flow->showShareError(outcome.error().is<ProfileDetailWorkerImp::ProfileDetailError>());
        }
        return;
    }
    const auto& intent = *outcome;
    if (flow) {
        flow->presentShare(intent);
    }
    if (const auto& response = intent.response(); response && response->link) {
        // Only a response that carries a link reaches the worker, which stores it for the user; an
        // intent without a response or link is still presented.
        withFirstWorker<ProfileDetailWorker>([&](ProfileDetailWorker& worker) { worker.updateUser(*response->link); });
    }
}

void ProfileDetailContextImp::close()
{
    if (const auto listener = listener_.lock()) {
        listener->profileDetailDidTapClose();
    }
}

void ProfileDetailContextImp::share()
{
    // The flag is set before the worker is asked, so the outcome that arrives later clears it. The
    // photo sent is the one in the latest view state, or none if no view state exists yet.
    setLoadingShareLink(true);
    const auto viewState = viewStateSubject_.value();
    withFirstWorker<ProfileDetailWorker>(
        [&](ProfileDetailWorker& worker) { worker.showShare(viewState ? viewState->photo : std::nullopt); });
}

void ProfileDetailContextImp::report()
{
    withFirstWorker<ProfileDetailWorker>([&](const ProfileDetailWorker& worker) {
        // Reporting opens only when the worker knows a user ID and the flow still exists;
        // otherwise the tap does nothing.
        const auto userID = worker.userID();
        const auto flow = flow_.lock();
        if (userID && flow) {
            flow->openReporting(*userID);
        }
    });
}

void ProfileDetailContextImp::photoPageViewed(int index)
{
    withFirstWorker<ProfileDetailWorker>([index](ProfileDetailWorker& worker) { worker.pageViewPhoto(index); });
}

void ProfileDetailContextImp::didUpdateSectionVisibility(ProfileSectionType type, bool isLoaded)
{
    // The generation is read on the caller's thread and compared again on the main queue. For
    // example, a report made at generation 3 is dropped if a new user ID moved the counter to 4
    // before the block ran.
    const auto generation = sectionsGeneration_.load(std::memory_order_relaxed);
    mainQueue_->async([self = weak_from_this(), type, isLoaded, generation] {
        const auto context = self.lock();
        if (!context || context->sectionsGeneration_.load(std::memory_order_relaxed) != generation) {
            return;
        }
        // Copies the whole map, sets one entry and sends it back, which re-runs the view-state
        // rebuild. A later report for the same type overwrites the earlier one.
        auto sections = context->loadedSectionsSubject_.value();
        sections[type] = isLoaded;
        context->loadedSectionsSubject_.send(sections);
    });
}

void ProfileDetailContextImp::scrollToTopThenNotify(void (ProfileDetailListener::*notify)())
{
    withFirstWorker<ProfileDetailWorker>([&](const ProfileDetailWorker& worker) {
        // Scrolls up by the status-bar height, capped at maxClosingScrollOffset. A 47-point status
        // bar gives an offset of 20 and a target of (0, -20); a 12-point one gives (0, -12).
        const double offset = std::min(worker.statusBarHeight(), maxClosingScrollOffset);
        // The listener is captured weakly and looked up only when the animation completes, so a
        // host that is gone by then is not told.
        presentable()->animateContentOffset(Point{0, -offset}, closingScrollDuration, [listener = listener_, notify] {
            if (const auto target = listener.lock()) {
                std::invoke(notify, *target);
            }
        });
    });
}

void ProfileDetailContextImp::gamepadDidTapRewind()
{
    // Each action button maps to its matching listener member, and all five take the same
    // scroll-then-notify path.
    scrollToTopThenNotify(&ProfileDetailListener::profileDetailDidTapRewind);
}

void ProfileDetailContextImp::gamepadDidTapPass()
{
    scrollToTopThenNotify(&ProfileDetailListener::profileDetailDidTapPass);
}

void ProfileDetailContextImp::gamepadDidTapZing()
{
    scrollToTopThenNotify(&ProfileDetailListener::profileDetailDidTapZing);
}

void ProfileDetailContextImp::gamepadDidTapLike()
{
    scrollToTopThenNotify(&ProfileDetailListener::profileDetailDidTapLike);
}

void ProfileDetailContextImp::gamepadDidTapBoost()
{
    scrollToTopThenNotify(&ProfileDetailListener::profileDetailDidTapBoost);
}

void ProfileDetailContextImp::instagramCollectionDidSelectPhoto(int index)
{
    if (const auto flow = flow_.lock()) {
        // Looks up the URL for the tapped index in the stored Instagram records. The flow takes an
        // optional URL, so the viewer opens even when the lookup gives none.
        flow->showInstagramPhotoViewer(instagramPhotoURL(instagramPhotos_, index));
    }
}

void ProfileDetailContextImp::instagramPhotoViewerDidTapDismiss()
{
    if (const auto flow = flow_.lock()) {
        flow->dismissInstagramPhotoViewer();
    }
}

void ProfileDetailContextImp::profileShareDidFinish()
{
    if (const auto flow = flow_.lock()) {
        flow->detachShare();
    }
}

void ProfileDetailContextImp::didCancelReporting()
{
    if (const auto flow = flow_.lock()) {
        // Cancelling closes the reporting screen with no completion, so the host is not told.
        flow->dismissReporting(nullptr);
    }
}

void ProfileDetailContextImp::didCompleteReporting(const Result<UserReportCompletion>& result)
{
    if (!result) {
        // A failed report is logged at level 5 and returns before the flow is called, so the
        // reporting screen stays open.
        log(
            5, [&] { return AnyLoggable{result.error().description()}; }, {},
            SourceLocation{"ProfileDetailContext", 239, "didCompleteReporting(_:)"});
        return;
    }
    if (const auto flow = flow_.lock()) {
        // The host hears of the report only after the reporting screen's dismissal completes, and
        // only if a reporting flow was there to dismiss.
        flow->dismissReporting([listener = listener_] {
            if (const auto target = listener.lock()) {
                target->profileDetailDidCompleteReport();
            }
        });
    }
}

} // namespace zeruv
