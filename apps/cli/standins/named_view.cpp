#include "cli/standins/named_view.h"

#include <typeinfo>
#include <utility>

#include "host/error.h"

namespace zeruv::cli {

NamedView::NamedView(std::string name) : name_(std::move(name)) {}

// Stand-ins show nothing, so they contain nothing either.
void NamedView::addChild(ViewControllable& /*child*/) {}
void NamedView::removeChild(ViewControllable& /*child*/) {}

std::string viewName(const ViewControllable& view)
{
    if (const auto* named = dynamic_cast<const TraceNamed*>(&view)) return named->traceName();
    return zeruv::detail::readableTypeName(typeid(view));
}

} // namespace zeruv::cli
