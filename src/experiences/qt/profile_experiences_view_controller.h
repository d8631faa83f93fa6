#pragma once

#include <memory>
#include <optional>

#include <QPointer>

#include "experiences/profile_experiences_analytics.h"
#include "experiences/profile_experiences_presentable.h"
#include "experiences/profile_experiences_view_state.h"
#include "experiences/qt/experiences_profile_view.h"
#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"
#include "host/image/image_service.h"
#include "host/localization/localizer.h"
#include "host/style/vov.h"
#include "theme/profile_theme_config.h"
#include "views/qt/divider_view.h"
#include "views/qt/stack_view.h"
#include "views/qt/view_controller.h"

namespace zeruv {

// The experiences section: a divider, and under it the series of the view state with its episodes
// in the state's experiences colours (none: the application's own). Without a series it shows
// nothing. Follows its view states while on screen; they may arrive on any thread and are shown on
// the thread of the main queue, and a state equal to the one shown changes nothing.
class ProfileExperiencesViewController final : public ViewController, public ProfileExperiencesPresentable {
public:
    // The divider follows its token of `vov`. The analytics, the screen's flag and the theme are
    // the section's and not needed here: the view state carries the colours.
    ProfileExperiencesViewController(std::shared_ptr<MainQueue> mainQueue,
                                     std::shared_ptr<ProfileExperiencesAnalytics> analytics,
                                     std::shared_ptr<ImageService> imageService, std::shared_ptr<const VOV> vov,
                                     bool isDeprecatedDesignSystemCoverageEnabled,
                                     std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                     std::shared_ptr<const Localizer> localizer,
                                     AnyPublisher<ProfileExperiencesViewState> viewStatePublisher);

    void setReceiver(std::weak_ptr<ProfileExperiencesReceiver> receiver) override { receiver_ = std::move(receiver); }

    // The series and its divider while a series is shown.
    ExperiencesProfileView* experiencesView() const { return experiencesView_; }
    DividerView* dividerView() const { return dividerView_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;

private:
    void setViewState(const ProfileExperiencesViewState& state);

    std::weak_ptr<ProfileExperiencesReceiver> receiver_;
    // The view-state subscription while on screen.
    CancellableSet cancellables_;
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<ImageService> imageService_;
    const std::shared_ptr<const VOV> vov_;
    const std::shared_ptr<const Localizer> localizer_;
    const AnyPublisher<ProfileExperiencesViewState> viewStatePublisher_;
    std::optional<ProfileExperiencesViewState> viewState_;
    StackView* stackView_ = nullptr;
    QPointer<DividerView> dividerView_;
    QPointer<ExperiencesProfileView> experiencesView_;
    // The divider's token binding, replaced with the divider.
    AnyCancellable dividerBinding_;
};

} // namespace zeruv
