/*
 * Implements the controller base: a root widget made on demand, whose show, hide and destruction
 * are watched by a filter object, and parent and child links kept as raw pointers on both sides.
 * Show and hide drive appear and disappear, which ignore repeats and a reversal made by the
 * subclass's will-callbacks. On destruction the controller unlinks itself and lifts child views
 * out of its widget before deleting it.
 */
#include "views/qt/view_controller.h"

#include <algorithm>

#include <QBoxLayout>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "foundations/streams/log.h"

namespace zeruv {

// Watches the root widget's show and hide events and its destruction.
class ViewController::Lifecycle final : public QObject {
public:
    explicit Lifecycle(ViewController& controller) : controller_(controller) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Spontaneous events come from the windowing system (minimising, restoring a window).
        if (!event->spontaneous()) {
            if (event->type() == QEvent::Show) controller_.appear();
            if (event->type() == QEvent::Hide) controller_.disappear();
        }
        return false;
    }

private:
    ViewController& controller_;
};

ViewController::ViewController() : lifecycle_(std::make_unique<Lifecycle>(*this)) {}

ViewController::~ViewController()
{
    // Unlinks from the parent first, so the parent keeps no pointer to a destroyed child.
    if (parent_ != nullptr) parent_->removeChild(*this);
    for (auto* child : children_) {
        child->parent_ = nullptr;
        // A child's view inside ours would die with our widgets.
        if (view_ != nullptr && child->view_ != nullptr && view_->isAncestorOf(child->view_))
            child->view_->setParent(nullptr);
    }
    // Gone before the view, so that its destruction calls nothing back.
    lifecycle_.reset();
    // Deleting the view also deletes the child widgets that remain in it.
    delete view_.data();
}

QWidget& ViewController::view()
{
    if (view_ == nullptr) loadView();
    return *view_;
}

bool ViewController::isViewLoaded() const
{
    return view_ != nullptr;
}

void ViewController::addChild(ViewControllable& child)
{
    auto* controller = dynamic_cast<ViewController*>(&child);
    if (controller == nullptr) {
        log(5, [] { return AnyLoggable{"Only a ViewController can be the child of a ViewController"}; });
        return;
    }
    // Walks up from this controller, since adding itself or an ancestor would make a cycle.
    if (controller->isAncestorOf(*this)) {
        log(5, [] { return AnyLoggable{"A view controller cannot contain itself or an ancestor"}; });
        return;
    }
    // Adding a child that is already here is a no-op, so children_ never holds it twice.
    if (controller->parent_ == this) return;
    if (controller->parent_ != nullptr) controller->parent_->removeChild(*controller);
    controller->parent_ = this;
    children_.push_back(controller);
}

void ViewController::removeChild(ViewControllable& child)
{
    auto* controller = dynamic_cast<ViewController*>(&child);
    // Something that is not a controller casts to null, is never found in children_, and is
    // logged.
    const auto found = std::find(children_.begin(), children_.end(), controller);
    if (found == children_.end()) {
        log(4, [] { return AnyLoggable{"Removing a view controller that is not a child"}; });
        return;
    }
    children_.erase(found);
    controller->parent_ = nullptr;
}

void ViewController::embed(ViewController& child, QBoxLayout& layout, int index)
{
    addChild(child);
    // addChild refused the child, so its view is not embedded either.
    if (child.parent_ != this) return;
    auto& childView = child.view();
    layout.insertWidget(index, &childView);
    // Shown now rather than on the next pass of the event loop, as Qt would do by itself.
    if (layout.parentWidget() != nullptr) childView.show();
}

void ViewController::removeFromParent()
{
    if (view_ != nullptr && view_->parentWidget() != nullptr) view_->setParent(nullptr);
    if (parent_ != nullptr) parent_->removeChild(*this);
}

void ViewController::loadView()
{
    view_ = new QWidget;
    view_->installEventFilter(lifecycle_.get());
    // The connection belongs to lifecycle_, which the destructor resets before it deletes the
    // view, so viewDestroyed() runs only when the view is destroyed elsewhere.
    QObject::connect(view_, &QObject::destroyed, lifecycle_.get(), [this] { viewDestroyed(); });
    viewDidLoad();
}

void ViewController::appear()
{
    // A second Show while appeared calls nothing.
    if (appeared_) return;
    appeared_ = true;
    viewWillAppear();
    // Unless viewWillAppear() hid the view again.
    if (appeared_) viewDidAppear();
}

void ViewController::disappear()
{
    if (!appeared_) return;
    appeared_ = false;
    viewWillDisappear();
    // Skipped if viewWillDisappear() showed the view again.
    if (!appeared_) viewDidDisappear();
}

void ViewController::viewDestroyed()
{
    // Clearing the pointer makes the next view() load a fresh widget.
    view_ = nullptr;
    disappear();
}

bool ViewController::isAncestorOf(const ViewController& controller) const
{
    for (const auto* current = &controller; current != nullptr; current = current->parent_) {
        if (current == this) return true;
    }
    return false;
}

} // namespace zeruv
