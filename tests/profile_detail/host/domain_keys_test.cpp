/*
 * Checks that each domain accessor returns a bool config key with the shown stored name and a
 * false default, and returns the same object on every call.
 */
#include <string>

#include <gtest/gtest.h>

#include "host/domain/flurry.h"
#include "host/domain/session.h"
#include "host/domain/spotify.h"

namespace zeruv {
namespace {

TEST(DomainKeys, AreMadeOnceInTheirNamespaces)
{
    struct Case {
        const ConfigKey<bool>& (*accessor)();
        std::string storedKey;
    };
    const Case cases[] = {
        {&Spotify::isEnabled, "spotify.is_enabled"},
        {&Session::isUIEngineEnabled, "session.is_ui_engine_enabled"},
        {&Flurry::usingUIEngine, "flurry.using_ui_engine"},
    };
    for (const Case& c : cases) {
        const ConfigKey<bool>& key = c.accessor();
        EXPECT_EQ(key.storedKey(), c.storedKey);
        EXPECT_FALSE(key.defaultValue()) << c.storedKey;
        // Comparing addresses shows that a second call hands back the same key object rather than
        // a new one.
        EXPECT_EQ(&c.accessor(), &key) << c.storedKey;
    }
}

} // namespace
} // namespace zeruv
