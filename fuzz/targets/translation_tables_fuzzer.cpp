// The reader of a language's translation file, over any text.
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/localization/file_translation_bundle.h"
#include "host/localization/translation_tables.h"
#include "support/fuzz_support.h"

namespace zeruv::fuzz {
namespace {

// Not a text any file holds, so a lookup that falls back shows.
constexpr std::string_view fallback = "\x01 no translation";

// Every text entry of every table that is an object is found under its table and key; nothing
// else is.
void checkEveryTextIsFound(const nlohmann::json& document, const FileTranslationBundle& bundle)
{
    for (const auto& [table, entries] : document.items()) {
        if (!entries.is_object()) {
            expect(bundle.localizedString("", fallback, table) == fallback, "a table that is no object is left out");
            continue;
        }
        for (const auto& [key, text] : entries.items()) {
            const auto found = bundle.localizedString(key, fallback, table);
            expect(text.is_string() ? found == text.get<std::string>() : found == fallback,
                   "a table's texts are found under their keys, and only they");
        }
    }
}

} // namespace

void testOneInput(std::string_view text)
{
    auto tables = TranslationTables::parse(text, "fuzz input");
    const auto document = nlohmann::json::parse(text, nullptr, false);
    expect(tables.has_value() == document.is_object(), "exactly the texts that are JSON objects read as tables");
    if (tables) checkEveryTextIsFound(document, FileTranslationBundle(std::move(*tables)));
}

} // namespace zeruv::fuzz
