/*
 * Records the views a section asks for without rendering anything. The factory keeps the arguments
 * of every makeView call, holding the view and analytics weakly so it can be seen whether the
 * section still owns them. currentViewState reads what the newest view would show by subscribing
 * to its publisher. The view itself only stores the receiver it is given.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundations/node/leak_tracked_node.h"
#include "profile_info/section/profile_info_view_factory.h"

namespace zeruv::testing {

// A view of the identity section that only remembers its receiver.
class SpyInfoView final : public ViewControllable, public ProfileInfoPresentable, public LeakTrackedNode {
public:
    void setReceiver(std::weak_ptr<ProfileInfoReceiver> newReceiver) override { receiver = std::move(newReceiver); }
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}

    std::weak_ptr<ProfileInfoReceiver> receiver;
};

// Makes spy views and remembers what each was made with; views and analytics weakly.
class SpyInfoViewFactory final : public ProfileInfoViewFactory {
public:
    // Style and theme are held strongly and compared by pointer; the view state publisher is kept
    // so it can be read later.
    struct Made {
        std::weak_ptr<SpyInfoView> view;
        std::weak_ptr<ProfileInfoAnalytics> analytics;
        std::shared_ptr<const VOV> vov;
        bool isDeprecatedDesignSystemCoverageEnabled;
        std::shared_ptr<const ProfileThemeConfig> themeConfig;
        AnyPublisher<ProfileInfoViewState> viewState;
    };

    ProfileInfoView makeView(std::shared_ptr<ProfileInfoAnalytics> analytics, std::shared_ptr<const VOV> vov,
                             bool isDeprecatedDesignSystemCoverageEnabled,
                             std::shared_ptr<const ProfileThemeConfig> themeConfig,
                             AnyPublisher<ProfileInfoViewState> viewState) override
    {
        auto view = std::make_shared<SpyInfoView>();
        made.push_back({view, analytics, std::move(vov), isDeprecatedDesignSystemCoverageEnabled,
                        std::move(themeConfig), std::move(viewState)});
        // The one object serves as both halves of the returned view.
        return {view, view};
    }

    // The view state the view made last would render now.
    std::optional<ProfileInfoViewState> currentViewState() const
    {
        if (made.empty()) return std::nullopt;
        std::optional<ProfileInfoViewState> current;
        // current stays nullopt unless the publisher hands its value to a new subscriber during
        // sink.
        const auto reading = made.back().viewState.sink([&](const ProfileInfoViewState& state) { current = state; });
        return current;
    }

    std::vector<Made> made;
};

} // namespace zeruv::testing
