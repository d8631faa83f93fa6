/*
 * Defines each switch as a function-local static key built from one shared factory, so a key is
 * constructed on its first call and every later call returns the same object.
 */
#include "section_contract/config/profile_detail.h"

#include "host/config/config_key_factory.h"

namespace zeruv {

namespace {

// One factory for the namespace, constructed on first use and shared by every key below.
const ConfigKeyFactory& keys()
{
    static const ConfigKeyFactory factory("profile_detail");
    return factory;
}

// The switches of the screen's parts roll out alike; the screen as a whole is an experiment.
ConfigKey<bool> makeSwitch(const char* name, ConfigMode mode = ConfigMode::featureFlag)
{
    // Every switch passes false and the unlocked lock policy; only the name and the mode differ.
    return keys().makeKey(name, false, ConfigLockPolicy::unlocked, mode);
}

} // namespace

const ConfigKey<bool>& ProfileDetail::isEnabled()
{
    // The only key made in experiment mode.
    static const ConfigKey<bool> key = makeSwitch("is_enabled", ConfigMode::experiment);
    return key;
}

const ConfigKey<bool>& ProfileDetail::isTaglineEnabled()
{
    static const ConfigKey<bool> key = makeSwitch("is_tagline_card_enabled");
    return key;
}

const ConfigKey<bool>& ProfileDetail::isExperiencesSectionEnabled()
{
    static const ConfigKey<bool> key = makeSwitch("is_experiences_section_enabled");
    return key;
}

const ConfigKey<bool>& ProfileDetail::isInterestsSectionEnabled()
{
    static const ConfigKey<bool> key = makeSwitch("is_interests_section_enabled");
    return key;
}

const ConfigKey<bool>& ProfileDetail::isWhisperEnabled()
{
    static const ConfigKey<bool> key = makeSwitch("is_whisper_note_enabled");
    return key;
}

} // namespace zeruv
