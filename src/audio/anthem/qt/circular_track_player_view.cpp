/*
 * Draws and drives the round play/stop control. It is a Qt button that paints album art clipped to
 * a rounded rectangle, then a background disc, a progress ring and a mark for its state. setState
 * keeps the old state and runs a short eased animation whose value cross-fades and scales the two
 * marks. A stepped, looping animation turns the spinner while loading shows or fades out. A click
 * asks the owner through onUpdateState_ for the opposite state rather than changing it here. Image
 * loads and colour streams are delivered on the main queue, bound to the view through a QPointer.
 */
#include "audio/anthem/qt/circular_track_player_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVariantAnimation>

#include "foundations/streams/log.h"
#include "host/app_kit/vorrel.h"
#include "views/qt/click_on_enter.h"
#include "views/qt/draw_covering.h"
#include "views/qt/focus_ring.h"
#include "views/qt/qt_color.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

namespace {

// Sizes of the round button in device-independent pixels.
constexpr double buttonRadius = 18;
// With a 3-wide pen the ring covers radii 20 to 23, leaving a gap of 2 around the 18-radius disc.
constexpr double ringRadius = 21.5;
constexpr double ringWidth = 3;
// One full spinner turn takes this many steps of 45 degrees each.
constexpr int spinnerSpokes = 8;

void drawPlayMark(QPainter& painter, QPointF center, double scale)
{
    // At scale 1 the triangle is 16 high and spans from -5.6 to +8.8 across the centre.
    const double h = 8 * scale;
    QPainterPath triangle;
    // Nudged right: a triangle's visual centre is left of its box's centre.
    triangle.moveTo(center + QPointF(-h * 0.7, -h));
    triangle.lineTo(center + QPointF(h * 1.1, 0));
    triangle.lineTo(center + QPointF(-h * 0.7, h));
    triangle.closeSubpath();
    painter.drawPath(triangle);
}

void drawStopMark(QPainter& painter, QPointF center, double scale)
{
    // At scale 1 this is a 12-by-12 square with corners rounded by 1.5.
    const double h = 6 * scale;
    painter.drawRoundedRect(QRectF(center - QPointF(h, h), center + QPointF(h, h)), 1.5 * scale, 1.5 * scale);
}

void drawSpinner(QPainter& painter, QPointF center, double scale, int step, const QColor& color)
{
    painter.save();
    painter.translate(center);
    // Rotating by whole spoke angles puts the spokes on the same positions at every step, so only
    // which spoke is solid appears to move.
    painter.rotate(step * 360.0 / spinnerSpokes);
    for (int spoke = 0; spoke < spinnerSpokes; ++spoke) {
        auto faded = color;
        // The leading spoke is solid, those behind it fade out.
        faded.setAlphaF(color.alphaF() * (1.0 - 0.8 * spoke / spinnerSpokes));
        painter.setPen(QPen(faded, 2.2 * scale, Qt::SolidLine, Qt::RoundCap));
        // Spoke 0 points up; later spokes step anticlockwise, trailing the clockwise rotation.
        const double angle = -2 * std::numbers::pi * spoke / spinnerSpokes - std::numbers::pi / 2;
        const QPointF direction(std::cos(angle), std::sin(angle));
        // At scale 1 the spokes run from radius 4.5 to 9, leaving the centre empty.
        painter.drawLine(direction * 4.5 * scale, direction * 9 * scale);
    }
    painter.restore();
}

} // namespace

