/*
 * Test mixin that derives from a screen's dependency type and overrides the accessors for the
 * interests and experiences sections. Both data managers sit on one in-memory `store`. The
 * interests manager reaches it through a UserDefaults wrapper. The series manager reaches it
 * through a key-value service under the "viewer" prefix. A test can therefore seed or inspect the
 * viewer's data in one place. The two view factories are spy instances, and every call returns the
 * same ones. The data managers are made fresh on each call but all see the same store.
 */
#pragma once

#include <memory>
#include <string>

#include "experiences/data/current_user_experiences_series_data_manager_imp.h"
#include "experiences/profile_experiences_view_factory.h"
#include "host/storage/in_memory_value_store.h"
#include "host/storage/key_value_service_imp.h"
#include "host/storage/user_defaults_imp.h"
#include "interests/data/current_user_profile_interests_data_manager_imp.h"
#include "interests/profile_interests_view_factory.h"
#include "section_contract/support/spy_section_view.h"

namespace zeruv::testing {

// What the interests and experiences sections need, for a dependency of the screen that offers
// them: the viewer's data in an in-memory store and spy views.
template <class Dependency>
class WithViewerSections : public Dependency {
public:
    using InterestsViews = SpySectionViewFactory<ProfileInterestsViewFactory>;
    using ExperiencesViews = SpySectionViewFactory<ProfileExperiencesViewFactory>;

    // A new manager on each call; what it saves lasts only through the shared store.
    std::shared_ptr<CurrentUserProfileInterestsDataManager> currentUserProfileInterestsDataManager() const override
    {
        return std::make_shared<CurrentUserProfileInterestsDataManagerImp>(userDefaults, interestsKey);
    }
    std::shared_ptr<CurrentUserExperiencesSeriesDataManager> currentUserExperiencesSeriesDataManager() const override
    {
        return std::make_shared<CurrentUserExperiencesSeriesDataManagerImp>(viewerValues, seriesKey, showSeriesKey);
    }
    std::shared_ptr<ProfileInterestsViewFactory> profileInterestsViewFactory() const override { return interestsViews; }
    std::shared_ptr<ProfileExperiencesViewFactory> profileExperiencesViewFactory() const override
    {
        return experiencesViews;
    }

    // Static, so every instance and every manager it makes uses the same keys.
    inline static const std::string interestsKey = "viewer.interests";
    inline static const KeyValueService::Key<Series> seriesKey{"viewer.series"};
    inline static const KeyValueService::Key<bool> showSeriesKey{"viewer.showSeries"};

    // Declared before the members that use it, because members initialise in declaration order;
    // placed below them, it would not yet be constructed when they read it.
    const std::shared_ptr<InMemoryValueStore> store = std::make_shared<InMemoryValueStore>();
    const std::shared_ptr<UserDefaults> userDefaults = std::make_shared<UserDefaultsImp>(store);
    const std::shared_ptr<KeyValueService> viewerValues = std::make_shared<KeyValueServiceImp>(store, "viewer");
    const std::shared_ptr<InterestsViews> interestsViews = std::make_shared<InterestsViews>();
    const std::shared_ptr<ExperiencesViews> experiencesViews = std::make_shared<ExperiencesViews>();
};

} // namespace zeruv::testing
