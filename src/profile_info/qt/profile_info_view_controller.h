#pragma once

#include <memory>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"
#include "host/style/vov.h"
#include "profile_info/qt/badge_view.h"
#include "profile_info/qt/render_info_attribute_icon_action.h"
#include "profile_info/qt/text_and_icon_attribute_view.h"
#include "profile_info/section/profile_info_analytics.h"
#include "profile_info/section/profile_info_presentable.h"
#include "profile_info/section/profile_info_view_state.h"
#include "theme/profile_theme_config.h"
#include "views/qt/stack_view.h"
#include "views/qt/view_controller.h"
#include "views/qt/vov_label.h"

namespace zeruv {

// The identity section: a top row with the name, the age and the badge, laid out from the leading
// edge, and under it one line per attribute. Follows its view states while on screen; they may
// arrive on any thread and are shown on the thread of the main queue.
//
// The top row keeps its views when a new state shows the same ones, so that they are not taken
// out and put back; the attribute lines are made anew for every state.
class ProfileInfoViewController final : public ViewController, public ProfileInfoPresentable {
public:
    static constexpr int topRowTop = 10;
    static constexpr int topRowToLines = 3;
    static constexpr int lineSpacing = 4;
    static constexpr int spacingAfterName = 10;
    static constexpr int badgeSide = 20;
    static constexpr double nameMinimumScaleFactor = 16.0 / 36.0;

    // `isDeprecatedDesignSystemCoverageEnabled`: design tokens of `vov` (true) or fixed fonts and
    // the colours of `themeConfig` (false).
    ProfileInfoViewController(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ProfileInfoAnalytics> analytics,
                              std::shared_ptr<const VOV> vov, bool isDeprecatedDesignSystemCoverageEnabled,
                              std::shared_ptr<const ProfileThemeConfig> themeConfig,
                              AnyPublisher<ProfileInfoViewState> viewStatePublisher,
                              RenderInfoAttributeIconAction renderInfoAttributeIcon = {});

    void setReceiver(std::weak_ptr<ProfileInfoReceiver> receiver) override { receiver_ = std::move(receiver); }

    const ProfileInfoViewState& viewState() const { return viewState_; }
    // Shows `state`, loading the view first if needed. Main thread only.
    void setViewState(ProfileInfoViewState state);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;

private:
    void styleTopRow();
    void updateTopRow();
    void updateAttributeLines();
    TextAndIconAttributeView* makeAttributeView(const ProfileInfoAttribute& attribute);

    std::weak_ptr<ProfileInfoReceiver> receiver_;
    // Subscriptions while on screen: the view states, and the token bindings of the lines.
    CancellableSet cancellables_;
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<ProfileInfoAnalytics> analytics_;
    ProfileInfoViewState viewState_;
    const std::shared_ptr<const VOV> vov_;
    const bool isDeprecatedDesignSystemCoverageEnabled_;
    const std::shared_ptr<const ProfileThemeConfig> themeConfig_;
    const AnyPublisher<ProfileInfoViewState> viewStatePublisher_;
    const RenderInfoAttributeIconAction renderInfoAttributeIcon_;
    // The token bindings of the lines shown now; replaced with the lines.
    CancellableSet lineBindings_;
    // The token bindings of the name and age, for the life of their labels.
    CancellableSet topRowBindings_;

    StackView* topRowStackView_ = nullptr;
    VOVLabel* nameLabel_ = nullptr;
    VOVLabel* ageLabel_ = nullptr;
    BadgeView* badgeView_ = nullptr;
    StackView* attributeStackView_ = nullptr;
};

} // namespace zeruv
