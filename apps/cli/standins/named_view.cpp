#include "cli/standins/named_view.h"

#include <typeinfo>
#include <utility>

#include "cli/view/headless_instagram_photo_viewer_view.h"
#include "cli/view/headless_profile_tagline_view.h"
#include "cli/view/headless_profile_whisper_view.h"
#include "cli/view/headless_section_view.h"
#include "host/error.h"

namespace zeruv::cli {

NamedView::NamedView(std::string name) : name_(std::move(name)) {}

// Stand-ins show nothing, so they contain nothing either.
void NamedView::addChild(ViewControllable& /*child*/) {}
void NamedView::removeChild(ViewControllable& /*child*/) {}

std::string viewName(const ViewControllable& view)
{
    if (const auto* named = dynamic_cast<const NamedView*>(&view)) return named->name();
    if (const auto* section = dynamic_cast<const HeadlessSectionView*>(&view)) return section->name();
    if (dynamic_cast<const HeadlessInstagramPhotoViewerView*>(&view)) return HeadlessInstagramPhotoViewerView::name;
    if (dynamic_cast<const HeadlessProfileTaglineView*>(&view)) return HeadlessProfileTaglineView::name;
    if (dynamic_cast<const HeadlessProfileWhisperView*>(&view)) return HeadlessProfileWhisperView::name;
    return zeruv::detail::readableTypeName(typeid(view));
}

} // namespace zeruv::cli
