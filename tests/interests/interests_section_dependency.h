/*
 * In-memory test doubles for building the interests section. InterestsSectionDependency gathers
 * every input the builder asks for. Tests drive it afterwards through the users and themes
 * subjects, the switches service, the user defaults and the config fields. The spy factory keeps
 * each view-state publisher, so a test can subscribe and read what the view would render. The
 * profile and theme publishers are wrapped by counted(), and the tests read their live-observer
 * counters to see which subscriptions are open. A PrintTo overload and a report helper make
 * failures and listener expectations readable.
 */
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundations/node/leak_tracked_node.h"
#include "foundations/streams/current_value_subject.h"
#include "host/config/in_memory_config_service.h"
#include "host/domain/domain_json.h"
#include "host/storage/in_memory_value_store.h"
#include "host/storage/user_defaults_imp.h"
#include "host/style/default_vov.h"
#include "interests/data/current_user_profile_interests_data_manager_imp.h"
#include "interests/interest_printer.h"
#include "interests/profile_interests_dependency.h"
#include "interests/profile_interests_listener.h"
#include "interests/profile_interests_view_factory.h"
#include "profile_detail/doubles/subscription_counter.h"
#include "profile_detail/support/profile_detail_fixtures.h"
#include "section_contract/data/profile_detail_config_data_manager_imp.h"
#include "section_contract/support/section_listeners.h"

namespace zeruv {

// Readable test failures.
inline void PrintTo(const ProfileInterestsViewState& state, std::ostream* out)
{
    // Prints names only, so two states that differ only in interest ids print alike.
    const auto names = [&](const std::vector<Interest>& interests) {
        *out << "[";
        for (const auto& interest : interests) *out << " " << interest.name;
        *out << " ]";
    };
    *out << "interests ";
    names(state.interests);
    *out << ", viewer's ";
    names(state.currentUserInterests);
    *out << (state.highlightCommonPassion ? ", highlighted" : "")
         << (state.isDeprecatedDesignSystemCoverageEnabled ? ", design tokens" : "")
         << (!state.appTheme                 ? ", no theme"
             : *state.appTheme == AppTheme{} ? ", empty theme"
                                             : ", a theme");
}

} // namespace zeruv

namespace zeruv::testing {

// The application's theme: none until the test publishes one.
class FakeAppThemeDataManager final : public AppThemeDataManager {
public:
    // Each call returns a fresh wrapped publisher; liveObservers is the counter tests read to see
    // how many theme subscriptions are open.
    AnyPublisher<std::optional<AppTheme>> get() const override { return counted(themes.asPublisher(), liveObservers); }

    // Starts as nullopt, so the section sees no theme until a test sends one.
    const CurrentValueSubject<std::optional<AppTheme>> themes{std::nullopt};
    const std::shared_ptr<std::atomic<int>> liveObservers = std::make_shared<std::atomic<int>>(0);
};

// A view of the interests section that only remembers its receiver.
class SpyInterestsView final : public ViewControllable, public ProfileInterestsPresentable, public LeakTrackedNode {
public:
    // Held weakly, so the spy view never keeps the section's receiver alive.
    void setReceiver(std::weak_ptr<ProfileInterestsReceiver> newReceiver) override
    {
        receiver = std::move(newReceiver);
    }
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}

    std::weak_ptr<ProfileInterestsReceiver> receiver;
};

// Makes spy views and remembers what each was made with; views and analytics weakly.
class SpyInterestsViewFactory final : public ProfileInterestsViewFactory {
public:
    // Everything passed to one makeView call. The view and analytics are weak so that recording
    // them cannot keep the section alive in the leak test.
    struct Made {
        std::weak_ptr<SpyInterestsView> view;
        std::weak_ptr<ProfileInterestsAnalytics> analytics;
        std::shared_ptr<const VOV> vov;
        bool isDeprecatedDesignSystemCoverageEnabled;
        std::shared_ptr<const ProfileThemeConfig> themeConfig;
        AnyPublisher<ProfileInterestsViewState> viewState;
    };

    ProfileInterestsView makeView(std::shared_ptr<ProfileInterestsAnalytics> analytics, std::shared_ptr<const VOV> vov,
                                  bool isDeprecatedDesignSystemCoverageEnabled,
                                  std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                  AnyPublisher<ProfileInterestsViewState> viewState) override
    {
        auto view = std::make_shared<SpyInterestsView>();
        made.push_back({view, analytics, std::move(vov), isDeprecatedDesignSystemCoverageEnabled,
                        std::move(themeConfig), std::move(viewState)});
        // The same spy object fills both parts of the returned view.
        return {view, view};
    }

