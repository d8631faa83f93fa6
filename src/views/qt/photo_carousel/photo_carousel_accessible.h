#pragma once

#include <QAccessibleWidget>

namespace zeruv {

class PhotoCarouselView;

// A photo carousel as assistive tools see it: a slider whose value is the number of the photo
// shown, from 1 to the number of photos (0 without any), read as the carousel's name ("photo 2 of
// 5"). Its increase and decrease actions turn the page on and back, past the ends too, as a swipe
// would; a value set directly turns the page only when it names a neighbour, one photo at a time
// as the user sees them.
class PhotoCarouselAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PhotoCarouselAccessible(PhotoCarouselView& carousel);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text text) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    PhotoCarouselView& carousel() const;
};

} // namespace zeruv
