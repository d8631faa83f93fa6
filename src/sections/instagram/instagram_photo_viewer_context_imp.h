/*
 * Context of the photo viewer. It hands the presentable and workers to its base and is the
 * receiver of the view's taps. Its one job is passing a dismiss tap on to the listener, which
 * takes the viewer away.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundations/node/abstract_presentable_context.h"
#include "sections/instagram/instagram_photo_viewer_listener.h"
#include "sections/instagram/instagram_photo_viewer_presentable.h"
#include "sections/instagram/instagram_photo_viewer_receiver.h"

namespace zeruv {

// Passes the viewer's dismiss tap to its listener, held weakly; the listener takes the viewer away.
class InstagramPhotoViewerContextImp final : public AbstractPresentableContext<InstagramPhotoViewerPresentable>,
                                             public InstagramPhotoViewerReceiver {
public:
    InstagramPhotoViewerContextImp(std::shared_ptr<InstagramPhotoViewerPresentable> presentable,
                                   std::vector<std::shared_ptr<Worker>> workers,
                                   std::weak_ptr<InstagramPhotoViewerListener> listener)
        : AbstractPresentableContext(std::move(presentable), std::move(workers)), listener_(std::move(listener))
    {}

    void didTapDismiss() override
    {
        // If the listener has been released, the tap is dropped.
        if (const auto listener = listener_.lock()) {
            listener->instagramPhotoViewerDidTapDismiss();
        }
    }

private:
    // Held weakly, so the viewer does not keep its listener alive.
    const std::weak_ptr<InstagramPhotoViewerListener> listener_;
};

} // namespace zeruv
