/*
 * Gives tests a TranslationBundle that answers from an in-memory map and otherwise returns the
 * caller's default, so with an empty map every lookup yields its default text.
 */
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "host/localization/translation_bundle.h"

namespace zeruv::testing {

// Translations by key, for any table; remembers every lookup as (table, key, default).
class MapTranslationBundle final : public TranslationBundle {
public:
    using Lookup = std::tuple<std::string, std::string, std::string>;

    // The std::less<> comparator makes the map transparent, so find can take the string_view key
    // without building a std::string.
    explicit MapTranslationBundle(std::map<std::string, std::string, std::less<>> translations = {})
        : translations_(std::move(translations))
    {}

    std::string localizedString(std::string_view key, std::string_view defaultValue,
                                std::string_view table) const override
    {
        lookups.emplace_back(std::string(table), std::string(key), std::string(defaultValue));
        // The table argument is only logged; the same key gives the same answer in every table.
        const auto found = translations_.find(key);
        return found == translations_.end() ? std::string(defaultValue) : found->second;
    }

    // Each tuple is ordered (table, key, default), which differs from the order of the parameters.
    mutable std::vector<Lookup> lookups;

private:
    std::map<std::string, std::string, std::less<>> translations_;
};

} // namespace zeruv::testing
