#pragma once

#include "cli/scenario/json_cursor.h"
#include "profile_detail/model/profile_detail_config.h"
#include "profile_detail/model/profile_detail_user.h"

namespace zeruv::cli {

// The screen's model as scenario files write it; see docs/scenario-format.md.
ProfileDetailConfig readConfig(const JsonCursor& cursor);
ProfileDetailUser readUser(const JsonCursor& cursor);

} // namespace zeruv::cli
