/*
 * Shows one photo at a time across the widget, turned by swipes, taps, arrow keys or assistive
 * actions. Every input ends in turn, which steps the paging state and then either shows the new
 * page or tells the owner the step went past an end. Showing a page moves the dots, updates the
 * accessible name and value, starts loads for the page and its neighbours and repaints. Painting
 * layers a placeholder fill, the nearby photos shifted by any drag and nudge, a darkening gradient
 * and the focus ring. The page list, paging state and gesture are reset together whenever the list
 * of photos changes.
 */
#include "views/qt/photo_carousel/photo_carousel_view.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "foundations/streams/log.h"
#include "views/qt/accessible_role.h"
#include "views/qt/draw_covering.h"
#include "views/qt/focus_ring.h"
#include "views/qt/page_control.h"
#include "views/qt/photo_carousel/photo_carousel_accessible.h"
#include "views/qt/qt_color.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

namespace {

// Base colours of the dots; setPageControlAlpha scales both alphas further.
constexpr Color pageIndicatorColor = Color::white().withAlpha(0.5);
constexpr Color currentPageIndicatorColor = Color::white();

PhotoCarouselGesture::Time timeOf(const QMouseEvent& event)
{
    // Qt's event timestamps count milliseconds, the gesture's unit of time.
    return PhotoCarouselGesture::Time(event.timestamp());
}

} // namespace

PhotoCarouselView::PhotoCarouselView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService,
                                     QWidget* parent)
    : QWidget(parent), mainQueue_(std::move(mainQueue)), imageService_(std::move(imageService)),
      pageControl_(new PageControl), focusRing_(new FocusRing(*this))
{
    // Every pixel is painted. Touches reach the carousel as the mouse events Qt makes of them.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Strong focus lets both Tab and a click give the carousel focus, which the arrow keys need.
    setFocusPolicy(Qt::StrongFocus);
    // Assistive tools get a PhotoCarouselAccessible for this view, so it reads as a slider of
    // photos.
    setAccessibleInterface(*this, [](QWidget* widget) -> QAccessibleInterface* {
        return new PhotoCarouselAccessible(static_cast<PhotoCarouselView&>(*widget));
    });

    pageControl_->setObjectName(QStringLiteral("pageControl"));
    // Applied here so the dot colours start from the initial alpha rather than the control's clear
    // defaults.
    setPageControlAlpha(pageControlAlpha_);
    // Hidden until setPhotos finds more than one photo.
    pageControl_->hide();
    auto* layers = new QVBoxLayout(this);
    // The layout only places the dot row, pageControlTop below the top edge and centred, with the
    // stretch holding it at the top; the photos are painted, not laid out.
    layers->setContentsMargins(0, pageControlTop, 0, 0);
    layers->addWidget(pageControl_, 0, Qt::AlignHCenter);
    layers->addStretch(1);
}

void PhotoCarouselView::setPhotos(std::vector<Url> photos)
{
    // An identical list of URLs keeps the current page, the loaded photos and their loads; only a
    // changed list starts over.
    if (std::ranges::equal(photos, pages_, {}, {}, &Page::url)) return;
    pages_.clear();
    // Each page starts with no photo and no load, so loads are started only for pages near the
    // current one.
    for (auto& url : photos) pages_.push_back({.url = std::move(url), .photo = {}, .load = {}});
    // A fresh paging state goes back to the first page.
    paging_ = PhotoCarouselPaging(pages_.size());
    // A press in progress was measured against the old pages, so it is dropped.
    gesture_.reset();
    pageControl_->setNumberOfPages(pages_.size());
    pageControl_->setVisible(paging_.showsPageControl());
    // With no pages there is nothing to show: the accessible name is cleared and only the
    // placeholder is painted.
    if (pages_.empty()) {
        setAccessibleName(QString());
        update();
        return;
    }
    showCurrentPage();
}

// Completions are called last: they may nudge again.
void PhotoCarouselView::nudge(PhotoCarouselDirection direction, std::function<void()> completion)
{
    // A running nudge is stopped first; its completion is still called, but only after the new
    // nudge is in place.
    const auto interrupted = stopNudge();
    // With reduced motion nothing animates: both completions are called at once, the interrupted
    // one first.
    if (reducesMotion_) {
        if (interrupted) interrupted();
        if (completion) completion();
        return;
    }
    nudge_.emplace(direction);
    nudgeCompletion_ = std::move(completion);
    // The periodic task holds the view only weakly, so a tick after the view is gone does nothing.
    nudgeFrames_ = mainQueue_->schedulePeriodic(nudgeFrameInterval, [view = QPointer<PhotoCarouselView>(this)] {
        if (view) view->advanceNudge();
    });
    if (interrupted) interrupted();
}

