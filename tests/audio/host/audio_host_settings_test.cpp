/*
 * Checks which URL schemes the audio host accepts, and that the in-memory audio session keeps its
 * category when a change fails.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/audio/allowed_audio_schemes.h"
#include "host/audio/in_memory_audio_session.h"

namespace zeruv {
namespace {

bool allows(const AllowedAudioSchemes& schemes, const std::string& url)
{
    // The URL must parse; every test passes only well-formed URLs.
    return schemes.allows(*Url::parse(url));
}

TEST(AllowedAudioSchemes, AllowOnlyTheWebByDefaultWhateverTheLetterCase)
{
    const AllowedAudioSchemes schemes;

    EXPECT_TRUE(allows(schemes, "https://cdn.example.com/a.mp3"));
    EXPECT_TRUE(allows(schemes, "HTTP://cdn.example.com/a.mp3"));
    EXPECT_FALSE(allows(schemes, "file:///tmp/a.mp3"));
    EXPECT_FALSE(allows(schemes, "ftp://cdn.example.com/a.mp3"));
    // A scheme that merely starts with http is still refused.
    EXPECT_FALSE(allows(schemes, "httpx://cdn.example.com/a.mp3"));
}

TEST(AllowedAudioSchemes, AllowExactlyTheSchemesTheHostNames)
{
    // Names are matched without regard to case, so "File" allows file URLs.
    const AllowedAudioSchemes schemes{"File", "https"};

    EXPECT_TRUE(allows(schemes, "file:///tmp/a.mp3"));
    EXPECT_TRUE(allows(schemes, "https://cdn.example.com/a.mp3"));
    EXPECT_FALSE(allows(schemes, "http://cdn.example.com/a.mp3"));
}

TEST(InMemoryAudioSession, KeepsTheLastCategorySetUntilAChangeFails)
{
    InMemoryAudioSession session;
    EXPECT_FALSE(session.category());

    EXPECT_TRUE(session.setCategory(AudioSessionCategory::playback));
    session.setFailure(Error(std::string("busy")));
    const Result<void> refused = session.setCategory(AudioSessionCategory::playback);
    // The failure is cleared before the last call, which must then succeed again.
    session.setFailure(std::nullopt);

    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), Error(std::string("busy")));
    EXPECT_EQ(session.category(), AudioSessionCategory::playback);
    EXPECT_TRUE(session.setCategory(AudioSessionCategory::playback));
}

} // namespace
} // namespace zeruv
