#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QPointF>
#include <QScrollArea>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/main_queue.h"
#include "host/app_kit/motion_settings.h"
#include "profile_detail/view/qt/frame_animation.h"

namespace zeruv {

// A page that scrolls up and down, by a drag, the wheel or the keyboard, and that can be pulled
// down past its top: the pull resists more the further it goes and springs back once let go (the
// drag released, the wheel at rest), as a phone's scrolling page does.
//
// The content offset is how far the page is scrolled from its top, negative while pulled. While
// pulled, the content widget stays at the top of the viewport and its owner lays out what it shows
// lower by the pull (see setOnContentOffsetChanged), so that anything stretched over the gap can
// reach the top edge. Animations run on frames of `mainQueue` and obey `motion`.
class ElasticScrollArea final : public QScrollArea {
public:
    static constexpr std::chrono::milliseconds springBackDuration{300};
    // The wheel counts as let go once it has not turned for this long.
    static constexpr std::chrono::milliseconds wheelRestDelay{150};

    ElasticScrollArea(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const MotionSettings> motion,
                      QWidget* parent = nullptr);

    double contentOffset() const;
    // How far the page is pulled down past its top: 0 unless the content offset is negative.
    double pull() const { return pull_; }
    // Ends the animation under way, if any; an offset past the end of the page stops at the end.
    void setContentOffset(double offset);
    void animateContentOffset(double offset, std::chrono::milliseconds duration, std::function<void()> completion);
    // `handler` hears every change of the content offset, pulls included.
    void setOnContentOffsetChanged(std::function<void()> handler) { onContentOffsetChanged_ = std::move(handler); }

    // Up-and-down drags that start on `widget`, a child that takes presses for itself, move the
    // page as well; the widget still gets them.
    void followDrags(QWidget& widget);

protected:
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drag {
        enum class Kind { undecided, upAndDown, sideways };

        QPointF start;
        double startDistance = 0;
        Kind kind = Kind::undecided;
    };

    void press(QPointF globalPosition);
    void move(QPointF globalPosition);
    void release();
    // How far the user has moved the page from its top: the content offset, or past the top the
    // distance of the pull that took it there (negative).
    double distance() const;
    void scrollToDistance(double distance);
    void applyContentOffset(double offset);
    void setPull(double pull);
    void springBack();
    void contentOffsetDidChange();

    FrameAnimation animation_;
    const std::shared_ptr<MainQueue> mainQueue_;
    double pull_ = 0;
    std::optional<Drag> drag_;
    AnyCancellable wheelRest_;
    std::function<void()> onContentOffsetChanged_;
};

} // namespace zeruv
