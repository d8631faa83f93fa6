/*
 * Reads a language's translations from JSON into a map of tables of texts, keeping what it can and
 * logging what it drops, and answers lookups by table and key from that map.
 */
#include "host/localization/translation_tables.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "foundations/streams/log.h"

namespace zeruv {

namespace {

void logSkipped(std::string_view what, std::string_view source, std::string_view table, std::string_view key = {})
{
    LogProperties properties{{"source", std::string(source)}, {"table", std::string(table)}};
    // An empty key is left out, so table-level skips carry only source and table.
    if (!key.empty()) properties.emplace_back("key", std::string(key));
    log(
        4, [&] { return AnyLoggable{std::string(what)}; }, std::move(properties));
}

} // namespace

TranslationTables::TranslationTables(std::map<std::string, Table, std::less<>> tables) : tables_(std::move(tables)) {}

std::expected<TranslationTables, std::string> TranslationTables::parse(std::string_view json, std::string_view source)
{
    // Parsing without exceptions: malformed input comes back as a discarded value instead of
    // throwing.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded()) return std::unexpected("not valid JSON");
    if (!document.is_object()) return std::unexpected("not an object of tables");

    std::map<std::string, Table, std::less<>> tables;
    for (const auto& [tableName, entries] : document.items()) {
        if (!entries.is_object()) {
            logSkipped("Skipped a translation table that is not an object", source, tableName);
            continue;
        }
        // Made only once the value is known to be an object: a skipped table is absent, while one
        // whose texts were all skipped remains, empty.
        Table& table = tables[tableName];
        for (const auto& [key, text] : entries.items()) {
            if (!text.is_string()) {
                logSkipped("Skipped a translation that is not a text", source, tableName, key);
                continue;
            }
            table.emplace(key, text.get<std::string>());
        }
    }
    return TranslationTables(std::move(tables));
}

std::optional<std::string_view> TranslationTables::text(std::string_view table, std::string_view key) const
{
    const auto foundTable = tables_.find(table);
    if (foundTable == tables_.end()) return std::nullopt;
    const auto found = foundTable->second.find(key);
    if (found == foundTable->second.end()) return std::nullopt;
    // The view refers into tables_ and is valid only while this object lives.
    return found->second;
}

} // namespace zeruv