    // The view state the view made last would render now.
    std::optional<ProfileInterestsViewState> currentViewState() const
    {
        // Nothing built yet means no state to render.
        if (made.empty()) return std::nullopt;
        std::optional<ProfileInterestsViewState> current;
        // Relies on the publisher delivering its current state during sink; if it delivers
        // nothing, the result stays nullopt.
        const auto reading =
            made.back().viewState.sink([&](const ProfileInterestsViewState& state) { current = state; });
        return current;
    }

    std::vector<Made> made;
};

// What a screen hands the interests section, in memory: the screen's configuration (another
// user's profile unless a test changes it before building), the viewer's interests in the user
// defaults, the theme, the two UI-engine switches and the profile, absent until the test sends one.
class InterestsSectionDependency final : public ProfileInterestsDependency {
public:
    std::shared_ptr<const VOV> vov() const override { return styles; }
    bool isDeprecatedDesignSystemCoverageEnabled() const override { return designSystem; }
    std::shared_ptr<const ProfileThemeConfig> themeConfig() const override { return theme; }
    std::shared_ptr<ConfigProtocol> configService() const override { return switches; }
    std::shared_ptr<ProfileDetailConfigDataManager> profileDetailConfigDataManager() const override
    {
        // A new data manager is made from config on every call, so tests must change config before
        // building.
        return std::make_shared<ProfileDetailConfigDataManagerImp>(config);
    }
    std::shared_ptr<CurrentUserProfileInterestsDataManager> currentUserProfileInterestsDataManager() const override
    {
        return viewerInterests;
    }
    std::shared_ptr<AppThemeDataManager> appThemeDataManager() const override { return themes; }
    AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const override
    {
        // Wrapped the same way as the theme publisher, with liveUserObservers counting open
        // profile subscriptions.
        return counted(users.asPublisher(), liveUserObservers);
    }
    std::shared_ptr<ProfileInterestsViewFactory> profileInterestsViewFactory() const override { return views; }

    // Writes the list in the same Interests shape the data manager parses; the write's result is
    // deliberately discarded.
    void storeViewerInterests(const std::vector<Interest>& interests) const
    {
        static_cast<void>(userDefaults->setObject(interestsKey, nlohmann::json(Interests{.interests = interests})));
    }

    // The same key is given to viewerInterests below, so storeViewerInterests writes where the
    // data manager reads.
    static inline const std::string interestsKey = "viewer.interests";

    ProfileDetailConfig config = fixtures::sampleConfig();
    bool designSystem = false;
    const std::shared_ptr<InMemoryConfigService> switches = std::make_shared<InMemoryConfigService>();
    // Declared before viewerInterests, because members are initialised in declaration order and
    // viewerInterests needs a constructed userDefaults.
    const std::shared_ptr<UserDefaults> userDefaults =
        std::make_shared<UserDefaultsImp>(std::make_shared<InMemoryValueStore>());
    const std::shared_ptr<CurrentUserProfileInterestsDataManager> viewerInterests =
        std::make_shared<CurrentUserProfileInterestsDataManagerImp>(userDefaults, interestsKey);
    const std::shared_ptr<FakeAppThemeDataManager> themes = std::make_shared<FakeAppThemeDataManager>();
    const CurrentValueSubject<std::optional<ProfileDetailUser>> users{std::nullopt};
    const std::shared_ptr<std::atomic<int>> liveUserObservers = std::make_shared<std::atomic<int>>(0);
    const std::shared_ptr<SpyInterestsViewFactory> views = std::make_shared<SpyInterestsViewFactory>();
    const std::shared_ptr<DefaultVOV> styles = std::make_shared<DefaultVOV>();
    // A theme config built with no value; the factory is checked to receive this same pointer.
    const std::shared_ptr<const ProfileThemeConfig> theme = std::make_shared<ProfileThemeConfig>(std::nullopt);
};

// The shape listener reports are compared against: the interests section type plus whether it
// counted as loaded.
inline SectionReport interestsReport(bool isLoaded)
{
    return {ProfileSectionType::interests, isLoaded};
}

using SpyInterestsListener = SpySectionListener<ProfileInterestsListener>;

} // namespace zeruv::testing
