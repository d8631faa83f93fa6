/*
 * Loads one JSON translation file for a locale and answers lookups from it. load() builds tags
 * from the locale's language, script and country, tries each as <directory>/<tag>.json from the
 * longest to the shortest, and parses the first regular file it finds. A read or parse failure is
 * logged and leaves empty tables, as does finding no file. localizedString() then returns the
 * tables' text, or the caller's default when the tables have none.
 */
#include "host/localization/file_translation_bundle.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "foundations/streams/log.h"

namespace zeruv {

namespace {

// The tags to try, longest first: language, then script and region as the locale has them.
std::vector<std::string> candidateTags(const icu::Locale& locale)
{
    // Without a language no tag is built, so load ends with empty tables.
    if (*locale.getLanguage() == '\0') return {};
    std::vector<std::string> parts;
    // A missing script or country is skipped, so "en_US" gives the parts "en" and "US".
    for (const char* part : {locale.getLanguage(), locale.getScript(), locale.getCountry()}) {
        if (*part != '\0') parts.emplace_back(part);
    }

    std::vector<std::string> tags;
    // Parts are dropped from the end: "zh", "Hant", "TW" give "zh-Hant-TW", "zh-Hant", "zh";
    // "zh-TW" is never tried.
    for (std::size_t count = parts.size(); count > 0; --count) {
        std::string tag = parts.front();
        for (std::size_t i = 1; i < count; ++i) tag += "-" + parts[i];
        tags.push_back(std::move(tag));
    }
    return tags;
}

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Reaching the end of the file sets eof and fail, which are expected here; bad() catches a
    // real read error.
    if (file.bad()) return std::nullopt;
    return contents;
}

void logProblem(int level, std::string message, LogProperties properties)
{
    log(
        level, [&] { return AnyLoggable{std::move(message)}; }, std::move(properties));
}

// The tables of one file, or none (logged) when it cannot be read or parsed.
TranslationTables readTables(const std::filesystem::path& path)
{
    const auto contents = readFile(path);
    if (!contents) {
        logProblem(5, "Unreadable translation file", {{"file", path.string()}});
        return {};
    }
    // A parse failure carries its reason as a string, which is logged along with the file.
    auto tables = TranslationTables::parse(*contents, path.string());
    if (!tables) {
        logProblem(5, "Malformed translation file", {{"file", path.string()}, {"reason", tables.error()}});
        return {};
    }
    return std::move(*tables);
}

} // namespace

FileTranslationBundle::FileTranslationBundle(TranslationTables tables) : tables_(std::move(tables)) {}

std::shared_ptr<FileTranslationBundle> FileTranslationBundle::load(const std::filesystem::path& directory,
                                                                   const icu::Locale& locale)
{
    for (const std::string& tag : candidateTags(locale)) {
        const auto path = directory / (tag + ".json");
        std::error_code error;
        // The first file found wins even if it then fails to read or parse; shorter tags are not
        // tried after it.
        if (std::filesystem::is_regular_file(path, error))
            return std::make_shared<FileTranslationBundle>(readTables(path));
    }
    // The defaults are English, so only a miss for another language is logged; an empty language
    // also logs.
    if (std::string_view(locale.getLanguage()) != "en") {
        logProblem(3, "No translations for the language", {{"locale", locale.getName()}});
    }
    return std::make_shared<FileTranslationBundle>(TranslationTables());
}

std::string FileTranslationBundle::localizedString(std::string_view key, std::string_view defaultValue,
                                                   std::string_view table) const
{
    // A missing table or key falls back to defaultValue.
    return std::string(tables_.text(table, key).value_or(defaultValue));
}

} // namespace zeruv
