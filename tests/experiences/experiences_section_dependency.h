/*
 * In-memory doubles for testing the experiences section. They include a printer for view states, a
 * spy view, a spy factory that records what each view was made with, the dependency bundle handed
 * to the section, and report and listener helpers. The dependency passes the viewer's series and
 * flag through a CountingKeyValueService into the real series data manager, and themes through a
 * FakeThemeContext into the real theme data manager. The profile comes from a subject whose
 * publisher is wrapped with a shared observer counter. Tests read the factory's made list for the
 * latest view, its receiver and its current state.
 */
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include <unicode/locid.h>

#include "experiences/counting_key_value_service.h"
#include "experiences/data/current_user_experiences_series_data_manager_imp.h"
#include "experiences/data/experiences_theme_data_manager_imp.h"
#include "experiences/profile_experiences_dependency.h"
#include "experiences/profile_experiences_listener.h"
#include "experiences/profile_experiences_view_factory.h"
#include "experiences/series_printer.h"
#include "foundations/node/leak_tracked_node.h"
#include "foundations/streams/current_value_subject.h"
#include "host/domain/domain_json.h"
#include "host/image/file_image_service.h"
#include "host/localization/default_translation_bundle.h"
#include "host/style/default_vov.h"
#include "profile_detail/doubles/subscription_counter.h"
#include "profile_detail/support/profile_detail_fixtures.h"
#include "section_contract/data/profile_detail_config_data_manager_imp.h"
#include "section_contract/support/section_listeners.h"
#include "theme/fake_theme_context.h"

namespace zeruv {

// Readable test failures.
inline void PrintTo(const ProfileExperiencesViewState& state, std::ostream* out)
{
    // Prints the series or "no series", then the colours. An absent theme prints "no colours", one
    // equal to a default AppTheme::Experiences prints "the application's colours", and any other
    // prints "the theme's colours".
    if (state.series) {
        PrintTo(*state.series, out);
    } else {
        *out << "no series";
    }
    *out << (!state.theme                              ? ", no colours"
             : *state.theme == AppTheme::Experiences{} ? ", the application's colours"
                                                       : ", the theme's colours");
}

} // namespace zeruv

namespace zeruv::testing {

// A view of the experiences section that only remembers its receiver.
class SpyExperiencesView final : public ViewControllable, public ProfileExperiencesPresentable, public LeakTrackedNode {
public:
    // Kept weakly, so the spy never keeps the receiver alive.
    void setReceiver(std::weak_ptr<ProfileExperiencesReceiver> newReceiver) override
    {
        receiver = std::move(newReceiver);
    }
    // Children are ignored; this view only needs to exist and hold its receiver.
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}

    std::weak_ptr<ProfileExperiencesReceiver> receiver;
};

// Makes spy views and remembers what each was made with; views and analytics weakly.
class SpyExperiencesViewFactory final : public ProfileExperiencesViewFactory {
public:
    // The remaining arguments are kept strongly. viewState is kept so currentViewState can
    // subscribe to it later.
    struct Made {
        std::weak_ptr<SpyExperiencesView> view;
        std::weak_ptr<ProfileExperiencesAnalytics> analytics;
        std::shared_ptr<ImageService> imageService;
        std::shared_ptr<const VOV> vov;
        bool isDeprecatedDesignSystemCoverageEnabled;
        std::shared_ptr<const ProfileThemeConfig> themeConfig;
        std::shared_ptr<const Localizer> localizer;
        AnyPublisher<ProfileExperiencesViewState> viewState;
    };

    ProfileExperiencesView makeView(std::shared_ptr<ProfileExperiencesAnalytics> analytics,
                                    std::shared_ptr<ImageService> imageService, std::shared_ptr<const VOV> vov,
                                    bool isDeprecatedDesignSystemCoverageEnabled,
                                    std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                    std::shared_ptr<const Localizer> localizer,
                                    AnyPublisher<ProfileExperiencesViewState> viewState) override
    {
        auto view = std::make_shared<SpyExperiencesView>();
        made.push_back({view, analytics, std::move(imageService), std::move(vov),
                        isDeprecatedDesignSystemCoverageEnabled, std::move(themeConfig), std::move(localizer),
                        std::move(viewState)});
        // The same spy object serves as both the controllable view and the presentable.
        return {view, view};
    }