CircularTrackPlayerView::CircularTrackPlayerView(std::shared_ptr<MainQueue> mainQueue,
                                                 std::shared_ptr<ImageService> imageService, QWidget* parent)
    : QAbstractButton(parent), mainQueue_(std::move(mainQueue)), imageService_(std::move(imageService)),
      stateChangeAnimation_(new QVariantAnimation(this)), spinnerAnimation_(new QVariantAnimation(this)),
      focusRing_(new FocusRing(*this))
{
    // Not opaque: the corners outside the rounded clip are not painted, so the parent must show
    // through them.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setCursor(Qt::PointingHandCursor);
    // A button to the keyboard, sized as a plain widget is.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    clickOnEnter(*this);
    connect(this, &QAbstractButton::clicked, this, [this] { requestToggle(); });
    updateAccessibleName();

    stateChangeAnimation_->setStartValue(0.0);
    stateChangeAnimation_->setEndValue(1.0);
    stateChangeAnimation_->setDuration(stateChangeMilliseconds);
    stateChangeAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(stateChangeAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        stateChange_ = value.toDouble();
        update();
    });
    // Once a change ends the spinner is checked again, because a spinner fading out of loading
    // must stop when its fade is done.
    connect(stateChangeAnimation_, &QVariantAnimation::finished, this, [this] { updateSpinner(); });

    // Steps rather than a smooth turn, like the spokes of an activity indicator.
    spinnerAnimation_->setStartValue(0);
    spinnerAnimation_->setEndValue(spinnerSpokes);
    spinnerAnimation_->setDuration(spinnerSpokes * spinnerStepMilliseconds);
    // A count of -1 loops until the animation is stopped.
    spinnerAnimation_->setLoopCount(-1);
    connect(spinnerAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // The value can reach spinnerSpokes at the end of a loop, so the modulo folds it back to
        // 0. Repeated steps are dropped so each step paints once.
        const int step = value.toInt() % spinnerSpokes;
        if (step == spinnerStep_) return;
        spinnerStep_ = step;
        update();
    });
}

CircularTrackPlayerView::~CircularTrackPlayerView() = default;

void CircularTrackPlayerView::setState(State state, bool animated)
{
    if (state == state_) {
        // Shown at once means a change still under way ends now.
        if (!animated && isChangingState()) {
            stateChangeAnimation_->stop();
            stateChange_ = 1;
            updateSpinner();
            update();
        }
        return;
    }
    // The old state is kept so that paintEvent can fade its mark out and updateSpinner can keep a
    // fading spinner turning.
    previousState_ = state_;
    state_ = state;
    updateAccessibleName();
    // Stopping an animation under way restarts the blend from the state just set, so a mark still
    // fading from before disappears at once.
    stateChangeAnimation_->stop();
    if (animated) {
        stateChange_ = 0;
        stateChangeAnimation_->start();
    } else {
        stateChange_ = 1;
    }
    // Runs after state_ and the animation are set, because its decision reads both.
    updateSpinner();
    update();
}

bool CircularTrackPlayerView::isChangingState() const
{
    return stateChangeAnimation_->state() == QAbstractAnimation::Running;
}

void CircularTrackPlayerView::setPercentage(double percentage)
{
    percentage_ = percentage;
    update();
}

void CircularTrackPlayerView::setPlaybackState(const AudioPlaybackResult& state)
{
    setState(circularTrackPlayerState(state), true);
}

void CircularTrackPlayerView::configurePlayerImage(const std::optional<Url>& url)
{
    // Replacing playerImageLoad_ releases the previous load's subscription. The art is then
    // cleared, so the plain fill shows until a new image arrives, or stays when there is no URL.
    playerImageLoad_ = {};
    playerImage_ = {};
    update();
    if (!url) return;
    playerImageLoad_ = sinkOnMainQueue(imageService_->image(*url), mainQueue_, QPointer<CircularTrackPlayerView>(this),
                                       [url = *url](CircularTrackPlayerView& view, const Result<EncodedImage>& result) {
                                           view.showPlayerImage(result, url);
                                       });
}

void CircularTrackPlayerView::showPlayerImage(const Result<EncodedImage>& result, const Url& url)
{
    // A failure only logs; the fill already drawn stays.
    if (!result) {
        log(5, [] { return AnyLoggable{"Player image could not be loaded"}; },
            {{"url", url.text()}, {"error", result.error().description()}});
        return;
    }
    // QImage detects the format from the bytes; a null image means they could not be decoded.
    auto image = QImage::fromData(reinterpret_cast<const uchar*>(result->data()), static_cast<int>(result->size()));
    if (image.isNull()) {
        log(5, [] { return AnyLoggable{"Player image could not be decoded"}; }, {{"url", url.text()}});
        return;
    }
    playerImage_ = std::move(image);
    update();
}

CancellableSet CircularTrackPlayerView::setupWithUIEngine(const VOV& vov, VOVColorKey iconColor,
                                                          VOVColorKey iconBackground)
{
    CancellableSet cancellables;
    // Each key's colour stream writes into the member named by `shown` and repaints. The caller
    // must keep the returned set for the view to keep following the colours.
    const auto follow = [&](VOVColorKey key, Color CircularTrackPlayerView::*shown) {
        sinkOnMainQueue(vov.color(key), mainQueue_, QPointer<CircularTrackPlayerView>(this),
                        [shown](CircularTrackPlayerView& view, const Color& color) {
                            view.*shown = color;
                            view.update();
                        })
            .store(cancellables);
    };
    follow(iconColor, &CircularTrackPlayerView::iconColor_);
    follow(iconBackground, &CircularTrackPlayerView::iconBackgroundColor_);
    return cancellables;
}

