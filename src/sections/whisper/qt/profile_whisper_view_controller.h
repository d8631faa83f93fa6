#pragma once

#include <memory>

#include <QPointer>

#include "foundations/streams/main_queue.h"
#include "host/image/image_service.h"
#include "host/whisper/whisper_info_view_model.h"
#include "sections/whisper/profile_whisper_presentable.h"
#include "sections/whisper/qt/whisper_info_view.h"
#include "views/qt/view_controller.h"

namespace zeruv {

// The note card: a WhisperInfoView filling the view. It tells the host's model true when the card
// becomes fully shown and false when it leaves that state; without a model the card is empty.
// The card stays hidden until the screen's view puts it on screen with appear(); it hides while the
// view is off screen and comes back at once when the view appears again.
class ProfileWhisperViewController final : public ViewController, public ProfileWhisperPresentable {
public:
    ProfileWhisperViewController(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService,
                                 std::shared_ptr<WhisperInfoViewModel> viewModel);

    // The card has no controls, so it has nothing to tell its receiver.
    void setReceiver(std::weak_ptr<ProfileWhisperReceiver> /*receiver*/) override {}

    // Shows the card, fading it in over 0.2 s when `animated`; for the screen's view as it inserts
    // the card.
    void appear(bool animated);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;

private:
    void cardDidUpdate(WhisperInfoView::State state);

    // Owned by the view, which may go before the controller.
    QPointer<WhisperInfoView> card_;
    bool wasPutOnScreen_ = false;
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<ImageService> imageService_;
    const std::shared_ptr<WhisperInfoViewModel> viewModel_;
};

} // namespace zeruv
