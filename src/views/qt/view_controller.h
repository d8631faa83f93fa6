#pragma once

#include <memory>
#include <vector>

#include <QPointer>

#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/view_controllable.h"

class QBoxLayout;
class QWidget;

namespace zeruv {

// Base of the view controllers: owns one root widget and tells its subclass about the widget's
// life (load, appear, disappear), and keeps the tree of parent and child controllers.
//
// The root widget is made on first access to view(), after which viewDidLoad() runs. Showing it
// (itself or an ancestor) runs viewWillAppear() then viewDidAppear(); hiding it, or taking it out of
// a shown parent, runs viewWillDisappear() then viewDidDisappear(). Qt shows children before their
// parent, so a child controller may appear before its parent does. A window minimised by the
// windowing system neither appears nor disappears.
//
// Controllers live in std::shared_ptr and are used and destroyed on the main thread only (see
// sink_on_main_queue.h for work that arrives on other threads). The root widget belongs to the
// controller: a parent widget hands it back before it is destroyed, as a parent controller does
// for the views of its children. Should a widget be destroyed with the root widget in it anyway,
// the controller disappears at that moment and loads a new root widget on the next access.
class ViewController : public ViewControllable,
                       public LeakTrackedNode,
                       public std::enable_shared_from_this<ViewController> {
public:
    ~ViewController() override;

    QWidget& view();
    bool isViewLoaded() const;
    // Between viewWillAppear() and viewWillDisappear().
    bool isAppeared() const { return appeared_; }

    // Containment of controllers (not of views, see embed()). A child has one parent: adding it
    // to another takes it from the first. Only ViewControllers can be children; anything else is
    // logged and ignored.
    void addChild(ViewControllable& child) override;
    void removeChild(ViewControllable& child) override;
    ViewController* parent() const { return parent_; }
    const std::vector<ViewController*>& children() const { return children_; }

    // Adds `child` as a child and shows its view in `layout`, at `index` or, by default, at the end.
    void embed(ViewController& child, QBoxLayout& layout, int index = -1);
    // Takes the view out of its parent widget and this controller out of its parent.
    void removeFromParent();

protected:
    ViewController();

    virtual void viewDidLoad() {}
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}

    // This controller held weakly as its own type, for the subscriptions of a subclass (which
    // therefore need not derive from std::enable_shared_from_this itself). Empty when the
    // controller is not owned by a std::shared_ptr.
    template <class Self>
    std::weak_ptr<Self> weakSelf()
    {
        return std::static_pointer_cast<Self>(weak_from_this().lock());
    }

private:
    class Lifecycle;

    void loadView();
    void appear();
    void disappear();
    void viewDestroyed();
    bool isAncestorOf(const ViewController& controller) const;

    std::unique_ptr<Lifecycle> lifecycle_;
    QPointer<QWidget> view_;
    bool appeared_ = false;
    ViewController* parent_ = nullptr;
    std::vector<ViewController*> children_;
};

} // namespace zeruv