void PhotoCarouselView::setGradientAlpha(double alpha)
{
    // Clamped so the gradient's alpha stays within 0 to 1.
    gradientAlpha_ = std::clamp(alpha, 0.0, 1.0);
    update();
}

void PhotoCarouselView::setPageControlAlpha(double alpha)
{
    pageControlAlpha_ = std::clamp(alpha, 0.0, 1.0);
    // Each dot colour keeps its own base alpha, scaled by the control's: at 0.5 the plain dots
    // paint at 0.25 and the current one at 0.5.
    pageControl_->setPageIndicatorColor(pageIndicatorColor.withAlpha(pageIndicatorColor.alpha * pageControlAlpha_));
    pageControl_->setCurrentPageIndicatorColor(
        currentPageIndicatorColor.withAlpha(currentPageIndicatorColor.alpha * pageControlAlpha_));
}

void PhotoCarouselView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // The placeholder fills everything first, since the widget is marked opaque and a page without
    // a photo leaves its area unpainted.
    painter.fillRect(rect(), toQColor(placeholderColor));
    drawPages(painter);
    drawGradient(painter);
    // Inside the edges: the carousel fills the width of the screen.
    const double inset = FocusRing::reach;
    // A corner radius of 0 gives a square ring.
    focusRing_->paint(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), 0);
}

void PhotoCarouselView::mousePressEvent(QMouseEvent* event)
{
    // Other buttons go to QWidget's handling.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A new press replaces any gesture still held. The slop is the platform's drag distance, so a
    // press stays a tap until it moves that far.
    gesture_.emplace(pointOf(*event), timeOf(*event), width(), QApplication::startDragDistance());
}

void PhotoCarouselView::mouseMoveEvent(QMouseEvent* event)
{
    // Moves without a press seen here have no gesture to feed.
    if (!gesture_) return;
    gesture_->moveTo(pointOf(*event), timeOf(*event));
    // Repainted so the photos follow the drag.
    update();
}

void PhotoCarouselView::mouseReleaseEvent(QMouseEvent* event)
{
    // Releases of other buttons, or with no press seen, are ignored.
    if (event->button() != Qt::LeftButton || !gesture_) return;
    const auto direction = gesture_->release(pointOf(*event), timeOf(*event));
    // The gesture is dropped before turning, so the repaint draws the photos at rest rather than
    // offset by the drag.
    gesture_.reset();
    update();
    if (direction) turn(*direction);
}

