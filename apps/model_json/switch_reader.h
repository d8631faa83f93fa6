#pragma once

#include <string>
#include <vector>

#include "model_json/json_cursor.h"

namespace zeruv {

// A remote switch as a file sets it.
struct SwitchValue {
    std::string key; // stored key, "profile_detail.is_tagline_card_enabled"
    bool value = false;

    bool operator==(const SwitchValue&) const = default;
};

// An object from stored key to boolean, in the order written. Keys nothing reads are refused.
std::vector<SwitchValue> readSwitches(const JsonCursor& cursor);

// A stored key written as a string, refused when nothing reads it.
std::string readSwitchKey(const JsonCursor& cursor);

} // namespace zeruv