    // The view state the view made last would render now.
    std::optional<ProfileExperiencesViewState> currentViewState() const
    {
        // Subscribes to the latest view's state and returns what was delivered before sink
        // returned. It gives nothing if no view was made or no value came at once. The
        // subscription, reading, lasts only until return.
        if (made.empty()) return std::nullopt;
        std::optional<ProfileExperiencesViewState> current;
        const auto reading =
            made.back().viewState.sink([&](const ProfileExperiencesViewState& state) { current = state; });
        return current;
    }

    std::vector<Made> made;
};

// What a screen hands the experiences section, in memory: the screen's configuration (another
// user's profile unless a test changes it before building), the viewer's series and its flag in
// the viewer's key-value service, a theme context and the profile, absent until the test sends one.
class ExperiencesSectionDependency final : public ProfileExperiencesDependency {
public:
    std::shared_ptr<ImageService> imageService() const override { return images; }
    std::shared_ptr<const VOV> vov() const override { return styles; }
    bool isDeprecatedDesignSystemCoverageEnabled() const override { return designSystem; }
    std::shared_ptr<const ProfileThemeConfig> themeConfig() const override { return theme; }
    std::shared_ptr<const Localizer> localizer() const override { return texts; }
    std::shared_ptr<CurrentUserExperiencesSeriesDataManager> currentUserExperiencesSeriesDataManager() const override
    {
        return viewerSeries;
    }
    std::shared_ptr<ExperiencesThemeDataManager> experiencesThemeDataManager() const override { return themeColors; }
    AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const override
    {
        // Each call wraps the subject's publisher anew and passes the shared liveUserObservers
        // counter.
        return counted(users.asPublisher(), liveUserObservers);
    }
    std::shared_ptr<ProfileDetailConfigDataManager> profileDetailConfigDataManager() const override
    {
        // A new manager is built on each call from config as it stands then, so changing config
        // before the section is built takes effect.
        return std::make_shared<ProfileDetailConfigDataManagerImp>(config);
    }
    std::shared_ptr<ProfileExperiencesViewFactory> profileExperiencesViewFactory() const override { return views; }

    // The store's result is discarded; a failed write only shows as a missing value.
    void storeViewerSeries(const Series& series) const { static_cast<void>(keyValues->set(seriesKey, series)); }
    void setShowsExperiences(bool isShown) const { static_cast<void>(keyValues->set(showExperiencesKey, isShown)); }

    // The same names the viewer's data manager reads, so these setters drive what it publishes.
    const KeyValueService::Key<Series> seriesKey{"experiences.series"};
    const KeyValueService::Key<bool> showExperiencesKey{"experiences.isShown"};

    ProfileDetailConfig config = fixtures::sampleConfig();
    bool designSystem = false;
    // Declared before viewerSeries, whose initializer needs it and both keys.
    const std::shared_ptr<CountingKeyValueService> keyValues = std::make_shared<CountingKeyValueService>();
    const std::shared_ptr<CurrentUserExperiencesSeriesDataManager> viewerSeries =
        std::make_shared<CurrentUserExperiencesSeriesDataManagerImp>(keyValues, seriesKey, showExperiencesKey);
    const std::shared_ptr<FakeThemeContext> themes = std::make_shared<FakeThemeContext>();
    const std::shared_ptr<ExperiencesThemeDataManager> themeColors =
        std::make_shared<ExperiencesThemeDataManagerImp>(themes);
    // Starts with no profile; tests send one through it.
    const CurrentValueSubject<std::optional<ProfileDetailUser>> users{std::nullopt};
    const std::shared_ptr<std::atomic<int>> liveUserObservers = std::make_shared<std::atomic<int>>(0);
    const std::shared_ptr<SpyExperiencesViewFactory> views = std::make_shared<SpyExperiencesViewFactory>();
    const std::shared_ptr<ImageService> images = std::make_shared<FileImageService>();
    const std::shared_ptr<DefaultVOV> styles = std::make_shared<DefaultVOV>();
    const std::shared_ptr<const ProfileThemeConfig> theme = std::make_shared<ProfileThemeConfig>(std::nullopt);
    const std::shared_ptr<const Localizer> texts =
        std::make_shared<Localizer>(std::make_shared<DefaultTranslationBundle>(), icu::Locale("en_US"));
};

// Builds the report a listener is expected to get for the experiences section with the given
// loaded flag.
inline SectionReport experiencesReport(bool isLoaded)
{
    return {ProfileSectionType::experiences, isLoaded};
}

using SpyExperiencesListener = SpySectionListener<ProfileExperiencesListener>;

} // namespace zeruv::testing