// The key toward the leading edge turns back.
void PhotoCarouselView::keyPressEvent(QKeyEvent* event)
{
    // Left to right, Left turns back and Right turns on; right to left they swap, matching the
    // accessible key bindings.
    const Qt::Key leadingKey = isRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
    const Qt::Key trailingKey = isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
    if (event->key() == leadingKey) {
        turn(PhotoCarouselDirection::backward);
    } else if (event->key() == trailingKey) {
        turn(PhotoCarouselDirection::forward);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void PhotoCarouselView::turn(PhotoCarouselDirection direction)
{
    switch (paging_.step(direction)) {
    case PhotoCarouselPaging::StepResult::turned:
        showCurrentPage();
        return;
    case PhotoCarouselPaging::StepResult::pastTheEnd:
        // Only the owner learns of a step past either end, through onDidTapPastEnd_; the carousel
        // itself stays on its page.
        if (onDidTapPastEnd_) onDidTapPastEnd_(direction);
        return;
    // An empty carousel turns nothing and tells no one.
    case PhotoCarouselPaging::StepResult::nothingToTurn:
        return;
    }
}

// The callback comes last: it may set new photos or nudge.
void PhotoCarouselView::showCurrentPage()
{
    const std::size_t page = paging_.currentPage();
    pageControl_->setCurrentPage(page);
    setAccessibleName(QStringLiteral("photo %1 of %2").arg(page + 1).arg(paging_.pageCount()));
    // Announced with the same 1-based number the accessible interface reports as its value.
    QAccessibleValueChangeEvent valueChange(this, static_cast<int>(page + 1));
    QAccessible::updateAccessibility(&valueChange);
    loadPagesNearby();
    update();
    if (onDidViewPhoto_) onDidViewPhoto_(page);
}

void PhotoCarouselView::loadPagesNearby()
{
    for (const std::size_t index : paging_.pagesNearby()) {
        auto& page = pages_[index];
        // A page whose load was already started, finished or not, is not asked for again.
        if (page.load) continue;
        // Replacing the pages cancels their loads, and a cancelled load delivers nothing more, so
        // `index` always names a page of the list it was asked for.
        page.load = sinkOnMainQueue(
            imageService_->image(page.url), mainQueue_, QPointer<PhotoCarouselView>(this),
            [index](PhotoCarouselView& view, const Result<EncodedImage>& result) { view.showPhoto(index, result); });
    }
}

void PhotoCarouselView::showPhoto(std::size_t index, const Result<EncodedImage>& result)
{
    auto& page = pages_[index];
    // A failed load leaves the page without a photo, so the placeholder keeps showing there.
    if (!result) {
        log(5, [] { return AnyLoggable{"Carousel photo could not be loaded"}; },
            {{"url", page.url.text()}, {"error", result.error().description()}});
        return;
    }
    // A format Qt cannot read gives a null image, which drawPages skips.
    page.photo = QImage::fromData(
        QByteArrayView(reinterpret_cast<const char*>(result->data()), static_cast<qsizetype>(result->size())));
    if (page.photo.isNull()) {
        log(5, [] { return AnyLoggable{"Carousel photo could not be decoded"}; }, {{"url", page.url.text()}});
    }
    update();
}

void PhotoCarouselView::advanceNudge()
{
    // Each tick advances by the nominal frame interval, not the time actually passed, so a late
    // tick slows the nudge rather than skipping ahead.
    nudge_->advance(nudgeFrameInterval);
    if (!nudge_->isOver()) {
        update();
        return;
    }
    // stopNudge clears the state before the completion runs, so the completion can start a new
    // nudge.
    if (const auto completion = stopNudge()) completion();
}

std::function<void()> PhotoCarouselView::stopNudge()
{
    // Without a running nudge there is nothing to stop and no completion to hand back.
    if (!nudge_) return {};
    nudge_.reset();
    nudgeFrames_ = {};
    update();
    // The completion is returned rather than called, so each caller chooses when it runs.
    return std::exchange(nudgeCompletion_, {});
}

double PhotoCarouselView::readingX(double x) const
{
    // Mirrors x right to left: on a 400-point view, 100 becomes 300, so the gesture measures from
    // the leading edge.
    return isRightToLeft() ? width() - x : x;
}

Point PhotoCarouselView::pointOf(const QMouseEvent& event) const
{
    return {readingX(event.position().x()), event.position().y()};
}

// Only the pages nearby can be in view: a drag moves the photos by one page's width at most.
void PhotoCarouselView::drawPages(QPainter& painter) const
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double pageWidth = width();
    // The leading edge of page 0 in reading terms. Example: on page 2 of a 400-point view dragged
    // 50 points toward the trailing side, leading = 50 − 800 = −750, so page 2 starts at 50 and
    // page 1 at −350.
    const double leading = (gesture_ ? gesture_->followDistance() : 0) + (nudge_ ? nudge_->offset() : 0) -
                           static_cast<double>(paging_.currentPage()) * pageWidth;
    for (const std::size_t index : paging_.pagesNearby()) {
        const QImage& photo = pages_[index].photo;
        if (photo.isNull()) continue;
        // A page's trailing edge, read back, is its left edge right to left.
        const double start = leading + static_cast<double>(index) * pageWidth;
        // Example right to left on a 400-point view: a page spanning 50 to 450 in reading terms
        // maps to 350 and −50, so its rectangle starts at −50.
        const QRectF area(std::min(readingX(start), readingX(start + pageWidth)), 0, pageWidth, height());
        // Save and restore keep each page's clip from narrowing the next page, the gradient and
        // the ring.
        painter.save();
        painter.setClipRect(area);
        drawCovering(painter, photo, area);
        painter.restore();
    }
}

void PhotoCarouselView::drawGradient(QPainter& painter) const
{
    // The gradient covers only the lower third, clear at its top and darkest at the bottom edge.
    const QRectF lowerThird(0, height() * 2.0 / 3, width(), height() / 3.0);
    QLinearGradient gradient(lowerThird.topLeft(), lowerThird.bottomLeft());
    gradient.setColorAt(0, toQColor(Color::clear()));
    // The darkest alpha is gradientBottomAlpha scaled by gradientAlpha_, which setGradientAlpha
    // keeps within 0 to 1.
    gradient.setColorAt(1, toQColor(Color{0, 0, 0, gradientBottomAlpha * gradientAlpha_}));
    painter.fillRect(lowerThird, gradient);
}

} // namespace zeruv
