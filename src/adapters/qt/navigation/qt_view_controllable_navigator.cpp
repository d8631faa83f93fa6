/*
 * Tracks each presented controller in a Presentation, kept in a bottom-first list from present
 * until its exit has finished. present parents the view to the host window, sizes it through a
 * WindowCover, raises and focuses it, then runs the entry transition. dismiss marks the
 * presentation as leaving and, once the exit transition finishes, removes it and hands the view
 * back to its controller. A transition finishes at once, goes to the controller's transition
 * delegate, or is a Qt animation parented to transitions_ whose finished signal runs the finish
 * callback. Completions are posted to the main queue rather than called directly.
 */
#include "adapters/qt/navigation/qt_view_controllable_navigator.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QAbstractAnimation>
#include <QObject>
#include <QWidget>

#include "adapters/qt/navigation/modal_transition.h"
#include "adapters/qt/navigation/window_cover.h"
#include "foundations/node/transition_delegate.h"
#include "foundations/streams/log.h"
#include "views/qt/view_controller.h"

namespace zeruv {

// One presented controller. The cover keeps its view at the window's size while the presentation
// lives. transition points at its running Qt animation and stays null for a delegate, and leaving
// is set as dismissal starts.
struct QtViewControllableNavigator::Presentation {
    Presentation(std::shared_ptr<ViewController> presented, QWidget& window)
        : controller(std::move(presented)), cover(controller->view(), window)
    {}

