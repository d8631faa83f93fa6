#pragma once

#include <memory>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"
#include "host/style/vov.h"
#include "sections/bio/profile_bio_analytics.h"
#include "sections/bio/profile_bio_presentable.h"
#include "sections/bio/profile_bio_view_state.h"
#include "theme/profile_theme_config.h"
#include "views/qt/view_controller.h"
#include "views/qt/vov_label.h"

namespace zeruv {

// The bio section: the bio as one label of as many lines as it needs, 20 points below the top of
// the section and above its bottom. Follows its view states while on screen; they may arrive on any
// thread and are shown on the thread of the main queue.
class ProfileBioViewController final : public ViewController, public ProfileBioPresentable {
public:
    static constexpr int verticalInset = 20;
    static constexpr int fixedFontSize = 18;

    // `isDeprecatedDesignSystemCoverageEnabled`: design tokens of `vov` (true) or a fixed size and
    // the colours of `themeConfig` (false).
    ProfileBioViewController(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ProfileBioAnalytics> analytics,
                             std::shared_ptr<const VOV> vov, bool isDeprecatedDesignSystemCoverageEnabled,
                             std::shared_ptr<const ProfileThemeConfig> themeConfig,
                             AnyPublisher<ProfileBioViewState> viewStatePublisher);

    void setReceiver(std::weak_ptr<ProfileBioReceiver> receiver) override { receiver_ = std::move(receiver); }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;

private:
    void styleBioLabel();

    VOVLabel* bioLabel_ = nullptr;
    std::weak_ptr<ProfileBioReceiver> receiver_;
    // The view-state subscription while on screen.
    CancellableSet cancellables_;
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<ProfileBioAnalytics> analytics_;
    const std::shared_ptr<const VOV> vov_;
    const bool isDeprecatedDesignSystemCoverageEnabled_;
    const std::shared_ptr<const ProfileThemeConfig> themeConfig_;
    const AnyPublisher<ProfileBioViewState> viewStatePublisher_;
    // The label's token bindings, for the label's life.
    CancellableSet labelBindings_;
};

} // namespace zeruv
