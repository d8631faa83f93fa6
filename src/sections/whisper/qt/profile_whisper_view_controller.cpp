/*
 * Builds the note card inside the controller's view and ties its visibility to the screen's
 * lifecycle. viewDidLoad makes the WhisperInfoView, fills the view with it and routes its state
 * changes to cardDidUpdate, which tells the model whether the card is fully shown. Once appear has
 * been called, viewWillAppear reshows the card without a fade and viewDidDisappear hides it.
 */
#include "sections/whisper/qt/profile_whisper_view_controller.h"

#include <utility>

#include <QBoxLayout>

namespace zeruv {

ProfileWhisperViewController::ProfileWhisperViewController(std::shared_ptr<MainQueue> mainQueue,
                                                           std::shared_ptr<ImageService> imageService,
                                                           std::shared_ptr<WhisperInfoViewModel> viewModel)
    : mainQueue_(std::move(mainQueue)), imageService_(std::move(imageService)), viewModel_(std::move(viewModel))
{}

void ProfileWhisperViewController::appear(bool animated)
{
    // Recorded first, so later returns to the screen reshow the card; before any appear,
    // viewWillAppear leaves it hidden.
    wasPutOnScreen_ = true;
    view(); // loads the view, and with it the card, if the screen has not yet
    if (card_) card_->appear(animated);
}

void ProfileWhisperViewController::viewDidLoad()
{
    auto& root = view();
    root.setAutoFillBackground(false);
    card_ = new WhisperInfoView(mainQueue_, imageService_, viewModel_);
    card_->setObjectName(QStringLiteral("whisperInfoView"));
    // The handler holds the controller weakly, so a card outliving it calls nothing.
    card_->onUpdateState([weakSelf = weakSelf<ProfileWhisperViewController>()](WhisperInfoView::State state) {
        if (const auto self = weakSelf.lock()) self->cardDidUpdate(state);
    });

    auto* edges = new QVBoxLayout(&root);
    edges->setContentsMargins(0, 0, 0, 0);
    edges->setSpacing(0);
    edges->addWidget(card_);
}

void ProfileWhisperViewController::viewWillAppear()
{
    // Back from another screen or window: the card was on screen already, so no fade.
    if (wasPutOnScreen_ && card_) card_->appear(false);
}

void ProfileWhisperViewController::viewDidDisappear()
{
    if (card_) card_->disappear();
}

void ProfileWhisperViewController::cardDidUpdate(WhisperInfoView::State state)
{
    // Fading in counts as not shown, so the model hears true only after the fade ends.
    if (viewModel_) viewModel_->setIsShown(state == WhisperInfoView::State::shown);
}

} // namespace zeruv
