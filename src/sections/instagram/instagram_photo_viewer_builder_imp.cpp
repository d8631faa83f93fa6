/*
 * Builds a photo viewer in two stages. The public build passes the listener and photo URL to the
 * base, whose component factory is set in the constructor and turns the URL into a component. The
 * protected build then wires analytics, worker, view, context and flow from that component.
 */
#include "sections/instagram/instagram_photo_viewer_builder_imp.h"

#include <utility>
#include <vector>

#include "sections/instagram/instagram_photo_viewer_analytics_imp.h"
#include "sections/instagram/instagram_photo_viewer_context_imp.h"
#include "sections/instagram/instagram_photo_viewer_flow_imp.h"
#include "sections/instagram/instagram_photo_viewer_worker_imp.h"

namespace zeruv {

InstagramPhotoViewerBuilderImp::InstagramPhotoViewerBuilderImp(
    std::shared_ptr<InstagramPhotoViewerDependency> dependency)
    : AbstractBuilder([dependency = std::move(dependency)](std::optional<Url> photoURL) {
          return std::make_shared<InstagramPhotoViewerComponent>(dependency, std::move(photoURL));
      })
{}

std::shared_ptr<InstagramPhotoViewerFlow>
InstagramPhotoViewerBuilderImp::build(std::weak_ptr<InstagramPhotoViewerListener> listener, std::optional<Url> photoURL)
{
    return buildWithDynamicDependency(std::move(listener), std::move(photoURL));
}

std::shared_ptr<InstagramPhotoViewerFlow>
InstagramPhotoViewerBuilderImp::build(std::shared_ptr<InstagramPhotoViewerComponent> component,
                                      std::weak_ptr<InstagramPhotoViewerListener> listener)
{
    const auto analytics = std::make_shared<InstagramPhotoViewerAnalyticsImp>();
    const auto worker = std::make_shared<InstagramPhotoViewerWorkerImp>(analytics);
    const auto view = component->instagramPhotoViewerViewFactory()->makeView(
        analytics, component->imageService(), InstagramPhotoViewerViewState{component->photoURL()});
    const auto context = std::make_shared<InstagramPhotoViewerContextImp>(
        view.presentable, std::vector<std::shared_ptr<Worker>>{worker, analytics}, std::move(listener));
    // This must come after the context exists: it makes the context the presentable's receiver,
    // which is how the view's dismiss tap reaches didTapDismiss.
    view.presentable->setReceiver(context);
    return std::make_shared<InstagramPhotoViewerFlowImp>(context, view.viewControllable,
                                                         component->viewControllableNavigator());
}

} // namespace zeruv
