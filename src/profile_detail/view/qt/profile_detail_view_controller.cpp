/*
 * Runs the profile detail screen: viewDidLoad() builds the page, places the carousel and wires the
 * buttons; viewWillAppear() binds colours, fonts and the view-state stream, which
 * viewDidDisappear() drops. render() reapplies the view state and the current fonts to the report
 * and share buttons whenever either changes. Children for the sections, tagline, whisper and
 * action buttons pass through place(), takeOut() and letGo(), which keep one child per slot and
 * keep the controller's children in step with the page. The transition calls shift the body
 * offset, hide or show the photos and fade the close button and page control; every callback held
 * by a widget or the carousel captures the controller weakly.
 */
#include "profile_detail/view/qt/profile_detail_view_controller.h"

#include <utility>

#include <QBoxLayout>

#include "profile_detail/view/qt/action_sheet.h"
#include "profile_detail/view/qt/arrow_button.h"
#include "profile_detail/view/qt/carousel_geometry.h"
#include "profile_detail/view/qt/elastic_scroll_area.h"
#include "profile_detail/view/qt/prematch_ellipsis_button.h"
#include "profile_detail/view/qt/profile_control_titles.h"
#include "profile_detail/view/qt/profile_detail_content_view.h"
#include "profile_detail/view/qt/profile_detail_page_view.h"
#include "profile_detail/view/qt/title_button.h"
#include "profile_detail/view/qt/widget_slot.h"
#include "sections/whisper/qt/profile_whisper_view_controller.h"
#include "views/qt/brand_font.h"
#include "views/qt/divider_view.h"
#include "views/qt/image_view.h"
#include "views/qt/qt_color.h"
#include "views/qt/sink_on_main_queue.h"
#include "views/qt/stack_view.h"

