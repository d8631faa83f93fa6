#pragma once

#include <string>
#include <string_view>

namespace zeruv {

// The host's translations of the module's texts, grouped in tables. Safe to call from any thread.
class TranslationBundle {
public:
    virtual ~TranslationBundle() = default;

    // The translation of `key` in `table` for the language the app is shown in, or `defaultValue`
    // (the English text) when the table has no entry for it.
    virtual std::string localizedString(std::string_view key, std::string_view defaultValue,
                                        std::string_view table) const = 0;
};

} // namespace zeruv
