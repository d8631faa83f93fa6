#pragma once

#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zeruv {

// The translations of one language, by table and key. Immutable once read.
class TranslationTables {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    TranslationTables() = default;
    explicit TranslationTables(std::map<std::string, Table, std::less<>> tables);

    // Reads the JSON form: an object of tables, each an object of texts by key. An entry that is
    // not a text, or a table that is not an object, is left out and logged; `source` names the
    // input in those entries. Fails when the input is not such an object at all.
    static std::expected<TranslationTables, std::string> parse(std::string_view json, std::string_view source);

    std::optional<std::string_view> text(std::string_view table, std::string_view key) const;

private:
    std::map<std::string, Table, std::less<>> tables_;
};

} // namespace zeruv
