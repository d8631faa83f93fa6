/*
 * Builds and drives the anthem section. viewDidLoad creates the title, the details view and the
 * round player and lays them out. viewWillAppear styles them and subscribes to view states on the
 * main queue. Each view state writes the texts and album art, then subscribes afresh to the
 * preview's playback; that playback's track stream drives the player and shows or hides the "Play
 * Full Track" button. Taps reach the receiver through weak references, and viewDidDisappear ends
 * every subscription until the next appearance.
 */
#include "audio/anthem/qt/profile_anthem_view_controller.h"

#include <QBoxLayout>
#include <QEasingCurve>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVariantAnimation>

#include "audio/anthem/anthem_track_stream_binding.h"
#include "audio/anthem/qt/music_service_icon.h"
#include "views/qt/brand_font.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

namespace {

constexpr int padding = 10;
constexpr double playerCornerRadius = 8;

struct FixedStyle {
    Color color;
    FontStyle font;
};
constexpr FixedStyle titleStyle{Color::fromRgb(0x303742), {20, FontWeight::bold}};
constexpr FixedStyle trackTitleStyle{Color::fromRgb(0x667180), {18, FontWeight::medium}};
constexpr FixedStyle artistStyle{Color::fromRgb(0x667180), {14, FontWeight::medium}};

// Sets colour and font once; nothing follows tokens afterwards.
void applyFixed(VOVLabel& label, const FixedStyle& style)
{
    label.setTextColor(style.color);
    label.setFont(brandFont(style.font));
}

// Both subscriptions go into `cancellables`, so the label follows the tokens only until that set
// is cleared.
void bindTokens(VOVLabel& label, VOVColorKey color, VOVFontKey font, CancellableSet& cancellables)
{
    label.bindTextColor(color).store(cancellables);
    label.bindFont(font).store(cancellables);
}

// An absent value becomes an empty string, which clears the label it is written to.
QString text(const std::optional<std::string>& value)
{
    return value ? QString::fromStdString(*value) : QString();
}

} // namespace

ProfileAnthemViewController::ProfileAnthemViewController(
    std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService, std::shared_ptr<const VOV> vov,
    bool isDeprecatedDesignSystemCoverageEnabled,
    AnyPublisher<std::optional<ProfileAnthemViewState>> viewStatePublisher)
    : mainQueue_(std::move(mainQueue)), imageService_(std::move(imageService)), vov_(std::move(vov)),
      isDeprecatedDesignSystemCoverageEnabled_(isDeprecatedDesignSystemCoverageEnabled),
      viewStatePublisher_(std::move(viewStatePublisher))
{}

void ProfileAnthemViewController::didTapPlayFullTrackButton()
{
    // With no receiver set, or one already gone, the tap does nothing.
    if (const auto receiver = receiver_.lock()) receiver->didTapPlayFullTrack();
}

void ProfileAnthemViewController::viewDidLoad()
{
    view().setAutoFillBackground(false);
    titleLabel_ = new VOVLabel(mainQueue_, vov_);
    titleLabel_->setText(QStringLiteral("My Anthem"));
    titleLabel_->setWordWrap(true);
    detailsView_ = new TrackDetailsView(mainQueue_, TrackDetailsView::Alignment::leading, vov_);
    playerView_ = new CircularTrackPlayerView(mainQueue_, imageService_);
    playerView_->setCornerRadius(playerCornerRadius);
    layOut();

    // Both tap paths hold the controller weakly, so the widgets never keep it alive, and a tap
    // after it is gone is dropped.
    detailsView_->setReceiver(weakSelf<ProfileAnthemViewController>());
    playerView_->setOnUpdateState(
        [self = weakSelf<ProfileAnthemViewController>()](CircularTrackPlayerView::State state) {
            if (const auto controller = self.lock()) controller->playerDidRequest(state);
        });
}

void ProfileAnthemViewController::layOut()
{
    auto* column = new QVBoxLayout(&view());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    titleLabel_->setContentsMargins(padding, padding, padding, 0);
    column->addWidget(titleLabel_);

    auto* row = new QHBoxLayout;
    // The room before the details is a spacing, not a margin: a layout mirrors its items right to
    // left, not its margins.
    row->setContentsMargins(0, padding, 0, 0);
    row->setSpacing(0);
    row->addSpacing(padding);
    row->addWidget(detailsView_, 1, Qt::AlignVCenter);
    row->addSpacing(padding);
    // A fixed size keeps the row from stretching or squeezing the player, which sits at the row's
    // bottom while the details are centred vertically.
    playerView_->setFixedSize(CircularTrackPlayerView::preferredSide, CircularTrackPlayerView::preferredSide);
    row->addWidget(playerView_, 0, Qt::AlignBottom);
    column->addLayout(row);
}

void ProfileAnthemViewController::viewWillAppear()
{
    detailsView_->layoutIfNeeded();
    // Styling runs on every appearance because viewDidDisappear dropped the token bindings stored
    // in cancellables_.
    applyStyle();
    // Subscribed anew on each appearance, holding the controller weakly; states are rendered on
    // the main queue.
    sinkOnMainQueue(viewStatePublisher_, mainQueue_, weakSelf<ProfileAnthemViewController>(),
                    [](ProfileAnthemViewController& controller, const std::optional<ProfileAnthemViewState>& state) {
                        controller.setViewState(state);
                    })
        .store(cancellables_);
}

