#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/any_publisher.h"
#include "host/style/font_style.h"
#include "profile_detail/context/profile_detail_view_state.h"
#include "profile_detail/view/profile_detail_view.h"
#include "profile_detail/view/qt/profile_detail_qt_view_dependency.h"
#include "views/qt/photo_carousel/photo_carousel_view.h"
#include "views/qt/view_controller.h"

namespace zeruv {

class ProfileDetailPageView;
class WidgetSlot;

// The profile detail screen in Qt widgets: the host's photo carousel at the top of a page that
// scrolls, the section column below it, the share and report buttons, the close and more-options
// buttons over the photos, and the children the flow hands over (the tagline card over the photos,
// the whisper note near the bottom, the action buttons along the bottom). See
// ProfileDetailPageView and ProfileDetailContentView for the layout.
//
// While on screen it renders its view state: the report button names the profile; the share button
// shows while sharing is offered, unless its translation is not two lines, faded out and disabled
// while a link is being made. View states may arrive on any thread and are shown on the thread of
// the main queue. Taps go to the receiver: close (through the tap actions), share, report and each
// photo the carousel shows. The more-options button opens an action sheet: share, report, cancel.
//
// Pulling the page down past its top stretches the carousel (carouselStretch(), applied to the
// carousel's geometry around its centre). Every animation of the screen obeys the motion setting.
// Children must be ViewControllers; anything else is logged and left out.
class ProfileDetailViewController final : public ViewController, public ProfileDetailView {
public:
    // The share button's two lines, points apart.
    static constexpr int shareLineSpacing = 4;
    // The report title's font without design tokens.
    static constexpr FontStyle fixedReportFont{14, FontWeight::semibold};

    ProfileDetailViewController(ProfileDetailQtViewDependency dependency, std::shared_ptr<PhotoCarouselView> pageView,
                                AnyPublisher<std::optional<ProfileDetailViewState>> viewStatePublisher);

    // Both bases are ViewControllables; the controller is one.
    void addChild(ViewControllable& child) override { ViewController::addChild(child); }
    void removeChild(ViewControllable& child) override { ViewController::removeChild(child); }

    void setReceiver(std::weak_ptr<ProfileDetailReceiver> receiver) override { receiver_ = std::move(receiver); }
    // The page scrolls up and down only: `offset.x` is not used.
    void animateContentOffset(Point offset, std::chrono::milliseconds duration,
                              std::function<void()> completion) override;

    void setSections(std::vector<std::shared_ptr<ViewControllable>> sections) override;
    void insertTaglineView(std::shared_ptr<ViewControllable> tagline) override;
    void removeTaglineView(const std::shared_ptr<ViewControllable>& tagline) override;
    // A ProfileWhisperViewController's card fades itself in when `animated`, unless motion is
    // reduced; any other view shows at once.
    void insertWhisperView(std::shared_ptr<ViewControllable> whisper, bool animated) override;
    void removeWhisperView(const std::shared_ptr<ViewControllable>& whisper) override;
    void addGamepadView(std::shared_ptr<ViewControllable> gamepad) override;
    void removeGamepadView(const std::shared_ptr<ViewControllable>& gamepad) override;
    void setGamepadContainerHeight(double height) override;

    // `cardView` holds a std::shared_ptr<QWidget> and `image` a std::shared_ptr<QImage> (either may
    // be null). Both show where the photos are, under everything else, until the next set-up. The
    // page's background turns clear when the profile is shown from the recommendations card stack;
    // the part below the photos moves down by half the page's height.
    void setUpCardTransition(const ViewHandle& cardView, const ImageHandle& image) override;
    void finishAppearing() override;
    void showPhotos() override;
    void hidePhotos() override;
    void prepareToAppear() override;

    // The page the controller's view shows, made with the view.
    ProfileDetailPageView& page();

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;

private:
    void placeCarousel();
    void connectControls();
    void bindPageBackground();
    void bindCloseButtonColors();
    void bindTitleFonts();
    void bindControlColors();
    void subscribeToViewState();

    void setViewState(std::optional<ProfileDetailViewState> state);
    void render();
    void configureShareButtonTitle(const std::optional<std::string>& firstName);
    void setThemedBackground(const Color& color);
    void clearPageBackground();
    void setPhotosHidden(bool hidden);
    void didScroll();
    void showMoreOptions();
    void nudgePhotos(PhotoCarouselDirection direction);

    // Calls `call` on the receiver there is at the time of the tap, if any.
    std::function<void()> tellReceiver(void (ProfileDetailReceiver::*call)());
    // Makes `child` a child controller and returns its view; none (logged) unless it is a
    // ViewController.
    QWidget* adopt(ViewControllable& child);
    // Shows `child` in `slot` in place of `shown`, the child there before, and makes it `shown`.
    void place(std::shared_ptr<ViewControllable>& shown, std::shared_ptr<ViewControllable> child, WidgetSlot& slot);
    // Takes `child` out when it is the one `shown`; another is none of the page's.
    static void takeOut(std::shared_ptr<ViewControllable>& shown, const std::shared_ptr<ViewControllable>& child);
    // Takes the view of a child controller out of the page and the controller out of the children.
    static void letGo(ViewControllable& child);

    std::weak_ptr<ProfileDetailReceiver> receiver_;
    // The view-state subscription and the token bindings, while on screen.
    CancellableSet cancellables_;
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<TapActionService> tapActions_;
    const std::shared_ptr<const MotionSettings> motion_;
    const std::shared_ptr<const Localizer> localizer_;
    const icu::Locale locale_;
    const std::shared_ptr<PhotoCarouselView> pageView_;
    const std::shared_ptr<const VOV> vov_;
    const bool isDeprecatedDesignSystemCoverageEnabled_;
    const std::shared_ptr<const ProfileThemeConfig> themeConfig_;
    const AnyPublisher<std::optional<ProfileDetailViewState>> viewStatePublisher_;
    AnyCancellable pageBackgroundBinding_;
    std::optional<ProfileDetailViewState> viewState_;
    std::vector<std::shared_ptr<ViewControllable>> sections_;
    std::shared_ptr<ViewControllable> tagline_;
    std::shared_ptr<ViewControllable> whisper_;
    std::shared_ptr<ViewControllable> gamepad_;
    std::shared_ptr<QWidget> cardView_;
    FontStyle shareTitleFont_;
    FontStyle shareBodyFont_;
    FontStyle reportFont_ = fixedReportFont;
    QPointer<ProfileDetailPageView> page_;
};

} // namespace zeruv
