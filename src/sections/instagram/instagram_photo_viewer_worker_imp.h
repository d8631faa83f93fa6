/*
 * The photo viewer's worker: an AbstractWorker that also meets the InstagramPhotoViewerWorker
 * interface, made with the viewer's analytics and holding them for as long as it lives.
 */
#pragma once

#include <memory>
#include <utility>

#include "foundations/node/abstract_worker.h"
#include "sections/instagram/instagram_photo_viewer_analytics.h"
#include "sections/instagram/instagram_photo_viewer_worker.h"

namespace zeruv {

class InstagramPhotoViewerWorkerImp final : public AbstractWorker, public InstagramPhotoViewerWorker {
public:
    explicit InstagramPhotoViewerWorkerImp(std::shared_ptr<InstagramPhotoViewerAnalytics> analytics)
        : analytics_(std::move(analytics))
    {}

private:
    const std::shared_ptr<InstagramPhotoViewerAnalytics> analytics_;
};

} // namespace zeruv