    // Declared before cover, which is built from this controller's view; reordering the two would
    // build the cover from an empty pointer.
    const std::shared_ptr<ViewController> controller;
    const WindowCover cover;
    QPointer<QAbstractAnimation> transition;
    bool leaving = false;
};

namespace {

// Posts only a non-empty completion, so callers may pass none.
void post(MainQueue& mainQueue, ViewControllableNavigator::Completion completion)
{
    if (completion) mainQueue.async(std::move(completion));
}

// Keys go to the presented view rather than to what it covers.
void takeFocus(QWidget& view)
{
    // Focus already inside the view, as when the view focused one of its own children while
    // showing, is left where it is.
    const auto* focus = view.window()->focusWidget();
    if (focus == nullptr || (focus != &view && !view.isAncestorOf(focus))) view.setFocus(Qt::OtherFocusReason);
}

// Back to its controller as it was before it was presented: hidden, in no window.
void handBack(ViewController& controller)
{
    // Without a loaded view there is nothing to restore.
    if (!controller.isViewLoaded()) return;
    auto& view = controller.view();
    view.hide();
    // Undoes what a transition stopped part-way could leave behind: a fade's graphics effect and a
    // slide's offset.
    view.setGraphicsEffect(nullptr);
    view.move(0, 0);
    // Once unparented, the view is no longer a child of the host window and is not destroyed with
    // it.
    view.setParent(nullptr);
}

} // namespace

// transitions_ is a plain QObject that parents every Qt animation, so destroying it ends them all
// at once.
QtViewControllableNavigator::QtViewControllableNavigator(QWidget& hostWindow, std::shared_ptr<MainQueue> mainQueue,
                                                         std::shared_ptr<const MotionSettings> motion)
    : hostWindow_(&hostWindow), mainQueue_(std::move(mainQueue)), motion_(std::move(motion)),
      transitions_(std::make_unique<QObject>())
{}

QtViewControllableNavigator::~QtViewControllableNavigator()
{
    // Transitions destroyed before their end tell nobody.
    transitions_.reset();
    // Views still entering or leaving are taken off the window here too, with neither completions
    // nor removal from the list.
    for (const auto& presentation : presentations_) handBack(*presentation->controller);
}

void QtViewControllableNavigator::present(std::shared_ptr<ViewControllable> presented, bool animated,
                                          Completion completion)
{
    auto controller = std::dynamic_pointer_cast<ViewController>(presented);
    // Both failures complete through the queue and never inline, so callers see the same order as
    // for a real presentation.
    if (controller == nullptr || hostWindow_ == nullptr) {
        log(5, [&] {
            return AnyLoggable{controller == nullptr ? "Only a ViewController can be presented"
                                                     : "Presenting over a host window that no longer exists"};
        });
        post(*mainQueue_, std::move(completion));
        return;
    }
    // find compares pointers, so the same object presented again is found; if it is leaving, its
    // exit is cut short and it is presented afresh as a new Presentation.
    if (const auto shown = find(presented.get())) {
        if (!shown->leaving) {
            log(4, [] { return AnyLoggable{"Presenting a view that is already presented"}; });
            post(*mainQueue_, std::move(completion));
            return;
        }
        // For a Qt animation this ends it as its last frame would. Its finished signal then runs
        // the dismissal's finish, which removes the presentation and posts that completion before
        // the remove below, which then finds nothing.
        endTransition(*shown);
        // A transition delegate's exit cannot be ended early: the view leaves now regardless.
        remove(shown);
    }

    auto& view = controller->view();
    // Parenting puts the view at the window's top-left, and the raise below puts it above earlier
    // children, so views presented earlier are covered.
    view.setParent(hostWindow_);
    view.move(0, 0);
    // The Presentation's WindowCover sizes the view to the window now, before it shows.
    const auto presentation = std::make_shared<Presentation>(std::move(controller), *hostWindow_);
    presentations_.push_back(presentation);
    view.show();
    view.raise();
    takeFocus(view);
    // The entry finish captures only the queue and the completion, not the presentation, so it
    // still works if the presentation is removed first.
    transition(presentation, true, animated, [mainQueue = mainQueue_, completion = std::move(completion)]() mutable {
        post(*mainQueue, std::move(completion));
    });
}

void QtViewControllableNavigator::dismiss(std::shared_ptr<ViewControllable> presented, bool animated,
                                          Completion completion)
{
    // A view never presented, already removed or already leaving just completes. A second dismiss
    // during an animated exit therefore completes before the first.
    const auto presentation = find(presented.get());
    if (presentation == nullptr || presentation->leaving) {
        post(*mainQueue_, std::move(completion));
        return;
    }
    // Ends an entry still under way, so its animation's finished signal posts the presentation's
    // completion before the exit begins.
    endTransition(*presentation);
    // Set before the exit starts, so presentedViews and a repeated dismiss already treat the view
    // as gone.
    presentation->leaving = true;
    // Only the navigator owns a presentation: while it lives, so does the navigator.
    transition(presentation, false, animated,
               [this, leaving = std::weak_ptr(presentation), mainQueue = mainQueue_,
                completion = std::move(completion)]() mutable {
                   // The lock fails once the presentation has been removed, by a re-presentation
                   // or by the navigator's end; the completion is posted either way.
                   if (const auto ended = leaving.lock()) remove(ended);
                   post(*mainQueue, std::move(completion));
               });
}

std::vector<std::shared_ptr<ViewControllable>> QtViewControllableNavigator::presentedViews() const
{
    std::vector<std::shared_ptr<ViewControllable>> views;
    for (const auto& presentation : presentations_) {
        if (!presentation->leaving) views.push_back(presentation->controller);
    }
    return views;
}

std::shared_ptr<QtViewControllableNavigator::Presentation>
QtViewControllableNavigator::find(const ViewControllable* view) const
{
    // Converted to the base so the address matches the ViewControllable pointer callers pass,
    // which can differ from the derived address under multiple inheritance.
    const auto found = std::ranges::find_if(presentations_, [view](const auto& presentation) {
        return static_cast<const ViewControllable*>(presentation->controller.get()) == view;
    });
    return found == presentations_.end() ? nullptr : *found;
}

void QtViewControllableNavigator::transition(const std::shared_ptr<Presentation>& presentation, bool entering,
                                             bool animated, Finish finish)
{
    auto& controller = *presentation->controller;
    // A missing motion setting counts as full motion.
    const bool reducesMotion = motion_ != nullptr && motion_->reducesMotion();
    // A view that hid itself has already gone from sight; showing it again only to take it away
    // would flash it.
    if (!animated || reducesMotion || !controller.isViewLoaded() || controller.view().isHidden()) {
        finish();
        return;
    }
    const auto& modal = controller.modalPresentation();
    // A delegate receives finish and must call it. The navigator neither tracks nor can end its
    // animation, so transition stays null.
    if (modal.transitionDelegate != nullptr) {
        if (entering)
            modal.transitionDelegate->animatePresentation(controller, std::move(finish));
        else
            modal.transitionDelegate->animateDismissal(controller, std::move(finish));
        return;
    }
    auto& animation = startModalTransition(controller.view(), modal.transition, entering, *transitions_);
    // Held as a QPointer, so it reads null once the animation deletes itself after stopping.
    presentation->transition = &animation;
    // With transitions_ as context, the connection dies with it. finish runs when the animation
    // stops, whether by its last frame or through endTransition.
    QObject::connect(&animation, &QAbstractAnimation::finished, transitions_.get(), std::move(finish));
}

void QtViewControllableNavigator::endTransition(Presentation& presentation)
{
    auto* animation = presentation.transition.data();
    // A stopped or already deleted animation is left alone. A running one jumps to its end, which
    // stops it and emits finished.
    if (animation != nullptr && animation->state() != QAbstractAnimation::Stopped)
        animation->setCurrentTime(animation->totalDuration());
}

void QtViewControllableNavigator::remove(const std::shared_ptr<Presentation>& presentation)
{
    const auto found = std::ranges::find(presentations_, presentation);
    // A presentation that is no longer listed returns here, so its view is never handed back
    // twice.
    if (found == presentations_.end()) return;
    presentations_.erase(found);
    handBack(*presentation->controller);
}

} // namespace zeruv
