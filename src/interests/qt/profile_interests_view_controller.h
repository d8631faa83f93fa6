#pragma once

#include <memory>
#include <optional>

#include <QPointer>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"
#include "host/style/vov.h"
#include "interests/profile_interests_analytics.h"
#include "interests/profile_interests_presentable.h"
#include "interests/profile_interests_view_state.h"
#include "interests/qt/pills_view.h"
#include "theme/profile_theme_config.h"
#include "views/qt/divider_view.h"
#include "views/qt/view_controller.h"

namespace zeruv {

// The interests section: on white, a divider 10 points down, and under it the profile's interests
// as a grid of pills, the viewer's shared ones first and highlighted; the section is as tall as
// the grid's rows. Without interests it shows nothing. Follows its view states while on screen;
// they may arrive on any thread and are shown on the thread of the main queue, and a state equal
// to the one shown changes nothing.
class ProfileInterestsViewController final : public ViewController, public ProfileInterestsPresentable {
public:
    static constexpr int dividerTop = 10;

    // The pills take their fonts and colours from the tokens of `vov` when the view state says so;
    // the divider follows its token always. The analytics, the screen's flag and the theme are
    // the section's and not needed here: the view state carries what the grid uses.
    ProfileInterestsViewController(std::shared_ptr<MainQueue> mainQueue,
                                   std::shared_ptr<ProfileInterestsAnalytics> analytics, std::shared_ptr<const VOV> vov,
                                   bool isDeprecatedDesignSystemCoverageEnabled,
                                   std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                   AnyPublisher<ProfileInterestsViewState> viewStatePublisher);

    void setReceiver(std::weak_ptr<ProfileInterestsReceiver> receiver) override { receiver_ = std::move(receiver); }

    // The grid and its divider while interests are shown.
    PillsView* pillsView() const { return pillsView_; }
    DividerView* dividerView() const { return dividerView_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;

private:
    void setViewState(const ProfileInterestsViewState& state);
    void followPillTokens(PillsView& pills);

    std::weak_ptr<ProfileInterestsReceiver> receiver_;
    // The view-state subscription while on screen.
    CancellableSet cancellables_;
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<const VOV> vov_;
    const AnyPublisher<ProfileInterestsViewState> viewStatePublisher_;
    std::optional<ProfileInterestsViewState> viewState_;
    // Holds the divider and the grid; made anew for each view state with interests.
    QPointer<QWidget> content_;
    QPointer<DividerView> dividerView_;
    QPointer<PillsView> pillsView_;
    // The token bindings of the divider and the grid, replaced with them.
    CancellableSet contentBindings_;
};

} // namespace zeruv
