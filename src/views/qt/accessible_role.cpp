/*
 * Keeps a widget's accessibility choice in a dynamic property and answers for it from one factory
 * installed on first use. setAccessibleRole stores the role as a number, and
 * setAccessibleInterface stores a function pointer wrapped so a QVariant can carry it.
 * interfaceFor prefers the maker over the role and returns null for non-widgets and unmarked
 * widgets, leaving them to Qt.
 */
#include "views/qt/accessible_role.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace zeruv {

namespace {

struct Maker {
    AccessibleInterfaceMaker make = nullptr;
};

constexpr const char* roleProperty = "_zeruv_accessibleRole";
constexpr const char* makerProperty = "_zeruv_accessibleInterface";

} // namespace

} // namespace zeruv

// Registers the wrapper so QVariant::fromValue and value<Maker>() accept it.
Q_DECLARE_METATYPE(zeruv::Maker)

namespace zeruv {

namespace {

QAccessibleInterface* interfaceFor(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (const auto maker = widget->property(makerProperty); maker.isValid()) return maker.value<Maker>().make(widget);
    if (const auto role = widget->property(roleProperty); role.isValid())
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

// Qt asks every installed factory before its own, for every object: one factory serves all.
void installFactory()
{
    // The static's initialiser runs once, so later calls install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    installFactory();
    widget.setProperty(roleProperty, static_cast<int>(role));
}

void setAccessibleInterface(QWidget& widget, AccessibleInterfaceMaker make)
{
    installFactory();
    widget.setProperty(makerProperty, QVariant::fromValue(Maker{make}));
}

} // namespace zeruv
