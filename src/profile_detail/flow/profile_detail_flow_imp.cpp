/*
 * Builds, starts and ends the profile screen's child flows, and passes the host's transition steps
 * on to the view controller. The context drives it. loadSections replaces the section flows for a
 * user and publishes their initial loaded states, and updateVisibleSections then shows and starts
 * only the loaded ones. The tagline, note and action-button flows are attached or removed on
 * request, each guarded against a second copy. Modal children (photo viewer, share sheet and
 * reporting) are presented through the navigator and found again with firstSubFlow; each
 * presenting path first replaces or keeps the one already shown.
 */
#include "profile_detail/flow/profile_detail_flow_imp.h"

#include <string_view>
#include <utility>

#include "foundations/streams/log.h"

namespace zeruv {

namespace {

// The string table named in every localizedString lookup of the share-error alert.
constexpr std::string_view stringTable = "Localized";

} // namespace

ProfileDetailFlowImp::ProfileDetailFlowImp(std::shared_ptr<ProfileDetailContextInterface> context,
                                           std::shared_ptr<ProfileDetailViewControllable> viewController,
                                           Children children)
    : AbstractFlow(std::move(context), std::move(viewController)), children_(std::move(children))
{}

void ProfileDetailFlowImp::setUpCardTransition(const ViewHandle& cardView, const ImageHandle& image)
{
    viewController()->setUpCardTransition(cardView, image);
}

void ProfileDetailFlowImp::finishAppearing()
{
    viewController()->finishAppearing();
}

void ProfileDetailFlowImp::showPhotos()
{
    viewController()->showPhotos();
}

void ProfileDetailFlowImp::hidePhotos()
{
    viewController()->hidePhotos();
}

void ProfileDetailFlowImp::prepareToAppear()
{
    viewController()->prepareToAppear();
}

void ProfileDetailFlowImp::willEnd()
{
    // The section list is emptied before the modals go. Each modal found is dismissed without
    // animation and with no completion.
    loadedSectionFlows_.clear();
    // What the screen presented goes with it, at once; a share sheet taken away so reports nothing.
    const std::shared_ptr<ViewControllableFlow> presented[] = {
        firstSubFlow<InstagramPhotoViewerFlow>(), firstSubFlow<ProfileShareFlow>(), firstSubFlow<UserReportFlow>()};
    for (const auto& child : presented) {
        if (child) {
            children_.viewControllableNavigator->dismiss(child->viewControllable(), false, nullptr);
        }
    }
}

void ProfileDetailFlowImp::loadSections(const std::string& userID)
{
    // The previous user's sections end first, so none of them reports into the new user's sections.
    for (const auto& section : loadedSectionFlows_) {
        // Only started sections are detached; sections never started are simply dropped along with
        // the old list.
        if (section->isStarted()) {
            detach(section);
        }
    }
    std::vector<std::shared_ptr<ProfileSectionFlow>> sections;
    LoadedSections loaded;
    for (const auto& builder : children_.profileSectionPluginList->createAll()) {
        // Each builder gives a section flow for the new user ID, with the context as its listener,
        // and whether that section starts out loaded.
        auto [section, isLoaded] = builder->build(context(), userID);
        const auto type = section->sectionType();
        // The first section of a type wins. If two builders make sections of type T, the second is
        // logged at level 4 and left out of both the list and the map.
        if (!loaded.emplace(type, isLoaded).second) {
            log(4, [] { return AnyLoggable{"Two profile sections of one type"}; },
                {{"type", std::string(toString(type))}});
            continue;
        }
        sections.push_back(std::move(section));
    }
    loadedSectionFlows_ = std::move(sections);
    // Sends a fresh map rather than merging, so the previous user's entries are gone; this re-runs
    // the context's view-state rebuild.
    children_.loadedSectionsSubject.send(loaded);
}

std::vector<ProfileSectionType> ProfileDetailFlowImp::updateVisibleSections(const std::set<ProfileSectionType>& loaded)
{
    // A copy: starting or ending a section must not change the list being walked.
    const auto sections = loadedSectionFlows_;
    // For example, sections A, B and C with loaded {C, A} give views and types A, C in list order,
    // and B is ended if it was started.
    std::vector<std::shared_ptr<ViewControllable>> views;
    std::vector<ProfileSectionType> visibleTypes;
    for (const auto& section : sections) {
        if (loaded.contains(section->sectionType())) {
            views.push_back(section->viewControllable());
            visibleTypes.push_back(section->sectionType());
        }
    }
    // The view gets its section views before any section is started or ended.
    viewController()->setSections(std::move(views));
    for (const auto& section : sections) {
        const bool isVisible = loaded.contains(section->sectionType());
        if (isVisible && !section->isStarted()) {
            attach(section);
        } else if (!isVisible && section->isStarted()) {
            detach(section);
        }
    }
    return visibleTypes;
}

void ProfileDetailFlowImp::attachTagline()
{
    // Does nothing when a tagline is already attached or the plugin yields no builder.
    if (firstSubFlow<ProfileTaglineFlow>()) {
        return;
    }
    const auto builder = children_.profileTaglinePlugin->create();
    if (!builder) {
        return;
    }
    const auto tagline = (*builder)->build(context());
    // The view is inserted before the flow starts; detachTagline removes the view before it ends
    // the flow.
    viewController()->insertTaglineView(tagline->viewControllable());
    attach(tagline);
}

void ProfileDetailFlowImp::detachTagline()
{
    const auto tagline = firstSubFlow<ProfileTaglineFlow>();
    if (!tagline) {
        return;
    }
    viewController()->removeTaglineView(tagline->viewControllable());
    detach(tagline);
}

void ProfileDetailFlowImp::attachWhisper()
{
    if (firstSubFlow<ProfileWhisperFlow>()) {
        return;
    }
    const auto builder = children_.profileWhisperPlugin->create();
    if (!builder) {
        return;
    }
    // The note card is built with the whisper view model held in the children.
    const auto whisper = (*builder)->build(context(), children_.whisperViewModel);
    viewController()->insertWhisperView(whisper->viewControllable(), true);
    attach(whisper);
}

void ProfileDetailFlowImp::detachWhisper()
{
    const auto whisper = firstSubFlow<ProfileWhisperFlow>();
    if (!whisper) {
        return;
    }
    viewController()->removeWhisperView(whisper->viewControllable());
    detach(whisper);
}

void ProfileDetailFlowImp::attachGamepad()
{
    if (firstSubFlow<GamepadModuleBridgingFlow>()) {
        return;
    }
    // The container is sized to the row's own height on attach, and detachGamepad sets it back to
    // 0 before the row's view is removed.
    const auto gamepad = children_.gamepadBuilder->build(context(), children_.gamepadConfig);
    viewController()->addGamepadView(gamepad->viewControllable());
    viewController()->setGamepadContainerHeight(gamepad->height());
    attach(gamepad);
}

void ProfileDetailFlowImp::detachGamepad()
{
    const auto gamepad = firstSubFlow<GamepadModuleBridgingFlow>();
    if (!gamepad) {
        return;
    }
    viewController()->setGamepadContainerHeight(0);
    viewController()->removeGamepadView(gamepad->viewControllable());
    detach(gamepad);
}

void ProfileDetailFlowImp::showInstagramPhotoViewer(std::optional<Url> photoURL)
{
    // A viewer already shown is replaced. It is dismissed at once without animation and ended;
    // then the new viewer is built, set to full screen with a vertical cover transition, started
    // and presented with animation.
    if (const auto shown = firstSubFlow<InstagramPhotoViewerFlow>()) {
        children_.viewControllableNavigator->dismiss(shown->viewControllable(), false, nullptr);
        detach(shown);
    }
    const auto viewer = children_.instagramPhotoViewerBuilder->build(context(), std::move(photoURL));
    const auto view = viewer->viewControllable();
    view->setModalPresentation(ModalPresentation{.style = ModalPresentationStyle::fullScreen,
                                                 .transition = ModalTransitionStyle::coverVertical,
                                                 .transitionDelegate = nullptr});
    attach(viewer);
    children_.viewControllableNavigator->present(view, true, nullptr);
}

void ProfileDetailFlowImp::dismissInstagramPhotoViewer()
{
    const auto viewer = firstSubFlow<InstagramPhotoViewerFlow>();
    if (!viewer) {
        return;
    }
    children_.viewControllableNavigator->dismiss(viewer->viewControllable(), true, nullptr);
    detach(viewer);
}

void ProfileDetailFlowImp::openReporting(const std::string& userID)
{
    // Report attachments are prepared asynchronously. If this flow is gone or preparation fails,
    // no reporting screen appears and nothing is reported back.
    children_.fileManager->prepareReportAttachments(
        ReportAttachmentRequest{userID},
        [self = weak_from_this(), userID](const Result<ReportAttachments>& attachments) {
            const auto flow = self.lock();
            if (flow && attachments) {
                flow->presentReporting(userID, *attachments);
            }
        });
}

void ProfileDetailFlowImp::presentReporting(const std::string& userID, const ReportAttachments& attachments)
{
    // Only one reporting screen at a time; a request made while one is attached is ignored.
    if (firstSubFlow<UserReportFlow>()) {
        return;
    }
    const auto reporting =
        children_.reportingBuilder->build(context(), userID, attachments, children_.reportingViewControllableFactory);
    // An open share sheet is dismissed with animation and ended at once, before the reporting
    // screen is presented.
    if (const auto share = firstSubFlow<ProfileShareFlow>()) {
        children_.viewControllableNavigator->dismiss(share->viewControllable(), true, nullptr);
        detach(share);
    }
    attach(reporting);
    children_.viewControllableNavigator->present(reporting->viewControllable(), true, nullptr);
}

void ProfileDetailFlowImp::dismissReporting(std::function<void()> completion)
{
    // With no reporting flow attached, the completion is never run.
    if (const auto reporting = firstSubFlow<UserReportFlow>()) {
        dismissAndDetach(reporting, std::move(completion));
    }
}

void ProfileDetailFlowImp::presentShare(const ProfileShareIntent& intent)
{
    // A share sheet already shown is dismissed first, and the new one is presented from that
    // dismissal's completion, so the two never overlap. The intent is copied into that completion.
    const auto shown = firstSubFlow<ProfileShareFlow>();
    if (!shown) {
        presentNewShare(intent);
        return;
    }
    dismissAndDetach(shown, [self = weak_from_this(), intent] {
        if (const auto flow = self.lock()) {
            flow->presentNewShare(intent);
        }
    });
}

void ProfileDetailFlowImp::presentNewShare(const ProfileShareIntent& intent)
{
    const auto share = children_.profileShareBuilder->build(context(), intent);
    // The share flow is started before its view is presented.
    attach(share);
    children_.viewControllableNavigator->present(share->viewControllable(), true, nullptr);
}

void ProfileDetailFlowImp::detachShare()
{
    // Ends the share flow without dismissing its view; the context calls this once the sheet
    // reports that it has finished.
    if (const auto share = firstSubFlow<ProfileShareFlow>()) {
        detach(share);
    }
}

void ProfileDetailFlowImp::showShareError(bool isProfileHidden)
{
    const auto text = [this](std::string_view key, std::string_view english) {
        return children_.translationBundle->localizedString(key, english, stringTable);
    };
    Alert alert;
    // With isProfileHidden true, the alert shows the error title and the sharing-disabled message;
    // with false, it shows the network-failure pair. Each text is looked up by key, with its
    // English text passed alongside.
    if (isProfileHidden) {
        alert.title = text("common.error", "Error");
        alert.message = text("profile.sharingDisabled", "This user has sharing disabled");
    } else {
        alert.title = text("common.networkFailureTitle", "Something went wrong");
        alert.message = text("common.networkFailureMessage", "Please try again.");
    }
    alert.actions.push_back(AlertAction{.title = "OK", .style = AlertActionStyle::standard});
    children_.modalWindow->present(std::move(alert));
}

void ProfileDetailFlowImp::dismissAndDetach(const std::shared_ptr<ViewControllableFlow>& child,
                                            std::function<void()> completion)
{
    // The child is held weakly across the animation and ended only if both it and this flow still
    // exist when the animation completes. The completion runs either way.
    children_.viewControllableNavigator->dismiss(
        child->viewControllable(), true,
        [self = weak_from_this(), weakChild = std::weak_ptr(child), completion = std::move(completion)] {
            const auto flow = self.lock();
            const auto ended = weakChild.lock();
            if (flow && ended) {
                flow->detach(ended);
            }
            if (completion) {
                completion();
            }
        });
}

} // namespace zeruv
