/*
 * Reads remote-switch settings from JSON, checking every written key against knownSwitchKeys() so
 * that an unknown key is reported with the list of valid ones instead of being kept. Both readers
 * share checkedSwitchKey.
 */
#include "model_json/switch_reader.h"

#include <algorithm>

#include "model_json/known_switches.h"
#include "model_json/quoted_list.h"

namespace zeruv {

namespace {

// `key`, checked against the switches that exist; a problem is reported at `place`.
std::string checkedSwitchKey(std::string key, const JsonCursor& place)
{
    const auto& known = knownSwitchKeys();
    if (std::find(known.begin(), known.end(), key) == known.end()) {
        place.fail("unknown switch \"" + key + "\"; expected one of " + quotedList(known));
    }
    return key;
}

} // namespace

std::vector<SwitchValue> readSwitches(const JsonCursor& cursor)
{
    std::vector<SwitchValue> switches;
    for (const auto& [key, value] : cursor.members())
        switches.push_back({checkedSwitchKey(key, value), value.boolean()});
    return switches;
}

std::string readSwitchKey(const JsonCursor& cursor)
{
    // An absent value goes straight to cursor.string() without the check; only a key that is
    // written must name a known switch.
    return cursor.present() ? checkedSwitchKey(cursor.string(), cursor) : cursor.string();
}

} // namespace zeruv
