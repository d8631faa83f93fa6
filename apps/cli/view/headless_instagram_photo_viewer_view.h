#pragma once

#include <memory>

#include "cli/trace/trace_named.h"
#include "cli/trace/trace_writer.h"
#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/view_controllable.h"
#include "sections/instagram/instagram_photo_viewer_view_factory.h"

namespace zeruv::cli {

// The photo viewer's view without a toolkit: it says which photo it shows, and the scenario taps
// its dismiss button.
class HeadlessInstagramPhotoViewerView final : public ViewControllable,
                                               public InstagramPhotoViewerPresentable,
                                               public TraceNamed,
                                               private LeakTrackedNode {
public:
    HeadlessInstagramPhotoViewerView(TraceWriter& trace, const InstagramPhotoViewerViewState& state);

    void setReceiver(std::weak_ptr<InstagramPhotoViewerReceiver> receiver) override { receiver_ = std::move(receiver); }
    std::string traceName() const override { return "instagramPhotoViewer"; }
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}

    // Whether there was a viewer's logic to tell.
    bool tapDismiss() const;

private:
    std::weak_ptr<InstagramPhotoViewerReceiver> receiver_;
};

// Makes the headless photo viewers and keeps the last one, weakly, for the scenario's taps.
class HeadlessInstagramPhotoViewerViewFactory final : public InstagramPhotoViewerViewFactory {
public:
    explicit HeadlessInstagramPhotoViewerViewFactory(TraceWriter& trace) : trace_(trace) {}

    InstagramPhotoViewerView makeView(std::shared_ptr<InstagramPhotoViewerAnalytics> analytics,
                                      std::shared_ptr<ImageService> imageService,
                                      InstagramPhotoViewerViewState state) override;

    // Taps the dismiss button of the viewer made last, while it lives.
    bool tapDismiss() const;

private:
    TraceWriter& trace_;
    std::weak_ptr<HeadlessInstagramPhotoViewerView> latest_;
};

} // namespace zeruv::cli
