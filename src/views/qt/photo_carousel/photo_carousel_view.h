#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QWidget>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/main_queue.h"
#include "host/color.h"
#include "host/image/image_service.h"
#include "host/url.h"
#include "views/qt/photo_carousel/photo_carousel_direction.h"
#include "views/qt/photo_carousel/photo_carousel_gesture.h"
#include "views/qt/photo_carousel/photo_carousel_nudge.h"
#include "views/qt/photo_carousel/photo_carousel_paging.h"

namespace zeruv {

class FocusRing;
class PageControl;

// A profile's photos side by side, one a page as wide and as tall as the carousel, each covering
// its page (scaled, cut around its centre); a page is plain grey until its photo arrives, and stays
// so when the photo cannot be had (logged). Over the photos lie a gradient that darkens the lower
// third toward the bottom and, at the top, a page control, shown when there is more than one photo.
//
// The user turns the page with a sideways swipe or flick, a tap on the left or right third, or the
// Left and Right keys once the carousel has focus (a ring then shows it, see FocusRing). Right to
// left, the photos run from right to left: the next photo comes in from the left, and a tap on the
// left third or the Left key turns on. Assistive tools know the carousel as a slider that reads
// "photo N of M" and turns with their increase and decrease actions. Asking for a photo after the
// last or before the first turns nothing and is reported instead, so that the owner can answer
// with nudge().
//
// Photos are fetched through the image service for the page shown and its neighbours only. They
// may arrive on any thread and are shown on the thread of the main queue, which also runs the
// nudge's frames. The callbacks are called on that thread.
class PhotoCarouselView final : public QWidget {
public:
    using DidViewPhoto = std::function<void(std::size_t index)>;
    using DidTapPastEnd = std::function<void(PhotoCarouselDirection direction)>;

    // A page's colour until its photo is drawn on it.
    static constexpr Color placeholderColor{0.5, 0.5, 0.5, 1};
    // The gradient over the lower third: clear at its top, black at this alpha at the bottom.
    static constexpr double gradientBottomAlpha = 0.35;
    // From the top of the carousel to the page control's dots.
    static constexpr int pageControlTop = 12;
    // The time between two frames of a nudge.
    static constexpr std::chrono::nanoseconds nudgeFrameInterval =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

    PhotoCarouselView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService,
                      QWidget* parent = nullptr);

    // Told the index of the photo shown each time another one shows, and 0 when photos are set.
    void setOnDidViewPhoto(DidViewPhoto onDidViewPhoto) { onDidViewPhoto_ = std::move(onDidViewPhoto); }
    // Told when the user asks for the photo after the last (forward) or before the first
    // (backward), by any of the ways that turn the page.
    void setOnDidTapPastEnd(DidTapPastEnd onDidTapPastEnd) { onDidTapPastEnd_ = std::move(onDidTapPastEnd); }

    // Shows `photos` from the first, dropping the photos of the list before, those on their way
    // included. The list already shown changes nothing and fetches nothing again.
    void setPhotos(std::vector<Url> photos);
    // 0 without photos.
    std::size_t currentPage() const { return paging_.currentPage(); }
    std::size_t pageCount() const { return paging_.pageCount(); }
    // Turns toward `direction` as a swipe would: shows the photo there, or reports that there is none.
    void turn(PhotoCarouselDirection direction);

    // Bounces the photos briefly the way they would go to turn toward `direction` and back, then
    // calls `completion`; reducing motion, the photos stay put and `completion` is called at once.
    // A nudge under way when another starts ends there, and its completion is called.
    void nudge(PhotoCarouselDirection direction, std::function<void()> completion = {});
    bool reducesMotion() const { return reducesMotion_; }
    void setReducesMotion(bool reducesMotion) { reducesMotion_ = reducesMotion; }

    // From 0 (invisible) to 1 (as drawn).
    double gradientAlpha() const { return gradientAlpha_; }
    void setGradientAlpha(double alpha);
    double pageControlAlpha() const { return pageControlAlpha_; }
    void setPageControlAlpha(double alpha);
    PageControl& pageControl() const { return *pageControl_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Page {
        Url url;
        // Null until the photo arrives, and when it cannot be had.
        QImage photo;
        // Empty until the photo is asked for.
        AnyCancellable load;
    };

    void showCurrentPage();
    void loadPagesNearby();
    void showPhoto(std::size_t index, const Result<EncodedImage>& result);
    void advanceNudge();
    // Puts the photos back in place at once and returns the completion of the nudge it ends.
    std::function<void()> stopNudge();
    // The carousel's points measured from its leading edge: the left one, or the right one right
    // to left. Gestures and pages are worked out in reading order and drawn through this.
    double readingX(double x) const;
    Point pointOf(const QMouseEvent& event) const;
    void drawPages(QPainter& painter) const;
    void drawGradient(QPainter& painter) const;

    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<ImageService> imageService_;
    std::vector<Page> pages_;
    PhotoCarouselPaging paging_;
    // The press being followed, from press to release.
    std::optional<PhotoCarouselGesture> gesture_;
    std::optional<PhotoCarouselNudge> nudge_;
    std::function<void()> nudgeCompletion_;
    AnyCancellable nudgeFrames_;
    bool reducesMotion_ = false;
    double gradientAlpha_ = 1;
    double pageControlAlpha_ = 1;
    PageControl* pageControl_;
    FocusRing* focusRing_;
    DidViewPhoto onDidViewPhoto_;
    DidTapPastEnd onDidTapPastEnd_;
};

} // namespace zeruv
