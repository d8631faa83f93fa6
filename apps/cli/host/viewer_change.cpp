/*
 * Applies the parts of a ViewerChange that are set, in the order interests, series, show flag. It
 * returns the first failed write unchanged, and success when every write succeeds or nothing is
 * set.
 */
#include "cli/host/viewer_change.h"

namespace zeruv::cli {

Result<void> applyViewerChange(ViewerStorage& storage, const ViewerChange& change)
{
    if (change.interests) {
        if (auto written = storage.setInterests(change.interests->value); !written) return written;
    }
    if (change.series) {
        if (auto written = storage.setSeries(change.series->value); !written) return written;
    }
    if (change.showExperiences) return storage.setShowExperiences(change.showExperiences->value);
    return {};
}

} // namespace zeruv::cli
