#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/main_queue.h"
#include "host/domain/share_profile_item_source.h"
#include "host/image/image_service.h"
#include "host/share/share_activity_provider.h"
#include "sections/share/profile_share_presentable.h"
#include "sections/share/profile_share_view_state.h"
#include "views/qt/view_controller.h"

namespace zeruv {

class BottomSheet;
class RoundedImageView;

// The share sheet: a modal bottom sheet over the whole window, which it dims. Its white panel
// shows the shared item (the preview photo, fetched while the sheet is on screen, beside the link)
// and, in a row that scrolls sideways when they do not fit, a button for each share target the
// platform offers less the excluded ones, in the platform's order, above a "Cancel" button.
//
// Choosing a target hands it the item; Cancel, a click on the dimmed part or Esc close without
// sharing. Either way the sheet hides itself at once and then, from the main queue, tells its
// receiver how it closed: once per sheet, and only while the sheet still exists. The preview photo
// may arrive on any thread and is shown on the thread of the main queue.
class ProfileShareViewController final : public ViewController, public ProfileSharePresentable {
public:
    // The name the host's navigation knows this view by.
    static constexpr std::string_view navigationKey = "ProfileDetail.ProfileShareViewController";
    static constexpr int previewSide = 48;
    static constexpr double previewCornerRadius = 8;

    // The view state is empty: what the sheet shows comes from the item.
    ProfileShareViewController(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ShareActivityProvider> activities,
                               std::shared_ptr<ImageService> imageService,
                               std::shared_ptr<ShareProfileItemSource> itemSource, ProfileShareViewState viewState);

    void setReceiver(std::weak_ptr<ProfileShareReceiver> receiver) override { receiver_ = std::move(receiver); }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;

private:
    QWidget* makeHeader(const ShareItem& item);
    QWidget* makeTargetRow();
    QWidget* makeCancelButton();
    void choose(ShareActivity& activity);
    void cancel();
    // Hides the sheet and tells the receiver how it closed.
    void dismiss(std::optional<std::string> activityType, bool completed);
    void showPreview(const Result<EncodedImage>& result, const Url& url);

    std::weak_ptr<ProfileShareReceiver> receiver_;
    // The preview's fetch while on screen.
    CancellableSet cancellables_;
    bool isClosed_ = false;
    BottomSheet* sheet_ = nullptr;
    RoundedImageView* preview_ = nullptr;
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<ShareActivityProvider> activities_;
    const std::shared_ptr<ImageService> imageService_;
    const std::shared_ptr<ShareProfileItemSource> itemSource_;
};

} // namespace zeruv
