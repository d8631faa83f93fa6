#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "experiences/profile_experiences_view_state.h"
#include "foundations/streams/log.h"
#include "host/color.h"
#include "host/gamepad/gamepad_module_bridging_config.h"
#include "host/localization/localizer.h"
#include "interests/profile_interests_view_state.h"
#include "profile_detail/context/profile_detail_view_state.h"
#include "profile_info/section/profile_info_view_state.h"
#include "section_contract/data/profile_detail_anthem.h"
#include "section_contract/data/profile_detail_user.h"
#include "section_contract/data/profile_detail_user_info.h"
#include "sections/bio/profile_bio_view_state.h"
#include "sections/share/profile_share_current_user.h"
#include "sections/share/profile_share_user.h"

namespace zeruv::cli {

// The value, or null when absent.
template <class T>
nlohmann::ordered_json orNull(const std::optional<T>& value)
{
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// How values of the screen appear in the trace (docs/trace-format.md).
nlohmann::ordered_json traceJson(const LogEntry& entry);
nlohmann::ordered_json traceJson(const ProfileDetailViewState& state);
// A profile by what identifies it: its user ID and first name.
nlohmann::ordered_json traceJson(const ProfileDetailUser& user);
// Every field, an absent user ID or blend as null.
nlohmann::ordered_json traceJson(const ProfileShareUser& user);
nlohmann::ordered_json traceJson(const ProfileShareCurrentUser& currentUser);
// Every field, cases by name; an absent overlay key or theme as null, a theme by its kind and placement.
nlohmann::ordered_json traceJson(const GamepadModuleBridgingConfig& config);
// The fields the record has, the birth date as "YYYY-MM-DDTHH:MM:SSZ".
nlohmann::ordered_json traceJson(const ProfileDetailUserInfo& info);
// The track's fields that it has, the URLs as their text.
nlohmann::ordered_json traceJson(const ProfileDetailAnthem& anthem);
// The text itself.
nlohmann::ordered_json traceJson(const std::string& text);
// The name, the age, the attribute lines (`icon` by name, `text`) and the badge or null.
nlohmann::ordered_json traceJson(const ProfileInfoViewState& state);
nlohmann::ordered_json traceJson(const ProfileBioViewState& state);
// The pills' names in the order the viewer sees them, and the names of those shown as shared.
nlohmann::ordered_json traceJson(const ProfileInterestsViewState& state);
// The series' title, its episodes' numbers and titles, and the first page's episode number text in
// the viewer's language, as the paging row words it.
nlohmann::ordered_json traceJson(const ProfileExperiencesViewState& state,
                                 const std::shared_ptr<const Localizer>& localizer);
// "#RRGGBBAA".
nlohmann::ordered_json traceJson(const Color& color);

// traceJson of the value, or null when absent.
template <class T>
nlohmann::ordered_json traceJsonOrNull(const std::optional<T>& value)
{
    return value ? traceJson(*value) : nlohmann::ordered_json(nullptr);
}

} // namespace zeruv::cli
