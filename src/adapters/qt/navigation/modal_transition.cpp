/*
 * Starts the animation that shows or hides a modal view: an opacity fade for cross-dissolve and a
 * vertical slide for any other style. The animation is parented to `owner`, deletes itself when
 * stopped, and is returned so the caller can connect to it. Each kind restores the view's normal
 * state when it finishes.
 */
#include "adapters/qt/navigation/modal_transition.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace zeruv {

namespace {

QPropertyAnimation& slide(QWidget& view, bool entering, QObject& owner)
{
    // The view slides to or from just below its parent's bottom edge, at x 0. In a parent 600 tall
    // it moves from y 600 to 0 when entering and from 0 to 600 when leaving.
    const int below = view.parentWidget() != nullptr ? view.parentWidget()->height() : view.height();
    auto* animation = new QPropertyAnimation(&view, "pos", &owner);
    animation->setStartValue(QPoint(0, entering ? below : 0));
    animation->setEndValue(QPoint(0, entering ? 0 : below));
    // Once finished, the view is back at 0,0 even after sliding out, ready for its next showing.
    QObject::connect(animation, &QAbstractAnimation::finished, &view, [&view] { view.move(0, 0); });
    return *animation;
}

QPropertyAnimation& fade(QWidget& view, bool entering, QObject& owner)
{
    auto* effect = new QGraphicsOpacityEffect(&view);
    view.setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", &owner);
    animation->setStartValue(entering ? 0.0 : 1.0);
    animation->setEndValue(entering ? 1.0 : 0.0);
    // Painting through an effect costs every frame; the view goes back to drawing itself.
    QObject::connect(animation, &QAbstractAnimation::finished, &view, [&view] { view.setGraphicsEffect(nullptr); });
    return *animation;
}

} // namespace

QAbstractAnimation& startModalTransition(QWidget& view, ModalTransitionStyle style, bool entering, QObject& owner)
{
    auto& animation =
        style == ModalTransitionStyle::crossDissolve ? fade(view, entering, owner) : slide(view, entering, owner);
    animation.setDuration(static_cast<int>(modalTransitionDuration.count()));
    // Entering slows into place; leaving speeds away.
    animation.setEasingCurve(entering ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
    animation.start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

} // namespace zeruv
