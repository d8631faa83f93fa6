#pragma once

#include "adapters/host_kit/viewer_storage.h"
#include "cli/scenario/scenario.h"

namespace zeruv::cli {

// Writes or removes what `change` names: the interests, then the series, then the flag. Stops at
// the first write the store refuses.
Result<void> applyViewerChange(ViewerStorage& storage, const ViewerChange& change);

} // namespace zeruv::cli
