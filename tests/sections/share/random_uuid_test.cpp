/*
 * Calls randomUUID 1000 times, checking each result with isRandomUUIDText and that no string
 * repeats.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "host/random_uuid.h"
#include "sections/share/support/uuid_text.h"

namespace zeruv {
namespace {

using testing::isRandomUUIDText;

TEST(RandomUUIDTest, IsAVersionFourUUIDInLowerCaseTextAndNeverRepeats)
{
    std::set<std::string> made;
    for (int i = 0; i < 1000; ++i) {
        const auto uuid = randomUUID();
        EXPECT_TRUE(isRandomUUIDText(uuid)) << uuid;
        made.insert(uuid);
    }

    // The set drops duplicates, so any repeat leaves fewer than 1000 entries.
    EXPECT_EQ(made.size(), 1000U);
}

} // namespace
} // namespace zeruv