namespace zeruv {

namespace {

// The page starts at the top of its window: nothing covers its top.
constexpr double adjustedTopInset = 0;
// How far below the section background prepareToAppear() moves the part below the photos.
constexpr double belowSectionBackground = 10;

// QString::fromStdString reads the bytes as UTF-8.
QString qString(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// Only stores what it is given; no widget exists until viewDidLoad().
ProfileDetailViewController::ProfileDetailViewController(
    ProfileDetailQtViewDependency dependency, std::shared_ptr<PhotoCarouselView> pageView,
    AnyPublisher<std::optional<ProfileDetailViewState>> viewStatePublisher)
    : mainQueue_(std::move(dependency.mainQueue)), tapActions_(std::move(dependency.tapActions)),
      motion_(std::move(dependency.motion)), localizer_(std::move(dependency.localizer)),
      locale_(std::move(dependency.locale)), pageView_(std::move(pageView)), vov_(std::move(dependency.vov)),
      isDeprecatedDesignSystemCoverageEnabled_(dependency.isDeprecatedDesignSystemCoverageEnabled),
      themeConfig_(std::move(dependency.themeConfig)), viewStatePublisher_(std::move(viewStatePublisher))
{}

void ProfileDetailViewController::animateContentOffset(Point offset, std::chrono::milliseconds duration,
                                                       std::function<void()> completion)
{
    // Only the vertical part of the offset is passed on.
    page().scrollView().animateContentOffset(offset.y, duration, std::move(completion));
}

void ProfileDetailViewController::setSections(std::vector<std::shared_ptr<ViewControllable>> sections)
{
    // The comparison is of shared pointers, so only the same objects in the same order count as
    // unchanged. Otherwise every old section is released before any new one is adopted, so a
    // section found in both lists is taken out and added again at its new position; sections that
    // are not ViewControllers are skipped because adopt() returns null.
    if (sections == sections_) return;
    auto& column = page().content().sectionColumn();
    for (const auto& section : sections_) letGo(*section);
    sections_ = std::move(sections);
    for (const auto& section : sections_) {
        if (auto* view = adopt(*section)) column.addArrangedSubview(*view);
    }
}

void ProfileDetailViewController::insertTaglineView(std::shared_ptr<ViewControllable> tagline)
{
    // A previous tagline, if any, is released first.
    place(tagline_, std::move(tagline), page().content().taglineSlot());
}

void ProfileDetailViewController::removeTaglineView(const std::shared_ptr<ViewControllable>& tagline)
{
    // Ignored unless it is the tagline now shown.
    takeOut(tagline_, tagline);
}

void ProfileDetailViewController::insertWhisperView(std::shared_ptr<ViewControllable> whisper, bool animated)
{
    auto& slot = page().whisperSlot();
    place(whisper_, std::move(whisper), slot);
    // Keeps the whisper slot stacked above its siblings, the scroll area and the action-button
    // container.
    slot.raise();
    // Any other kind of child has no appear step and just shows in its slot.
    if (auto* card = dynamic_cast<ProfileWhisperViewController*>(whisper_.get()))
        card->appear(animated && !motion_->reducesMotion());
}

void ProfileDetailViewController::removeWhisperView(const std::shared_ptr<ViewControllable>& whisper)
{
    takeOut(whisper_, whisper);
}

void ProfileDetailViewController::addGamepadView(std::shared_ptr<ViewControllable> gamepad)
{
    place(gamepad_, std::move(gamepad), page().gamepadContainer());
}

void ProfileDetailViewController::removeGamepadView(const std::shared_ptr<ViewControllable>& gamepad)
{
    takeOut(gamepad_, gamepad);
}

void ProfileDetailViewController::setGamepadContainerHeight(double height)
{
    page().setGamepadContainerHeight(height);
}

// Card and image stand in for the photos during the transition: the photos are hidden, the close
// button and page control turn transparent, and the body drops by half the page, e.g. 400 on an
// 800-high page. finishAppearing() undoes the offset and the fades.
void ProfileDetailViewController::setUpCardTransition(const ViewHandle& cardView, const ImageHandle& image)
{
    auto& page = this->page();
    auto& content = page.content();
    // Held here so the card widget lives as long as the slot shows it, until the next set-up
    // replaces it.
    cardView_ = std::static_pointer_cast<QWidget>(cardView.view());
    content.cardSlot().setWidget(cardView_.get());
    const auto photo = std::static_pointer_cast<QImage>(image.image());
    // A null image leaves the image view with an empty image.
    content.cardImageView().setImage(photo ? *photo : QImage());
    content.cardImageView().show();
    content.closeButton().raise();
    setPhotosHidden(true);
    content.closeButton().setAlpha(0);
    pageView_->setPageControlAlpha(0);
    // clearPageBackground() also drops the token binding, so a later token colour cannot repaint
    // the clear background.
    if (themeConfig_->isOnRecs()) clearPageBackground();
    page.setBodyOffset(page.height() / 2.0);
}

// Returns the body to offset 0 and makes the close button and page control fully visible again.
void ProfileDetailViewController::finishAppearing()
{
    auto& page = this->page();
    page.setBodyOffset(0);
    page.content().closeButton().setAlpha(1);
    pageView_->setPageControlAlpha(1);
}

// Page control and gradient stay transparent here; rebinding the background undoes the clear left
// by hidePhotos() or the card transition.
void ProfileDetailViewController::showPhotos()
{
    setPhotosHidden(false);
    pageView_->setPageControlAlpha(0);
    pageView_->setGradientAlpha(0);
    bindPageBackground();
}

void ProfileDetailViewController::hidePhotos()
{
    setPhotosHidden(true);
    clearPageBackground();
}

void ProfileDetailViewController::prepareToAppear()
{
    auto& page = this->page();
    page.content().closeButton().setAlpha(0);
    pageView_->setPageControlAlpha(0);
    // Example: a 300-high section background gives a body offset of 310.
    page.setBodyOffset(page.content().sectionBackground().height() + belowSectionBackground);
}

ProfileDetailPageView& ProfileDetailViewController::page()
{
    view(); // made with the view
    return *page_;
}

void ProfileDetailViewController::viewDidLoad()
{
    auto& root = view();
    // The layout reparents the page to the root view, which then owns it; page_ is a QPointer, so
    // it reads null once the page is destroyed.
    page_ = new ProfileDetailPageView(mainQueue_, vov_, motion_);
    auto* fill = new QVBoxLayout(&root);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(page_);

    auto& content = page_->content();
    content.shareButton().setLineSpacing(shareLineSpacing);
    content.reportButton().setTitleColor(themeConfig_->primaryTextColor());
    // The page may call this after the controller is gone; the weak lock then skips it.
    page_->setOnScroll([weak = weakSelf<ProfileDetailViewController>()] {
        if (const auto self = weak.lock()) self->didScroll();
    });
    placeCarousel();
    connectControls();
    // With no view state yet, this first render hides the share button and titles the report
    // button without a name, using the fixed report font.
    render();
}

void ProfileDetailViewController::viewWillAppear()
{
    // Each appearance makes fresh bindings and a fresh view-state subscription.
    bindPageBackground();
    bindCloseButtonColors();
    bindTitleFonts();
    bindControlColors();
    subscribeToViewState();
}

void ProfileDetailViewController::viewDidDisappear()
{
    // Dropping the handles ends the bindings and the subscription; the page keeps whatever it last
    // showed.
    pageBackgroundBinding_ = {};
    cancellables_ = {};
}

// The carousel may outlive the screen: its callbacks hold the controller weakly.
void ProfileDetailViewController::placeCarousel()
{
    const auto weak = weakSelf<ProfileDetailViewController>();
    pageView_->setOnDidViewPhoto([weak](std::size_t index) {
        const auto self = weak.lock();
        // Both the controller and the receiver must still exist for the photo index to be
        // reported.
        if (const auto receiver = self ? self->receiver_.lock() : nullptr)
            receiver->photoPageViewed(static_cast<int>(index));
    });
    pageView_->setOnDidTapPastEnd([weak](PhotoCarouselDirection direction) {
        if (const auto self = weak.lock()) self->nudgePhotos(direction);
    });
    // The carousel is shown in its slot and handed to the scroll area's followDrags().
    page_->content().carouselSlot().setWidget(pageView_.get());
    page_->scrollView().followDrags(*pageView_);
}

// Weakly held: widgets may still signal while the controller is being destroyed.
void ProfileDetailViewController::connectControls()
{
    auto& content = page_->content();
    const auto weak = weakSelf<ProfileDetailViewController>();
    // The button is also the connection's context, so Qt disconnects it when the button is
    // destroyed.
    QObject::connect(&content.shareButton(), &QAbstractButton::clicked, &content.shareButton(),
                     tellReceiver(&ProfileDetailReceiver::share));
    QObject::connect(&content.reportButton(), &QAbstractButton::clicked, &content.reportButton(),
                     tellReceiver(&ProfileDetailReceiver::report));
    // The close call is handed to the tap action service as a function rather than called
    // directly.
    QObject::connect(&content.closeButton(), &QAbstractButton::clicked, &content.closeButton(), [weak] {
        if (const auto self = weak.lock())
            self->tapActions_->perform(self->tellReceiver(&ProfileDetailReceiver::close));
    });
    QObject::connect(&content.moreOptionsButton(), &QAbstractButton::clicked, &content.moreOptionsButton(), [weak] {
        if (const auto self = weak.lock()) self->showMoreOptions();
    });
}

// With the design-system flag, the page follows its token; without, the theme's colour.
void ProfileDetailViewController::bindPageBackground()
{
    // Without the flag any live binding is dropped, so token changes stop reaching the page, and
    // the theme's colour is set once.
    if (!isDeprecatedDesignSystemCoverageEnabled_) {
        pageBackgroundBinding_ = {};
        setThemedBackground(themeConfig_->profileBackgroundColor());
        return;
    }
    // This binding is kept apart from cancellables_ so clearPageBackground() can drop it alone.
    pageBackgroundBinding_ = sinkOnMainQueue(
        vov_->color(VOVColorKey::profileBackground), mainQueue_, weakSelf<ProfileDetailViewController>(),
        [](ProfileDetailViewController& self, const Color& color) { self.setThemedBackground(color); });
}

void ProfileDetailViewController::bindCloseButtonColors()
{
    auto& button = page().content().closeButton();
    // Without the flag the colours are fixed: the theme's highlight for the disc and white for the
    // arrow.
    if (!isDeprecatedDesignSystemCoverageEnabled_) {
        button.setDiscColor(themeConfig_->brandHighlightColor());
        button.setArrowColor(Color::white());
        return;
    }
    // Both colour bindings target the button through this QPointer rather than the controller.
    const QPointer<ArrowButton> owner(&button);
    sinkOnMainQueue(vov_->color(VOVColorKey::profileExpandButtonBackground), mainQueue_, owner,
                    [](ArrowButton& target, const Color& color) { target.setDiscColor(color); })
        .store(cancellables_);
    sinkOnMainQueue(vov_->color(VOVColorKey::profileExpandButtonIcon), mainQueue_, owner,
                    [](ArrowButton& target, const Color& color) { target.setArrowColor(color); })
        .store(cancellables_);
}

// The share title is made of its two tokens' fonts whatever the flag; the report title follows
// its token with the flag only.
void ProfileDetailViewController::bindTitleFonts()
{
    const auto weak = weakSelf<ProfileDetailViewController>();
    // The [&] capture is used only during this call; the stored lambda copies the member pointer,
    // writes the new font into that member and re-renders so the button titles pick it up.
    const auto follow = [&](VOVFontKey key, FontStyle ProfileDetailViewController::*font) {
        sinkOnMainQueue(vov_->font(key), mainQueue_, weak,
                        [font](ProfileDetailViewController& self, const FontStyle& style) {
                            self.*font = style;
                            self.render();
                        })
            .store(cancellables_);
    };
    follow(VOVFontKey::profileShareTitle, &ProfileDetailViewController::shareTitleFont_);
    follow(VOVFontKey::profileShareBody, &ProfileDetailViewController::shareBodyFont_);
    // Without the flag reportFont_ keeps fixedReportFont.
    if (isDeprecatedDesignSystemCoverageEnabled_)
        follow(VOVFontKey::profileReport, &ProfileDetailViewController::reportFont_);
}

void ProfileDetailViewController::bindControlColors()
{
    auto& content = page().content();
    sinkOnMainQueue(vov_->color(VOVColorKey::profileShareButton), mainQueue_,
                    QPointer<TitleButton>(&content.shareButton()),
                    [](TitleButton& button, const Color& color) { button.setTitleColor(color); })
        .store(cancellables_);
    content.divider().bindColor(VOVColorKey::profileDivider).store(cancellables_);
}

void ProfileDetailViewController::subscribeToViewState()
{
    // States published on any thread are delivered on the main queue before setViewState() runs.
    sinkOnMainQueue(viewStatePublisher_, mainQueue_, weakSelf<ProfileDetailViewController>(),
                    [](ProfileDetailViewController& self, const std::optional<ProfileDetailViewState>& state) {
                        self.setViewState(state);
                    })
        .store(cancellables_);
}

void ProfileDetailViewController::setViewState(std::optional<ProfileDetailViewState> state)
{
    viewState_ = std::move(state);
    render();
}

void ProfileDetailViewController::render()
{
    // No view state gives no name, and the titles are built without one.
    const auto firstName = viewState_ ? viewState_->firstName : std::nullopt;
    auto& content = page().content();
    // The report button is updated on every render, even with no view state.
    content.reportButton().setLines({{qString(reportButtonTitle(firstName)), brandFont(reportFont_)}});
    auto& share = content.shareButton();
    // Hidden when there is no state or sharing is not offered; the check below then skips the
    // rest.
    share.setHidden(!viewState_ || !viewState_->shareProfile);
    if (share.isHidden()) return;
    configureShareButtonTitle(firstName);
    const bool loading = viewState_->loadingShareLink;
    share.setEnabled(!loading);
    // While a link is being made the button is disabled and fully transparent; otherwise it is
    // enabled and opaque.
    share.setAlpha(loading ? 0 : 1);
}

void ProfileDetailViewController::configureShareButtonTitle(const std::optional<std::string>& firstName)
{
    auto& share = page().content().shareButton();
    const auto title = shareButtonTitle(*localizer_, locale_, firstName);
    // shareButtonTitle() may return nothing, and the button is then hidden even though sharing is
    // offered.
    if (!title) {
        share.hide();
        return;
    }
    share.setLines(
        {{qString(title->title), brandFont(shareTitleFont_)}, {qString(title->body), brandFont(shareBodyFont_)}});
}

// The section background stays behind the sections when the page turns clear.
void ProfileDetailViewController::setThemedBackground(const Color& color)
{
    auto& page = this->page();
    page.setBackgroundColor(color);
    auto& background = page.content().sectionBackground();
    // The palette is copied, only its Window colour changed and the copy set back, so the section
    // background's other colours stay as they were.
    auto colors = background.palette();
    colors.setColor(QPalette::Window, toQColor(color));
    background.setPalette(colors);
}

void ProfileDetailViewController::clearPageBackground()
{
    // The binding is dropped first so a pending token colour cannot overwrite the clear.
    pageBackgroundBinding_ = {};
    page().setBackgroundColor(Color::clear());
}

void ProfileDetailViewController::setPhotosHidden(bool hidden)
{
    // Both the slot and the carousel itself are hidden or shown together.
    page().content().carouselSlot().setHidden(hidden);
    pageView_->setHidden(hidden);
}

void ProfileDetailViewController::didScroll()
{
    auto& page = this->page();
    // carouselStretch() may return nothing, and the carousel's stretch is then left as it was.
    const auto stretch =
        carouselStretch(page.scrollView().contentOffset(), adjustedTopInset, page.content().carouselBaseHeight());
    if (stretch) page.content().setCarouselStretch(*stretch);
}

void ProfileDetailViewController::showMoreOptions()
{
    const auto firstName = viewState_ ? viewState_->firstName : std::nullopt;
    // Share and report reach the receiver through tellReceiver(), so a tap after the controller is
    // gone does nothing; cancel carries no action.
    auto& sheet = ActionSheet::present(
        view(),
        {{"Share Profile", AlertActionStyle::destructive, tellReceiver(&ProfileDetailReceiver::share)},
         {reportButtonTitle(firstName), AlertActionStyle::destructive, tellReceiver(&ProfileDetailReceiver::report)},
         {"Cancel", AlertActionStyle::cancel}},
        mainQueue_, motion_);
    sheet.setAccessibleName(QStringLiteral("More options"));
}

void ProfileDetailViewController::nudgePhotos(PhotoCarouselDirection direction)
{
    // The motion setting is read on every nudge, so a change takes effect on the next one.
    pageView_->setReducesMotion(motion_->reducesMotion());
    pageView_->nudge(direction);
}

// Taps may come after the controller is gone (an action sheet closing): they then reach nobody.
std::function<void()> ProfileDetailViewController::tellReceiver(void (ProfileDetailReceiver::*call)())
{
    return [weak = weakSelf<ProfileDetailViewController>(), call] {
        const auto self = weak.lock();
        // Calls the member function through the pointer on the receiver locked at tap time.
        if (const auto receiver = self ? self->receiver_.lock() : nullptr) (*receiver.*call)();
    };
}

QWidget* ProfileDetailViewController::adopt(ViewControllable& child)
{
    // addChild() runs first; the child's view is returned only if it is a ViewController whose
    // parent is now this controller.
    addChild(child);
    auto* controller = dynamic_cast<ViewController*>(&child);
    if (controller == nullptr || controller->parent() != this) return nullptr;
    return &controller->view();
}

void ProfileDetailViewController::place(std::shared_ptr<ViewControllable>& shown,
                                        std::shared_ptr<ViewControllable> child, WidgetSlot& slot)
{
    // Passing the child already shown releases it and adopts it again.
    if (shown) letGo(*shown);
    shown = std::move(child);
    // adopt() may return null; the slot is then given null.
    slot.setWidget(adopt(*shown));
}

void ProfileDetailViewController::takeOut(std::shared_ptr<ViewControllable>& shown,
                                          const std::shared_ptr<ViewControllable>& child)
{
    // A null child or one not shown is ignored and `shown` stays as it is.
    if (child == nullptr || child != shown) return;
    letGo(*shown);
    shown.reset();
}

void ProfileDetailViewController::letGo(ViewControllable& child)
{
    // Children that are not ViewControllers were never adopted, so there is nothing to remove.
    if (auto* controller = dynamic_cast<ViewController*>(&child)) controller->removeFromParent();
}

} // namespace zeruv
