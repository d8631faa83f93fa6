#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "foundations/streams/main_queue.h"
#include "host/app_kit/motion_settings.h"
#include "host/color.h"
#include "host/style/vov.h"

namespace zeruv {

class ElasticScrollArea;
class ProfileDetailContentView;
class WidgetSlot;

// The profile page, painted in its background colour: the scrolling content fills it above the
// action-button container, which stands at its bottom as high as it is told; over everything, the
// whisper slot, 25 points in from either side and 35 up from the bottom, as high as its card asks
// for that width. The content follows the page's pull.
//
// Tab goes round the page as it reads, whatever order its parts came in, and assistive tools
// visit them in that order too: the content's parts (see ProfileDetailContentView::readingOrder),
// then the whisper card and the action buttons. The page scrolls to show a control in its content
// as the focus reaches it.
class ProfileDetailPageView final : public QWidget {
public:
    static constexpr int whisperSideInset = 25;
    static constexpr int whisperBottomInset = 35;

    ProfileDetailPageView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov,
                          std::shared_ptr<const MotionSettings> motion, QWidget* parent = nullptr);

    ElasticScrollArea& scrollView() const { return *scrollView_; }
    ProfileDetailContentView& content() const { return *content_; }
    WidgetSlot& gamepadContainer() const { return *gamepadContainer_; }
    WidgetSlot& whisperSlot() const { return *whisperSlot_; }

    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const Color& color);
    void setGamepadContainerHeight(double height);
    // Moves the part below the photos down, the action-button container with it.
    void setBodyOffset(double offset);
    // `handler` hears every scroll of the page, pulls included, once the content follows it.
    void setOnScroll(std::function<void()> handler) { onScroll_ = std::move(handler); }

    // The parts in reading order.
    std::vector<QWidget*> readingOrder() const;

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutChildren();

    ElasticScrollArea* scrollView_;
    ProfileDetailContentView* content_;
    WidgetSlot* gamepadContainer_;
    WidgetSlot* whisperSlot_;
    Color backgroundColor_ = Color::white();
    int gamepadContainerHeight_ = 0;
    double bodyOffset_ = 0;
    std::function<void()> onScroll_;
};

} // namespace zeruv
