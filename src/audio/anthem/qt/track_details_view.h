#pragma once

#include <memory>
#include <optional>

#include <QImage>
#include <QWidget>

#include "audio/anthem/qt/track_details_receiver.h"
#include "foundations/streams/main_queue.h"
#include "host/style/vov.h"
#include "views/qt/stack_view.h"
#include "views/qt/vov_label.h"

class QLabel;
class QPushButton;

namespace zeruv {

// The text beside a track's player: the title, then the music service's mark and the artists,
// then a "Play Full Track" button, one above the other. A plain view: its owner writes the texts,
// the mark and the button's visibility, and none of those writes changes another part by itself.
// A new view shows neither the button nor the mark.
class TrackDetailsView final : public QWidget {
public:
    enum class Alignment { leading, center };

    // `vov` lets the owner bind the labels to design tokens, followed on the thread of `mainQueue`.
    TrackDetailsView(std::shared_ptr<MainQueue> mainQueue, Alignment alignment, std::shared_ptr<const VOV> vov,
                     QWidget* parent = nullptr);

    Alignment alignment() const { return alignment_; }

    // Told about taps on the button; held weakly.
    void setReceiver(std::weak_ptr<TrackDetailsReceiver> receiver) { receiver_ = std::move(receiver); }

    // One line each; text that does not fit is cut with an ellipsis.
    VOVLabel& trackTitleLabel() const { return *trackTitleLabel_; }
    VOVLabel& artistLabel() const { return *artistLabel_; }

    const std::optional<QImage>& serviceIconImage() const { return serviceIconImage_; }
    void setServiceIconImage(std::optional<QImage> image) { serviceIconImage_ = std::move(image); }
    // Shows the mark, fitted to its size.
    QLabel& serviceIconView() const { return *serviceIconView_; }

    bool isPlayFullTrackButtonVisible() const { return isPlayFullTrackButtonVisible_; }
    void setPlayFullTrackButtonVisible(bool visible) { isPlayFullTrackButtonVisible_ = visible; }
    QPushButton& playFullTrackButton() const { return *playFullTrackButton_; }
    // The button's opacity, 0 to 1.
    double playFullTrackButtonAlpha() const { return playFullTrackButtonAlpha_; }
    void setPlayFullTrackButtonAlpha(double alpha);

    // Rows: title, artist row, button. Centred across for `center`, from the leading edge otherwise.
    StackView& verticalStackView() const { return *verticalStackView_; }
    // The mark, then the artists, 2 apart, aligned at their tops.
    StackView& artistRowStackView() const { return *artistRowStackView_; }

    // Applies the rows' geometry now rather than on the next pass of the event loop.
    void layoutIfNeeded();

private:
    const Alignment alignment_;
    std::weak_ptr<TrackDetailsReceiver> receiver_;
    VOVLabel* trackTitleLabel_;
    std::optional<QImage> serviceIconImage_;
    QLabel* serviceIconView_;
    VOVLabel* artistLabel_;
    bool isPlayFullTrackButtonVisible_ = false;
    QPushButton* playFullTrackButton_;
    double playFullTrackButtonAlpha_ = 1;
    StackView* verticalStackView_;
    StackView* artistRowStackView_;
};

} // namespace zeruv