void ProfileAnthemViewController::viewDidDisappear()
{
    // Ends the view-state subscription and the token bindings, then the playback subscription and
    // the stream's bindings.
    cancellables_ = {};
    trackPlaybackCancellable_ = {};
    trackStatusCancellables_ = {};
}

void ProfileAnthemViewController::applyStyle()
{
    // With the flag, the labels follow tokens until the next disappearance; without it, they get
    // fixed values once per appearance.
    if (isDeprecatedDesignSystemCoverageEnabled_) {
        bindTokens(*titleLabel_, VOVColorKey::profileLabelPrimary, VOVFontKey::profileSubheading, cancellables_);
        bindTokens(detailsView_->trackTitleLabel(), VOVColorKey::profileLabelSecondary, VOVFontKey::profileAnthemTitle,
                   cancellables_);
        bindTokens(detailsView_->artistLabel(), VOVColorKey::profileLabelSecondary, VOVFontKey::profileAnthemArtist,
                   cancellables_);
    } else {
        applyFixed(*titleLabel_, titleStyle);
        applyFixed(detailsView_->trackTitleLabel(), trackTitleStyle);
        applyFixed(detailsView_->artistLabel(), artistStyle);
    }

    // Redrawn on each appearance for the details view's current pixel ratio.
    const auto icon = musicServiceIcon(detailsView_->devicePixelRatioF());
    detailsView_->setServiceIconImage(icon);
    detailsView_->serviceIconView().setPixmap(QPixmap::fromImage(icon));
    // The icon label is hidden when the drawn image is null.
    detailsView_->serviceIconView().setHidden(icon.isNull());
    detailsView_->layoutIfNeeded();

    // Stored in cancellables_ so the player's colours stop following tokens when the view
    // disappears.
    for (const auto& token : playerView_->setupWithUIEngine(*vov_, VOVColorKey::profileSpotifyPlaybackIcon,
                                                            VOVColorKey::profileSpotifyPlaybackBackground)) {
        token.store(cancellables_);
    }
}

void ProfileAnthemViewController::setViewState(const std::optional<ProfileAnthemViewState>& viewState)
{
    viewState_ = viewState;
    // An absent state clears the title, the artist and the track name, and configurePlayerImage
    // gets no URL.
    const auto trackName = text(viewState ? viewState->trackName : std::nullopt);
    detailsView_->trackTitleLabel().setText(trackName);
    playerView_->setTrackName(trackName);
    detailsView_->artistLabel().setText(text(viewState ? viewState->artist : std::nullopt));
    playerView_->configurePlayerImage(viewState ? viewState->albumArtURL : std::nullopt);

    // The previous state's playback subscription ends before a new one starts; a state without a
    // playback publisher leaves none.
    trackPlaybackCancellable_ = {};
    if (!viewState || !viewState->trackPlaybackStatePublisher) return;
    trackPlaybackCancellable_ = viewState->trackPlaybackStatePublisher->sink(
        weakSelf<ProfileAnthemViewController>(),
        [](ProfileAnthemViewController& controller, const std::optional<TrackStream>& stream) {
            controller.follow(stream);
        });
}

void ProfileAnthemViewController::follow(const std::optional<TrackStream>& trackStream)
{
    // The player widget lives as long as this controller, which the binding holds weakly through it.
    const std::shared_ptr<AudioTrackPlayerViewable> player(weakSelf<ProfileAnthemViewController>().lock(),
                                                           playerView_.data());
    // Assigning drops the previous stream's bindings, ending them, once the new ones are made.
    trackStatusCancellables_ =
        bindAnthemTrackStream(trackStream, player, [self = weakSelf<ProfileAnthemViewController>()](bool isPlaying) {
            if (const auto controller = self.lock()) controller->showPlayFullTrack(isPlaying);
        });
}

void ProfileAnthemViewController::showPlayFullTrack(bool isPlaying)
{
    auto& details = *detailsView_;
    // Nothing changes, so repeated playback updates do not restart the fade.
    if (isPlaying == details.isPlayFullTrackButtonVisible()) return;
    details.setPlayFullTrackButtonVisible(isPlaying);
    // Visibility switches at once; the animation below moves only the title's alpha.
    details.playFullTrackButton().setHidden(!isPlaying);
    // A running fade is stopped, and DeleteWhenStopped deletes it; the new one starts from the
    // current alpha, so reversing mid-fade does not jump, e.g. 0.4 to 0 rather than 1 to 0.
    if (playFullTrackAnimation_) playFullTrackAnimation_->stop();
    // Parented to the details view, so it dies with it, and the QPointer member reads null once it
    // is deleted.
    auto* animation = new QVariantAnimation(&details);
    animation->setDuration(playFullTrackAnimationMilliseconds);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(details.playFullTrackButtonAlpha());
    animation->setEndValue(isPlaying ? 1.0 : 0.0);
    QObject::connect(animation, &QVariantAnimation::valueChanged, &details,
                     [&details](const QVariant& alpha) { details.setPlayFullTrackButtonAlpha(alpha.toDouble()); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    playFullTrackAnimation_ = animation;
    details.layoutIfNeeded();
}

void ProfileAnthemViewController::playerDidRequest(CircularTrackPlayerView::State state) const
{
    const auto receiver = receiver_.lock();
    if (!receiver) return;
    // Only a request for playing becomes a play; any other state is sent as a stop.
    if (state == CircularTrackPlayerView::State::playing) {
        receiver->didTapPlay();
    } else {
        receiver->didTapStop();
    }
}

} // namespace zeruv
