#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "host/api_error.h"
#include "host/domain/interest.h"
#include "host/domain/series.h"
#include "host/instant.h"
#include "model_json/json_cursor.h"
#include "section_contract/config/profile_detail_config.h"
#include "section_contract/data/profile_detail_anthem.h"
#include "section_contract/data/profile_detail_user.h"
#include "section_contract/data/profile_detail_user_info.h"
#include "sections/share/profile_share_current_user.h"
#include "sections/share/profile_share_user.h"

namespace zeruv {

// The screen's model as scenario files and the demo's fixtures write it; see
// docs/scenario-format.md.
ProfileDetailConfig readConfig(const JsonCursor& cursor);
ProfileDetailUser readUser(const JsonCursor& cursor);
ProfileDetailUserInfo readUserInfo(const JsonCursor& cursor);
ProfileDetailAnthem readAnthem(const JsonCursor& cursor);
// The record of the user `userID`.
ProfileShareUser readShareUser(const JsonCursor& cursor, const std::string& userID);
ProfileShareCurrentUser readShareCurrentUser(const JsonCursor& cursor);
Series readSeries(const JsonCursor& cursor);
std::vector<Interest> readInterests(const JsonCursor& cursor);
// A backend failure, `{"code", "description"}`; the caller checks for other fields.
APIError readAPIError(const JsonCursor& cursor);
// A UTC instant written "YYYY-MM-DDTHH:MM:SSZ".
Instant readInstant(const JsonCursor& cursor);

} // namespace zeruv
