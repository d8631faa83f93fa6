#pragma once

#include <memory>

#include "cli/trace/trace_named.h"
#include "cli/trace/trace_writer.h"
#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/view_controllable.h"
#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/main_queue.h"
#include "sections/tagline/profile_tagline_view_factory.h"

namespace zeruv::cli {

// The tagline card without a toolkit: from the moment it is made, every card it shows (or its
// clearing) becomes a "taglineCard" line, on the main queue.
class HeadlessProfileTaglineView final : public ViewControllable,
                                         public ProfileTaglinePresentable,
                                         public TraceNamed,
                                         private LeakTrackedNode {
public:
    HeadlessProfileTaglineView(TraceWriter& trace, const std::shared_ptr<MainQueue>& mainQueue,
                               const AnyPublisher<ProfileTaglineViewState>& viewStates);

    // The card has no controls to report.
    void setReceiver(std::weak_ptr<ProfileTaglineReceiver> /*receiver*/) override {}
    std::string traceName() const override { return "tagline"; }
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}

private:
    AnyCancellable rendering_;
};

class HeadlessProfileTaglineViewFactory final : public ProfileTaglineViewFactory {
public:
    HeadlessProfileTaglineViewFactory(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue)
        : trace_(trace), mainQueue_(std::move(mainQueue))
    {}

    ProfileTaglineView makeView(std::shared_ptr<ImageService> imageService,
                                AnyPublisher<ProfileTaglineViewState> viewStates) override;

private:
    TraceWriter& trace_;
    const std::shared_ptr<MainQueue> mainQueue_;
};

} // namespace zeruv::cli
