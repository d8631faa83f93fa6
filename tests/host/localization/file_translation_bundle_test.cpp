/*
 * Tests FileTranslationBundle, which loads JSON translation tables from a folder for an ICU
 * locale. Lookups go by key and table name and fall back to the given default. The fixture gives
 * each test a fresh temp folder and a LogCapture, so tests can check what a missing or malformed
 * file logs.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/streams/log.h"
#include "host/localization/file_translation_bundle.h"

namespace zeruv {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Pair;

class FileTranslationBundleTest : public ::testing::Test {
protected:
    FileTranslationBundleTest()
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        directory = std::filesystem::temp_directory_path() / "zeruv_translations" / test->name();
        // Leftovers from an earlier run are removed before creating the folder, so stale files
        // can't change which file is chosen.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
    }
    ~FileTranslationBundleTest() override { std::filesystem::remove_all(directory); }

    void write(const std::string& name, const std::string& contents) const
    {
        std::ofstream(directory / name, std::ios::binary) << contents;
    }

    // The text the bundle for `locale` gives the test key.
    std::string greeting(const char* locale) const
    {
        return FileTranslationBundle::load(directory, icu::Locale(locale))
            ->localizedString("greeting", "hello", "Localized");
    }

    static std::string tableSaying(const std::string& text)
    {
        // text is pasted into the JSON raw, so it must not contain quotes or backslashes.
        return R"({"Localized": {"greeting": ")" + text + R"("}})";
    }

    std::filesystem::path directory;
    LogCapture capture;
};

TEST_F(FileTranslationBundleTest, ChoosesTheMostSpecificFileOfTheLanguage)
{
    write("pt.json", tableSaying("ol\u00E1"));
    write("pt-BR.json", tableSaying("oi"));
    write("zh-Hant.json", tableSaying("\u4F60\u597D"));
    write("sr.json", tableSaying("zdravo"));

    struct Case {
        const char* locale;
        std::string text;
    };
    // zh_Hans_CN finds no matching file and de_DE has no de file, so both fall back to "hello".
    // sr_Latn_RS falls back to sr.json, skipping both script and region.
    const Case cases[] = {
        {"pt_BR", "oi"},         {"pt_PT", "ol\u00E1"},    {"pt", "ol\u00E1"}, {"zh_Hant_TW", "\u4F60\u597D"},
        {"zh_Hans_CN", "hello"}, {"sr_Latn_RS", "zdravo"}, {"de_DE", "hello"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(greeting(c.locale), c.text) << c.locale;
    }
}

TEST_F(FileTranslationBundleTest, GivesTheDefaultForAKeyOrTableItLacks)
{
    write("de.json", R"({"Localized": {"greeting": "hallo"}, "Other": {"farewell": "tsch\u00FCss"}})");
    const auto bundle = FileTranslationBundle::load(directory, icu::Locale("de_DE"));

    EXPECT_EQ(bundle->localizedString("greeting", "hello", "Localized"), "hallo");
    EXPECT_EQ(bundle->localizedString("farewell", "bye", "Localized"), "bye");
    EXPECT_EQ(bundle->localizedString("greeting", "hello", "Other"), "hello");
    // Falling back for a missing key or a missing table logs nothing.
    EXPECT_THAT(capture.entries(), IsEmpty());
}

TEST_F(FileTranslationBundleTest, AMissingLanguageKeepsTheDefaultsAndIsLoggedUnlessEnglish)
{
    EXPECT_EQ(greeting("fr_FR"), "hello");
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 1U);
    // The missing-language entry is expected at level 3 and carries the requested locale as a
    // property.
    EXPECT_EQ(entries[0].level, 3);
    EXPECT_THAT(entries[0].properties, Contains(Pair("locale", "fr_FR")));

    // A fresh capture isolates the English lookup, which must log nothing.
    const LogCapture english;
    EXPECT_EQ(greeting("en_GB"), "hello");
    EXPECT_THAT(english.entries(), IsEmpty());
}

TEST_F(FileTranslationBundleTest, AMalformedFileKeepsTheDefaultsAndIsLogged)
{
    // de.json lacks its closing brace and de-AT.json is an array, so de_DE reads the broken object
    // and de_AT reads the array. Each logs exactly once.
    write("de.json", R"({"Localized": {"greeting": "hallo"})");
    write("de-AT.json", R"(["servus"])");
    const char* locales[] = {"de_DE", "de_AT"};
    for (const char* locale : locales) {
        SCOPED_TRACE(locale);
        // A capture per locale keeps each iteration's entry count at exactly one.
        const LogCapture local;

        EXPECT_EQ(greeting(locale), "hello");

        const auto entries = local.entries();
        ASSERT_EQ(entries.size(), 1U);
        EXPECT_EQ(entries[0].level, 5);
        EXPECT_EQ(entries[0].message, "Malformed translation file");
    }
}

} // namespace
} // namespace zeruv
