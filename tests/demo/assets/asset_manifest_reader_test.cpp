/*
 * Checks readAssetManifest, which turns JSON text into lists of photo, cover and audio entries or
 * an error with a place and a message. The good cases check every field, lists that are left out,
 * and the manifest bundled with the build. A table of bad texts checks that each one is refused.
 * The place is given as a path such as "/photos/0/hue", as a line and column for text that is not
 * JSON, or empty. The message must contain a given phrase.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "demo/assets/asset_manifest_reader.h"

namespace zeruv::demo {
namespace {

using ::testing::HasSubstr;

TEST(AssetManifestReader, ReadsEveryKindOfEntry)
{
    // The values sit at the ends of the accepted ranges: hue 0 and 359, notes 21 and 108, and
    // tempo 40. "photos/./bruno-1.png" comes back as "photos/bruno-1.png", and an initial left out
    // comes back as nullopt.
    const auto manifest = readAssetManifest(R"({
        "photos": [{"file": "photos/ana-1.png", "hue": 12, "initial": "A"},
                   {"file": "photos/./bruno-1.png", "hue": 0}],
        "covers": [{"file": "covers/ana-anthem.png", "hue": 359}],
        "audio": [{"file": "audio/ana-anthem.wav", "notes": [21, 64, 108], "tempo": 40}]
    })");
    // The streamed message is evaluated only when the assertion fails, so error() is never called
    // on a good result.
    ASSERT_TRUE(manifest) << describe(manifest.error());
    ASSERT_EQ(manifest->photos.size(), 2u);
    EXPECT_EQ(manifest->photos[0].file, "photos/ana-1.png");
    EXPECT_EQ(manifest->photos[0].hue, 12);
    EXPECT_EQ(manifest->photos[0].initial, "A");
    EXPECT_EQ(manifest->photos[1].file, "photos/bruno-1.png");
    EXPECT_EQ(manifest->photos[1].initial, std::nullopt);
    ASSERT_EQ(manifest->covers.size(), 1u);
    EXPECT_EQ(manifest->covers[0].hue, 359);
    ASSERT_EQ(manifest->audio.size(), 1u);
    EXPECT_EQ(manifest->audio[0].notes, (std::vector<int>{21, 64, 108}));
    EXPECT_EQ(manifest->audio[0].tempo, 40);
}

TEST(AssetManifestReader, ListsLeftOutAreEmpty)
{
    // A list that is left out is read as empty rather than refused.
    const auto manifest = readAssetManifest(R"({"covers": []})");
    ASSERT_TRUE(manifest) << describe(manifest.error());
    EXPECT_TRUE(manifest->photos.empty());
    EXPECT_TRUE(manifest->audio.empty());
}

TEST(AssetManifestReader, ReadsTheBundledManifest)
{
    // The bundled manifest is read in binary mode so its bytes reach the reader unchanged. The
    // path is supplied by the build.
    std::ifstream in(ZERUV_DEMO_ASSET_MANIFEST, std::ios::binary);
    ASSERT_TRUE(in) << ZERUV_DEMO_ASSET_MANIFEST;
    const auto manifest = readAssetManifest(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(manifest) << describe(manifest.error());
    EXPECT_FALSE(manifest->photos.empty());
    EXPECT_FALSE(manifest->covers.empty());
    EXPECT_FALSE(manifest->audio.empty());
}

// `place` is compared exactly and is empty where the reader gives none. `message` only has to
// appear within the reported message.
struct BadManifest {
    const char* name;
    std::string text;
    std::string place;
    std::string message;
};

// gtest prints a parameter through PrintTo, so failures name the case instead of dumping its
// fields.
void PrintTo(const BadManifest& manifest, std::ostream* out)
{
    *out << manifest.name;
}

// Wraps the fields as the only entry of "photos", so faults are placed under "/photos/0/".
std::string photo(const std::string& fields)
{
    return R"({"photos": [{)" + fields + "}]}";
}

// The file is fixed and valid, so the faults land on notes or tempo.
std::string audio(const std::string& fields)
{
    return R"({"audio": [{"file": "audio/a.wav", )" + fields + "}]}";
}

std::string deeplyNested()
{
    return R"({"photos": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
}

class RefusedManifest : public ::testing::TestWithParam<BadManifest> {};

TEST_P(RefusedManifest, NamesThePlaceAndTheFault)
{
    const auto manifest = readAssetManifest(GetParam().text);
    // A refused manifest converts to false, and its error carries both the place and the message.
    ASSERT_FALSE(manifest);
    EXPECT_EQ(manifest.error().place, GetParam().place);
    EXPECT_THAT(manifest.error().message, HasSubstr(GetParam().message));
}

// Lines and columns count from 1. In "NoJson", the third line is four spaces, then {"file": }, and
// the } where a value belongs is column 14. In "TrailingText", "extra" starts at column 4 of "{}
// extra". A second file that is the same after normalising, even in another list, is refused with
// the first one's place.
INSTANTIATE_TEST_SUITE_P(
    AssetManifestReader, RefusedManifest,
    ::testing::Values(
        BadManifest{"NoJson", "{\n  \"photos\": [\n    {\"file\": }", "line 3, column 14", "not JSON"},
        BadManifest{"TrailingText", "{} extra", "line 1, column 4", "not JSON"},
        BadManifest{"NumberTooLarge", R"({"photos": [{"file": "p.png", "hue": 1e999}]})", "", "not JSON"},
        BadManifest{"NotAnObject", "[]", "", "expected an object"},
        BadManifest{"UnknownList", R"({"photo": []})", "/photo", "unknown field"},
        BadManifest{"ListNoArray", R"({"photos": {}})", "/photos", "expected an array"},
        BadManifest{"EntryNoObject", R"({"covers": [3]})", "/covers/0", "expected an object"},
        BadManifest{"DeeplyNested", deeplyNested(), "/photos/0", "expected an object"},
        BadManifest{"UnknownEntryField", photo(R"("file": "p.png", "hue": 1, "colour": 2)"), "/photos/0/colour",
                    "unknown field"},
        BadManifest{"FileMissing", photo(R"("hue": 1)"), "/photos/0/file", "missing"},
        BadManifest{"HueMissing", R"({"covers": [{"file": "c.png"}]})", "/covers/0/hue", "missing"},
        BadManifest{"HuePastTheCircle", photo(R"("file": "p.png", "hue": 360)"), "/photos/0/hue",
                    "expected an integer from 0 to 359"},
        BadManifest{"HueNegative", photo(R"("file": "p.png", "hue": -1)"), "/photos/0/hue",
                    "expected an integer from 0 to 359"},
        BadManifest{"HueFraction", photo(R"("file": "p.png", "hue": 12.5)"), "/photos/0/hue",
                    "expected an integer from 0 to 359"},
        BadManifest{"HueText", photo(R"("file": "p.png", "hue": "12")"), "/photos/0/hue",
                    "expected an integer from 0 to 359"},
        BadManifest{"HuePastSignedRange", photo(R"("file": "p.png", "hue": 18446744073709551615)"), "/photos/0/hue",
                    "expected an integer from 0 to 359"},
        BadManifest{"InitialEmpty", photo(R"("file": "p.png", "hue": 1, "initial": "")"), "/photos/0/initial",
                    "expected one or two characters"},
        BadManifest{"InitialTooLong", photo(R"("file": "p.png", "hue": 1, "initial": "Ana")"), "/photos/0/initial",
                    "expected one or two characters"},
        BadManifest{"FileNoText", photo(R"("file": 5, "hue": 1)"), "/photos/0/file", "expected a relative file name"},
        BadManifest{"FileEmpty", photo(R"("file": "", "hue": 1)"), "/photos/0/file", "expected a relative file name"},
        BadManifest{"FileAbsolute", photo(R"("file": "/tmp/p.png", "hue": 1)"), "/photos/0/file", "is absolute"},
        BadManifest{"FileClimbsOut", photo(R"("file": "../p.png", "hue": 1)"), "/photos/0/file",
                    "climbs out of the output folder"},
        BadManifest{"FileClimbsOutLater", photo(R"("file": "photos/../../p.png", "hue": 1)"), "/photos/0/file",
                    "climbs out of the output folder"},
        BadManifest{"FileControlCharacter", photo(R"("file": "p\u0000.png", "hue": 1)"), "/photos/0/file",
                    "control characters"},
        BadManifest{"PhotoNoPng", photo(R"("file": "photos/p.jpg", "hue": 1)"), "/photos/0/file",
                    "\"photos/p.jpg\" must end in .png"},
        BadManifest{"AudioNoWav", R"({"audio": [{"file": "audio/a.png", "notes": [60], "tempo": 90}]})",
                    "/audio/0/file", "must end in .wav"},
        BadManifest{"FileTwice", R"({"photos": [{"file": "p/a.png", "hue": 1}, {"file": "p/./a.png", "hue": 2}]})",
                    "/photos/1/file", "\"p/./a.png\" is already listed at /photos/0/file"},
        BadManifest{"FileTwiceAcrossLists",
                    R"({"photos": [{"file": "a.png", "hue": 1}], "covers": [{"file": "a.png", "hue": 2}]})",
                    "/covers/0/file", "already listed at /photos/0/file"},
        BadManifest{"NotesEmpty", audio(R"("notes": [], "tempo": 90)"), "/audio/0/notes",
                    "expected an array of 1 to 64 notes"},
        BadManifest{"NotesNoArray", audio(R"("notes": 60, "tempo": 90)"), "/audio/0/notes",
                    "expected an array of 1 to 64 notes"},
        BadManifest{"NoteOffTheKeyboard", audio(R"("notes": [60, 120], "tempo": 90)"), "/audio/0/notes/1",
                    "expected an integer from 21 to 108"},
        BadManifest{"TempoTooSlow", audio(R"("notes": [60], "tempo": 0)"), "/audio/0/tempo",
                    "expected an integer from 40 to 240"},
        BadManifest{"TempoMissing", audio(R"("notes": [60])"), "/audio/0/tempo", "missing"}),
    [](const ::testing::TestParamInfo<BadManifest>& info) { return info.param.name; });

} // namespace
} // namespace zeruv::demo
