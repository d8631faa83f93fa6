#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QPointer>

#include "foundations/streams/main_queue.h"
#include "host/app_kit/motion_settings.h"
#include "host/navigation/view_controllable_navigator.h"

class QObject;
class QWidget;

namespace zeruv {

class ViewController;

// Presents view controllers over a host window as a phone presents modally: each view covers the
// whole window, above whatever is already shown there (views presented earlier included), follows
// the window's size and takes the keyboard focus unless it took it itself. What a view does not
// paint shows what lies beneath: a sheet that dims the window and lays its panel along the bottom
// (the share sheet) draws all of that itself, and the navigator adds nothing around it.
//
// A view's lifecycle follows from being shown and hidden (see ViewController): it appears as it is
// presented and disappears as it is dismissed. Animated transitions are the view's transition
// delegate's when it has one, otherwise a slide up from the bottom edge or a fade, after its modal
// presentation; without animation, or while `motion` reduces motion, a view comes and goes at once.
// Completions run on the main queue once their transition has ended, never within the call.
//
// - Presenting a view that is already presented leaves it where it is, logs, and completes.
// - Dismissing takes away only that view; views presented after it stay. Dismissing a view that is
//   not presented (never, or already dismissed) changes nothing and still completes, so a caller
//   that waits for the completion to move on always moves on. A view that hid itself (the share
//   sheet closes that way) is taken away without a transition: it is not shown a second time.
// - Dismissing a view still entering ends its entrance first; presenting a view still leaving ends
//   its exit first.
// - Only ViewControllers can be presented; anything else, or a host window already destroyed, is
//   logged and completes without showing anything.
//
// The navigator holds a view from its presentation to the end of its dismissal, and no longer.
// Destroyed, it takes its views off the window without transitions or completions. Used on the
// main thread only.
class QtViewControllableNavigator final : public ViewControllableNavigator {
public:
    QtViewControllableNavigator(QWidget& hostWindow, std::shared_ptr<MainQueue> mainQueue,
                                std::shared_ptr<const MotionSettings> motion);
    ~QtViewControllableNavigator() override;
    QtViewControllableNavigator(const QtViewControllableNavigator&) = delete;
    QtViewControllableNavigator& operator=(const QtViewControllableNavigator&) = delete;

    void present(std::shared_ptr<ViewControllable> presented, bool animated, Completion completion) override;
    void dismiss(std::shared_ptr<ViewControllable> presented, bool animated, Completion completion) override;

    // The views presented and not being dismissed, bottom first.
    std::vector<std::shared_ptr<ViewControllable>> presentedViews() const;

private:
    struct Presentation;
    using Finish = std::function<void()>;

    std::shared_ptr<Presentation> find(const ViewControllable* view) const;
    // Runs the presentation's transition in or out, then `finish`.
    void transition(const std::shared_ptr<Presentation>& presentation, bool entering, bool animated, Finish finish);
    // Ends the transition under way, if any, as its last frame would.
    static void endTransition(Presentation& presentation);
    void remove(const std::shared_ptr<Presentation>& presentation);

    QPointer<QWidget> hostWindow_;
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<const MotionSettings> motion_;
    // Owns the transitions, which stop with it.
    std::unique_ptr<QObject> transitions_;
    // Bottom first.
    std::vector<std::shared_ptr<Presentation>> presentations_;
};

} // namespace zeruv
