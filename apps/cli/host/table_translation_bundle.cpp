/*
 * Looks up translations by key alone and ignores the table; std::less<> lets a string_view search
 * the map without building a string.
 */
#include "cli/host/table_translation_bundle.h"

#include <utility>

namespace zeruv::cli {

TableTranslationBundle::TableTranslationBundle(std::map<std::string, std::string, std::less<>> translations)
    : translations_(std::move(translations))
{}

std::string TableTranslationBundle::localizedString(std::string_view key, std::string_view defaultValue,
                                                    std::string_view /*table*/) const
{
    const auto found = translations_.find(key);
    // An unknown key returns a copy of defaultValue, so an empty map yields the default for every
    // key.
    return found == translations_.end() ? std::string(defaultValue) : found->second;
}

} // namespace zeruv::cli
