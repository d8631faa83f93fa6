/*
 * A callable that passes the theme data manager's experiences-colour publisher through unchanged.
 */
#pragma once

#include <optional>

#include "experiences/data/experiences_theme_data_manager.h"
#include "section_contract/data/data_manager_action.h"

namespace zeruv {

class GetExperiencesThemeAction : public DataManagerAction<ExperiencesThemeDataManager> {
public:
    using DataManagerAction::DataManagerAction;

    // Calls get() each time; no publisher is kept.
    AnyPublisher<std::optional<AppTheme::Experiences>> operator()() const { return dataManager()->get(); }
};

} // namespace zeruv
