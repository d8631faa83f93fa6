/*
 * Headless photo viewer and its factory. The factory builds each viewer and remembers the newest
 * one weakly. It forwards the scenario's dismiss taps to that viewer, which passes them on to its
 * receiver if one still exists.
 */
#include "cli/view/headless_instagram_photo_viewer_view.h"

#include <utility>

namespace zeruv::cli {

HeadlessInstagramPhotoViewerView::HeadlessInstagramPhotoViewerView(TraceWriter& trace,
                                                                   const InstagramPhotoViewerViewState& state)
{
    // The line is written once, at construction, and a state without a photo URL writes null.
    trace.write("photoViewer", {{"photoURL", state.photoURL ? nlohmann::ordered_json(state.photoURL->text())
                                                            : nlohmann::ordered_json(nullptr)}});
}

bool HeadlessInstagramPhotoViewerView::tapDismiss() const
{
    const auto receiver = receiver_.lock();
    if (receiver) receiver->didTapDismiss();
    return receiver != nullptr;
}

InstagramPhotoViewerView
HeadlessInstagramPhotoViewerViewFactory::makeView(std::shared_ptr<InstagramPhotoViewerAnalytics> /*analytics*/,
                                                  std::shared_ptr<ImageService> /*imageService*/,
                                                  InstagramPhotoViewerViewState state)
{
    auto view = std::make_shared<HeadlessInstagramPhotoViewerView>(trace_, state);
    latest_ = view;
    return {view, view};
}

bool HeadlessInstagramPhotoViewerViewFactory::tapDismiss() const
{
    const auto view = latest_.lock();
    // False both when the newest viewer is gone and when it has no live receiver.
    return view && view->tapDismiss();
}

} // namespace zeruv::cli
