/*
 * Turns each tagline view state into a "taglineCard" trace line for as long as the view lives.
 * States arrive on the main queue. The subscription is held in rendering_, so destroying the view
 * ends the tracing.
 */
#include "cli/view/headless_profile_tagline_view.h"

#include <utility>

#include "foundations/streams/receive_on.h"

namespace zeruv::cli {

HeadlessProfileTaglineView::HeadlessProfileTaglineView(TraceWriter& trace, const std::shared_ptr<MainQueue>& mainQueue,
                                                       const AnyPublisher<ProfileTaglineViewState>& viewStates)
    // The trace outlives every screen it records.
    : rendering_(viewStates.receiveOn(mainQueue).sink([&trace](const ProfileTaglineViewState& state) {
          // A state with no tagline is written as null, which records that the card was cleared.
          nlohmann::ordered_json card = nullptr;
          if (state.tagline) card = {{"id", state.tagline->id}, {"text", state.tagline->text}};
          trace.write("taglineCard", {{"tagline", std::move(card)}});
      }))
{}

ProfileTaglineView HeadlessProfileTaglineViewFactory::makeView(std::shared_ptr<ImageService> /*imageService*/,
                                                               AnyPublisher<ProfileTaglineViewState> viewStates)
{
    // The image service is dropped because nothing is drawn.
    auto view = std::make_shared<HeadlessProfileTaglineView>(trace_, mainQueue_, viewStates);
    return {view, view};
}

} // namespace zeruv::cli
