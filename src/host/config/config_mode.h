#pragma once

namespace zeruv {

// How the backend decides a key's value.
enum class ConfigMode {
    featureFlag, // rolled out to everyone alike
    experiment,  // assigned per user by an experiment
};

} // namespace zeruv
