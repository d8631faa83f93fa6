/*
 * Builds and runs the note card: a row of a square media label and a wrapping text label over a
 * hand-painted white rounded card. An opacity effect holds the card at zero until appear shows it
 * at once or starts a fade whose end sets the shown state; disappear stops any fade and zeroes it.
 * setState is the one place state changes, switching mouse and touch input and telling the
 * handler. When the model gives a media URL, loading starts in the constructor and the result is
 * decoded and shown on the main queue, or logged and dropped.
 */
#include "sections/whisper/qt/whisper_info_view.h"

#include <utility>

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPropertyAnimation>

#include "foundations/streams/log.h"
#include "host/app_kit/vorrel.h"
#include "views/qt/brand_font.h"
#include "views/qt/qt_color.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

namespace {

constexpr int inset = 12;
constexpr FontStyle textStyle{15, FontWeight::regular};

// `image` scaled to cover a square of `side`, cut to it around its centre.
QPixmap covering(const QImage& image, int side)
{
    // Expanding makes the shorter side equal `side` and the copy keeps the middle: a 200×100 image
    // at side 56 scales to 112×56 and is cut from x 28, y 0.
    const QImage scaled = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return QPixmap::fromImage(scaled.copy((scaled.width() - side) / 2, (scaled.height() - side) / 2, side, side));
}

} // namespace

WhisperInfoView::WhisperInfoView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService,
                                 const std::shared_ptr<const WhisperInfoViewModel>& viewModel, QWidget* parent)
    : QWidget(parent), mainQueue_(std::move(mainQueue)), imageService_(std::move(imageService)),
      text_(new QLabel(this)), mediaView_(new QLabel(this)), opacity_(new QGraphicsOpacityEffect(this)),
      fade_(new QPropertyAnimation(opacity_, "opacity", this))
{
    text_->setObjectName(QStringLiteral("text"));
    text_->setFont(brandFont(textStyle));
    text_->setWordWrap(true);
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, toQColor(Vorrel::textBase()));
    text_->setPalette(palette);
    mediaView_->setObjectName(QStringLiteral("media"));
    mediaView_->setFixedSize(mediaSide, mediaSide);
    mediaView_->setHidden(true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(inset, inset, inset, inset);
    row->setSpacing(inset);
    row->addWidget(mediaView_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);

    // Starts transparent to match the hidden state, and the same value the fade starts from.
    opacity_->setOpacity(0);
    setGraphicsEffect(opacity_);
    fade_->setObjectName(QStringLiteral("fade"));
    fade_->setDuration(fadeMilliseconds);
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
    // Only a fade that runs to its end moves the card to shown.
    connect(fade_, &QAbstractAnimation::finished, this, [this] { setState(State::shown); });
    // Hidden at first, so taps pass through until setState makes the card shown.
    setAttribute(Qt::WA_TransparentForMouseEvents);

    // Without a model the labels stay empty and no media is loaded.
    if (!viewModel) return;
    text_->setText(QString::fromStdString(viewModel->text()));
    if (const auto url = viewModel->mediaUrl()) loadMedia(*url);
}

void WhisperInfoView::onUpdateState(std::function<void(State)> handler)
{
    onUpdateState_ = std::move(handler);
}

void WhisperInfoView::appear(bool animated)
{
    // A card that is fading in or shown is left as it is, so a second call cannot restart the
    // fade.
    if (state_ != State::hidden) return;
    if (animated) {
        setState(State::fadingIn);
        fade_->start();
    } else {
        opacity_->setOpacity(1);
        setState(State::shown);
    }
}

void WhisperInfoView::disappear()
{
    // Stopping first keeps a running fade from raising the opacity again after it is zeroed.
    fade_->stop();
    opacity_->setOpacity(0);
    setState(State::hidden);
}

QString WhisperInfoView::text() const
{
    return text_->text();
}

void WhisperInfoView::setState(State state)
{
    // Repeated states neither touch the attributes nor call the handler, so the handler hears only
    // changes.
    if (state == state_) return;
    state_ = state;
    const bool isShown = state == State::shown;
    setAttribute(Qt::WA_TransparentForMouseEvents, !isShown);
    setAttribute(Qt::WA_AcceptTouchEvents, isShown);
    if (onUpdateState_) onUpdateState_(state);
}

void WhisperInfoView::loadMedia(const Url& url)
{
    // Kept in mediaLoad_ so the subscription's handle lives with the card.
    mediaLoad_ = sinkOnMainQueue(
        imageService_->image(url), mainQueue_, QPointer<WhisperInfoView>(this),
        [url](WhisperInfoView& view, const Result<EncodedImage>& result) { view.showMedia(result, url); });
}

void WhisperInfoView::showMedia(const Result<EncodedImage>& result, const Url& url)
{
    // A failed load, like an undecodable payload below, is logged and leaves the media label
    // hidden.
    if (!result) {
        log(5, [] { return AnyLoggable{"Whisper media could not be loaded"}; },
            {{"url", url.text()}, {"error", result.error().description()}});
        return;
    }
    auto image = QImage::fromData(reinterpret_cast<const uchar*>(result->data()), static_cast<int>(result->size()));
    if (image.isNull()) {
        log(5, [] { return AnyLoggable{"Whisper media could not be decoded"}; }, {{"url", url.text()}});
        return;
    }
    // media_ keeps the full image; the label gets only the square cut from it.
    media_ = std::move(image);
    mediaView_->setPixmap(covering(media_, mediaSide));
    mediaView_->setVisible(true);
}

void WhisperInfoView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the one-pixel border, centred on the path, falls inside the widget
    // rather than being clipped at its edge.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(area, cornerRadius, cornerRadius);
    // Fill before border, so the stroke sits on top of the white.
    painter.fillPath(outline, toQColor(Color::white()));
    painter.setPen(toQColor(Vorrel::borderLightGray()));
    painter.drawPath(outline);
}

} // namespace zeruv
