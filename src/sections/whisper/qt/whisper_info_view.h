#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QWidget>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/main_queue.h"
#include "host/image/image_service.h"
#include "host/result.h"
#include "host/whisper/whisper_info_view_model.h"

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;

namespace zeruv {

// The card of a note sent with a like: a white card with rounded corners, the note's media as a
// square at its left when it has one, and the note's text beside it. A card without a model is
// empty.
//
// The card starts hidden (transparent) and is shown at once or faded in over 0.2 s; it takes
// mouse and touch input only while shown, so that a card still fading lets taps through. Media may
// arrive on any thread; the card shows it on the thread of `mainQueue`.
class WhisperInfoView final : public QWidget {
public:
    enum class State { hidden, shown, fadingIn };

    static constexpr int mediaSide = 56;
    static constexpr double cornerRadius = 16;
    static constexpr int fadeMilliseconds = 200;

    WhisperInfoView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService,
                    const std::shared_ptr<const WhisperInfoViewModel>& viewModel, QWidget* parent = nullptr);

    // `handler` hears every change of state from now on, in place of any handler before it.
    void onUpdateState(std::function<void(State)> handler);

    // Shows the card, fading it in when `animated`. Does nothing unless the card is hidden.
    void appear(bool animated);
    // Hides the card at once, in the middle of a fade too.
    void disappear();

    State state() const { return state_; }
    QString text() const;
    // The note's media once had; null until then, or when there is none.
    const QImage& media() const { return media_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setState(State state);
    void loadMedia(const Url& url);
    void showMedia(const Result<EncodedImage>& result, const Url& url);

    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<ImageService> imageService_;
    QLabel* text_;
    QLabel* mediaView_;
    QGraphicsOpacityEffect* opacity_;
    QPropertyAnimation* fade_;
    QImage media_;
    State state_ = State::hidden;
    std::function<void(State)> onUpdateState_;
    AnyCancellable mediaLoad_;
};

} // namespace zeruv