void CircularTrackPlayerView::setTrackName(const QString& name)
{
    trackName_ = name;
    updateAccessibleName();
}

// Named for what a tap asks: stopping also ends a preview still loading.
void CircularTrackPlayerView::updateAccessibleName()
{
    const QString action = state_ == State::notPlaying ? QStringLiteral("Play") : QStringLiteral("Stop");
    setAccessibleName(trackName_.isEmpty() ? action : action + QLatin1Char(' ') + trackName_);
}

void CircularTrackPlayerView::setCornerRadius(double radius)
{
    cornerRadius_ = radius;
    update();
}

void CircularTrackPlayerView::updateSpinner()
{
    // Spins while loading, and also while the loading spinner is still fading out during a change
    // away from it.
    const bool spins = state_ == State::loading || (previousState_ == State::loading && isChangingState());
    if (spins && spinnerAnimation_->state() != QAbstractAnimation::Running) {
        // A fresh start begins at the first step; a spinner already running is left alone so its
        // phase does not jump.
        spinnerStep_ = 0;
        spinnerAnimation_->start();
    } else if (!spins) {
        spinnerAnimation_->stop();
    }
}

void CircularTrackPlayerView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();

    QPainterPath outline;
    outline.addRoundedRect(area, cornerRadius_, cornerRadius_);
    // Only the art is clipped; the disc, ring and marks are drawn over it without a clip.
    painter.setClipPath(outline);
    if (playerImage_.isNull()) {
        painter.fillRect(area, toQColor(Vorrel::borderLightGray()));
    } else {
        drawCovering(painter, playerImage_, area);
    }
    painter.setClipping(false);

    const QPointF center = area.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(iconBackgroundColor_));
    painter.drawEllipse(center, buttonRadius, buttonRadius);

    const auto mark = toQColor(iconColor_);
    // The faint full ring shows only while playing or loading, as the track the progress arc runs
    // on.
    if (state_ != State::notPlaying) {
        auto track = mark;
        track.setAlphaF(mark.alphaF() * 0.35f);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(track, ringWidth));
        painter.drawEllipse(center, ringRadius, ringRadius);
    }
    if (percentage_ > 0) {
        // Clockwise from the top; Qt counts sixteenths of a degree, anticlockwise from three o'clock.
        const int span = static_cast<int>(std::lround(std::min(percentage_, 1.0) * 360 * 16));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(mark, ringWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawArc(QRectF(center - QPointF(ringRadius, ringRadius), QSizeF(2 * ringRadius, 2 * ringRadius)),
                        90 * 16, -span);
    }

    const auto drawMark = [&](State state, double opacity, double scale) {
        if (opacity <= 0) return;
        painter.setOpacity(opacity);
        painter.setPen(Qt::NoPen);
        painter.setBrush(mark);
        switch (state) {
        case State::notPlaying:
            drawPlayMark(painter, center, scale);
            break;
        case State::playing:
            drawStopMark(painter, center, scale);
            break;
        case State::loading:
            drawSpinner(painter, center, scale, spinnerStep_, mark);
            break;
        }
        // Opacity is reset so that later drawing, such as the focus ring, is not faded.
        painter.setOpacity(1);
    };
    // The new mark grows in while the old one fades.
    drawMark(previousState_, 1 - stateChange_, 1);
    // For example, halfway through (stateChange_ 0.5) the old mark is drawn at 0.5 opacity and the
    // new one at 0.5 opacity and 0.8 scale.
    drawMark(state_, stateChange_, 0.6 + 0.4 * stateChange_);

    const double inset = FocusRing::reach;
    // The focus ring is drawn inside the bounds by its reach, with the corner radius shrunk to
    // match and never below zero.
    focusRing_->paint(painter, area.adjusted(inset, inset, -inset, -inset), std::max(0.0, cornerRadius_ - inset));
}

void CircularTrackPlayerView::requestToggle()
{
    // Asks for play when not playing and for stop otherwise, so a loading control asks to stop.
    // Without a handler a click does nothing.
    if (onUpdateState_) onUpdateState_(state_ == State::notPlaying ? State::playing : State::notPlaying);
}

} // namespace zeruv
