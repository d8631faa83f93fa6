#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/main_queue.h"
#include "host/image/image_service.h"
#include "sections/instagram/instagram_photo_viewer_analytics.h"
#include "sections/instagram/instagram_photo_viewer_presentable.h"
#include "sections/instagram/instagram_photo_viewer_view_state.h"
#include "views/qt/view_controller.h"

class QPushButton;

namespace zeruv {

class ImageView;

// The full-screen Instagram photo viewer: on white, the photo of its view state fitted to the
// view, and over it a red "Dismiss" button of 150 by 60 points in the middle. Clicking the button,
// or Esc, tells the receiver; the button has the focus once the viewer is on screen, so Space,
// Enter and Return press it too (a white frame shows the keyboard's focus, see FocusRing).
// Assistive tools read the photo as "Instagram photo". The photo is fetched while the viewer is on
// screen; it may arrive on any thread and is shown on the thread of the main queue.
class InstagramPhotoViewerViewController final : public ViewController, public InstagramPhotoViewerPresentable {
public:
    // The name the host's navigation knows this view by.
    static constexpr std::string_view navigationKey = "ProfileDetail.InstagramPhotoViewerViewController";
    static constexpr int dismissButtonWidth = 150;
    static constexpr int dismissButtonHeight = 60;

    InstagramPhotoViewerViewController(std::shared_ptr<MainQueue> mainQueue,
                                       std::shared_ptr<InstagramPhotoViewerAnalytics> analytics,
                                       std::shared_ptr<ImageService> imageService,
                                       InstagramPhotoViewerViewState viewState);

    void setReceiver(std::weak_ptr<InstagramPhotoViewerReceiver> receiver) override { receiver_ = std::move(receiver); }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;

private:
    void dismissButtonTapped();
    void showPhoto(const Result<EncodedImage>& result, const Url& url);

    std::weak_ptr<InstagramPhotoViewerReceiver> receiver_;
    const InstagramPhotoViewerViewState viewState_;
    // The photo's fetch while on screen.
    CancellableSet cancellables_;
    const std::shared_ptr<InstagramPhotoViewerAnalytics> analytics_;
    QPushButton* dismissButton_ = nullptr;
    ImageView* photoView_ = nullptr;
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<ImageService> imageService_;
};

} // namespace zeruv
