/*
 * A worker with nothing of its own to do, standing as the Instagram photo viewer's analytics
 * object.
 */
#pragma once

#include "foundations/node/abstract_worker.h"
#include "sections/instagram/instagram_photo_viewer_analytics.h"

namespace zeruv {

class InstagramPhotoViewerAnalyticsImp final : public AbstractWorker, public InstagramPhotoViewerAnalytics {};

} // namespace zeruv
