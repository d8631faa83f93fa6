#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "foundations/node/leak_tracked_node.h"
#include "sections/bio/profile_bio_view_factory.h"

namespace zeruv {

// Readable test failures.
inline void PrintTo(const ProfileBioViewState& state, std::ostream* out)
{
    *out << (state.bio ? "bio \"" + *state.bio + "\"" : std::string("no bio"));
}

} // namespace zeruv

namespace zeruv::testing {

// A view of the bio section that only remembers its receiver.
class SpyBioView final : public ViewControllable, public ProfileBioPresentable, public LeakTrackedNode {
public:
    void setReceiver(std::weak_ptr<ProfileBioReceiver> newReceiver) override { receiver = std::move(newReceiver); }
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}

    std::weak_ptr<ProfileBioReceiver> receiver;
};

// Makes spy views and remembers what each was made with; views and analytics weakly.
class SpyBioViewFactory final : public ProfileBioViewFactory {
public:
    struct Made {
        std::weak_ptr<SpyBioView> view;
        std::weak_ptr<ProfileBioAnalytics> analytics;
        std::shared_ptr<const VOV> vov;
        bool isDeprecatedDesignSystemCoverageEnabled;
        std::shared_ptr<const ProfileThemeConfig> themeConfig;
        AnyPublisher<ProfileBioViewState> viewState;
    };

    ProfileBioView makeView(std::shared_ptr<ProfileBioAnalytics> analytics, std::shared_ptr<const VOV> vov,
                            bool isDeprecatedDesignSystemCoverageEnabled,
                            std::shared_ptr<const ProfileThemeConfig> themeConfig,
                            AnyPublisher<ProfileBioViewState> viewState) override
    {
        auto view = std::make_shared<SpyBioView>();
        made.push_back({view, analytics, std::move(vov), isDeprecatedDesignSystemCoverageEnabled,
                        std::move(themeConfig), std::move(viewState)});
        return {view, view};
    }

    // The view state the view made last would render now.
    std::optional<ProfileBioViewState> currentViewState() const
    {
        if (made.empty()) return std::nullopt;
        std::optional<ProfileBioViewState> current;
        const auto reading = made.back().viewState.sink([&](const ProfileBioViewState& state) { current = state; });
        return current;
    }

    std::vector<Made> made;
};

} // namespace zeruv::testing
