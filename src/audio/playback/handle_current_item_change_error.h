#pragma once

#include <string>

namespace zeruv {

// Why an item status counts as a load failure although the player gave no error of its own.
enum class HandleCurrentItemChangeError {
    unknownPlayerItemError,    // the item failed (or is not loaded) without an error
    unhandledPlayerItemStatus, // the item reported a status value playback logic does not know
};

std::string describe(HandleCurrentItemChangeError error);

} // namespace zeruv
