/*
 * Reads the status bar height synchronously from the data manager.
 */
#include "profile_detail/actions/get_status_bar_height_sync_action.h"

namespace zeruv {

double GetStatusBarHeightSyncAction::operator()() const
{
    return dataManager()->getStatusBarHeightSync();
}

} // namespace zeruv
