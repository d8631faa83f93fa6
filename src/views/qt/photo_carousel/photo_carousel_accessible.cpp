/*
 * Presents the carousel to assistive tools as a slider that also offers the value interface.
 * Queries about position and range are answered from the carousel's page count and current page,
 * and actions and value changes become calls to its turn method. Values count from 1, so they
 * match the "photo N of M" name the carousel sets for itself.
 */
#include "views/qt/photo_carousel/photo_carousel_accessible.h"

#include "views/qt/photo_carousel/photo_carousel_view.h"

namespace zeruv {

PhotoCarouselAccessible::PhotoCarouselAccessible(PhotoCarouselView& carousel)
    : QAccessibleWidget(&carousel, QAccessible::Slider)
{}

void* PhotoCarouselAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the value interface is added here; every other interface request goes to the widget's
    // default handling.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The value reads as the name does: "photo 2 of 5" says more than "2".
QString PhotoCarouselAccessible::text(QAccessible::Text text) const
{
    if (text == QAccessible::Value) return QAccessibleWidget::text(QAccessible::Name);
    return QAccessibleWidget::text(text);
}

QVariant PhotoCarouselAccessible::currentValue() const
{
    const auto& view = carousel();
    // The carousel counts pages from 0 and the slider from 1, keeping 0 for an empty carousel.
    return view.pageCount() == 0 ? 0 : static_cast<int>(view.currentPage() + 1);
}

void PhotoCarouselAccessible::setCurrentValue(const QVariant& value)
{
    // Only a step of exactly one either way turns the page; any other value leaves it as it is.
    // Example: at photo 2, setting 3 turns forward, setting 1 turns back, setting 5 does nothing.
    const int step = value.toInt() - currentValue().toInt();
    if (step == 1) carousel().turn(PhotoCarouselDirection::forward);
    if (step == -1) carousel().turn(PhotoCarouselDirection::backward);
}

QVariant PhotoCarouselAccessible::maximumValue() const
{
    return static_cast<int>(carousel().pageCount());
}

QVariant PhotoCarouselAccessible::minimumValue() const
{
    return carousel().pageCount() == 0 ? 0 : 1;
}

QVariant PhotoCarouselAccessible::minimumStepSize() const
{
    return 1;
}

QStringList PhotoCarouselAccessible::actionNames() const
{
    // The increase and decrease actions are listed first, ahead of the widget's own.
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void PhotoCarouselAccessible::doAction(const QString& actionName)
{
    if (actionName == increaseAction()) {
        carousel().turn(PhotoCarouselDirection::forward);
    } else if (actionName == decreaseAction()) {
        carousel().turn(PhotoCarouselDirection::backward);
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

// The arrow keys that turn the page, which swap sides right to left.
QStringList PhotoCarouselAccessible::keyBindingsForAction(const QString& actionName) const
{
    const bool rightToLeft = carousel().isRightToLeft();
    // Increase means forward, toward the trailing side, so its key is Right left to right and Left
    // right to left, as keyPressEvent reads them.
    if (actionName == increaseAction()) return {rightToLeft ? QStringLiteral("Left") : QStringLiteral("Right")};
    if (actionName == decreaseAction()) return {rightToLeft ? QStringLiteral("Right") : QStringLiteral("Left")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

PhotoCarouselView& PhotoCarouselAccessible::carousel() const
{
    // The interface is only made for a PhotoCarouselView, so the widget can be cast back to one.
    return static_cast<PhotoCarouselView&>(*widget());
}

} // namespace zeruv
