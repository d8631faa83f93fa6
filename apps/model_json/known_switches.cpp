/*
 * Gathers the stored keys of eight switches from four areas into one list. It is built once, on
 * the first call, as a function-local static, and is then shared by reference for the rest of the
 * program.
 */
#include "model_json/known_switches.h"

#include "host/domain/flurry.h"
#include "host/domain/session.h"
#include "host/domain/spotify.h"
#include "section_contract/config/profile_detail.h"

namespace zeruv {

const std::vector<std::string>& knownSwitchKeys()
{
    static const std::vector<std::string> keys = {
        ProfileDetail::isEnabled().storedKey(),
        ProfileDetail::isTaglineEnabled().storedKey(),
        ProfileDetail::isExperiencesSectionEnabled().storedKey(),
        ProfileDetail::isInterestsSectionEnabled().storedKey(),
        ProfileDetail::isWhisperEnabled().storedKey(),
        Spotify::isEnabled().storedKey(),
        Session::isUIEngineEnabled().storedKey(),
        Flurry::usingUIEngine().storedKey(),
    };
    return keys;
}

} // namespace zeruv
