#pragma once

#include <QAccessible>

class QAccessibleInterface;
class QWidget;

namespace zeruv {

// What assistive tools see of a widget that draws by hand what a standard widget would show (a
// text, a picture, a paging control): to them a plain widget is a nameless "client". Both calls
// belong in the widget's constructor, before anybody has asked for its interface, which assistive
// tools keep once made.

// Shows `widget` in `role`, named and described by its accessible name and description.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

// Shows `widget` through the interface `make` returns, made when first asked for.
using AccessibleInterfaceMaker = QAccessibleInterface* (*)(QWidget* widget);
void setAccessibleInterface(QWidget& widget, AccessibleInterfaceMaker make);

} // namespace zeruv
