/*
 * Switches a section view between on screen and off screen, tracing each change. The render
 * subscription is held only while the view is shown.
 */
#include "cli/view/headless_section_view.h"

namespace zeruv::cli {

HeadlessSectionView::HeadlessSectionView(TraceWriter& trace, ProfileSectionType type)
    : trace_(trace), type_(type), name_("section:" + std::string(toString(type)))
{}

void HeadlessSectionView::appear()
{
    // Repeated appear calls are ignored, so "appeared" is written once per change.
    if (appeared_) return;
    appeared_ = true;
    trace("appeared");
    rendering_ = render();
}

void HeadlessSectionView::disappear()
{
    if (!appeared_) return;
    appeared_ = false;
    // The old subscription is dropped before "disappeared" is written.
    rendering_ = AnyCancellable();
    trace("disappeared");
}

} // namespace zeruv::cli
