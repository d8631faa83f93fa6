/*
 * Checks the five profile-detail boolean keys against one table. Each accessor must return a key
 * in the "profile_detail" namespace that defaults to false, is unlocked and has the mode listed
 * for it. Each accessor must hand back the same object on every call, and no two keys may share a
 * stored key.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "section_contract/config/profile_detail.h"

namespace zeruv {
namespace {

TEST(ProfileDetailKeys, AreTheScreensSwitches)
{
    struct Case {
        const ConfigKey<bool>& (*accessor)();
        std::string name;
        ConfigMode mode;
    };
    const Case cases[] = {
        {&ProfileDetail::isEnabled, "is_enabled", ConfigMode::experiment},
        {&ProfileDetail::isTaglineEnabled, "is_tagline_card_enabled", ConfigMode::featureFlag},
        {&ProfileDetail::isExperiencesSectionEnabled, "is_experiences_section_enabled", ConfigMode::featureFlag},
        {&ProfileDetail::isInterestsSectionEnabled, "is_interests_section_enabled", ConfigMode::featureFlag},
        {&ProfileDetail::isWhisperEnabled, "is_whisper_note_enabled", ConfigMode::featureFlag},
    };
    std::set<std::string> storedKeys;
    for (const Case& c : cases) {
        const ConfigKey<bool>& key = c.accessor();
        EXPECT_EQ(key.keyNamespace(), "profile_detail");
        EXPECT_EQ(key.name(), c.name);
        // The stored key is the namespace, a dot, then the name, e.g. "profile_detail.is_enabled".
        EXPECT_EQ(key.storedKey(), "profile_detail." + c.name);
        EXPECT_FALSE(key.defaultValue()) << c.name;
        EXPECT_EQ(key.lockPolicy(), ConfigLockPolicy::unlocked) << c.name;
        EXPECT_EQ(key.mode(), c.mode) << c.name;
        // A second call to the accessor must give back the same address, so the key is built once
        // rather than per call.
        EXPECT_EQ(&c.accessor(), &key) << c.name << " is made once and shared";
        storedKeys.insert(key.storedKey());
    }
    // The set drops duplicates, so its size equals the case count only if every stored key
    // differs.
    EXPECT_EQ(storedKeys.size(), std::size(cases));
}

} // namespace
} // namespace zeruv
