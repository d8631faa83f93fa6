#pragma once

#include "section_contract/config/profile_detail_config.h"

namespace zeruv::fixtures {

// A configuration whose fields are not all alike, so a mixed-up copy shows.
ProfileDetailConfig sampleConfig();

} // namespace zeruv::fixtures
