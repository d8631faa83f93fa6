/*
 * Gives each load-failure cause a fixed text; a value outside the two cases also falls through to
 * the unhandled-status text.
 */
#include "audio/playback/handle_current_item_change_error.h"

namespace zeruv {

std::string describe(HandleCurrentItemChangeError error)
{
    switch (error) {
    case HandleCurrentItemChangeError::unknownPlayerItemError:
        return "unknown player item error";
    case HandleCurrentItemChangeError::unhandledPlayerItemStatus:
        break;
    }
    return "unhandled player item status";
}

} // namespace zeruv
