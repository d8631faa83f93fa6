/*
 * Lays out the tagline card's view on load and follows view states only between appearing and
 * disappearing. Each appearance subscribes anew through the main queue, and disappearing drops the
 * subscription.
 */
#include "sections/tagline/qt/profile_tagline_view_controller.h"

#include <utility>

#include <QBoxLayout>

#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

ProfileTaglineViewController::ProfileTaglineViewController(std::shared_ptr<MainQueue> mainQueue,
                                                           std::shared_ptr<ImageService> imageService,
                                                           AnyPublisher<ProfileTaglineViewState> viewStatePublisher)
    : mainQueue_(std::move(mainQueue)), imageService_(std::move(imageService)),
      viewStatePublisher_(std::move(viewStatePublisher))
{}

void ProfileTaglineViewController::viewDidLoad()
{
    auto& root = view();
    root.setAutoFillBackground(false);
    taglineView_ = new TaglineView(mainQueue_, imageService_);
    taglineView_->setObjectName(QStringLiteral("taglineView"));

    // Zero margins and spacing make the tagline view fill the root exactly.
    auto* edges = new QVBoxLayout(&root);
    edges->setContentsMargins(0, 0, 0, 0);
    edges->setSpacing(0);
    edges->addWidget(taglineView_);
}

void ProfileTaglineViewController::viewWillAppear()
{
    sinkOnMainQueue(viewStatePublisher_, mainQueue_, weakSelf<ProfileTaglineViewController>(),
                    [](ProfileTaglineViewController& controller, const ProfileTaglineViewState& state) {
                        // taglineView_ is made in viewDidLoad, so this needs the view to be loaded
                        // before it appears.
                        controller.taglineView_->setTagline(state.tagline);
                    })
        .store(cancellables_);
}

void ProfileTaglineViewController::viewDidDisappear()
{
    // Dropping the set ends the subscription, so states arriving off screen are not shown.
    cancellables_ = {};
}

} // namespace zeruv
