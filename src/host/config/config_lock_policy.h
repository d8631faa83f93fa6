#pragma once

namespace zeruv {

// Whether a remote value may change while the app runs.
enum class ConfigLockPolicy {
    unlocked,         // every new remote value takes effect at once
    lockedForSession, // the value first read stays until the next launch
};

} // namespace zeruv
