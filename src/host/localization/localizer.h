#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <unicode/locid.h>

#include "host/localization/format_argument.h"
#include "host/localization/number_formatter.h"
#include "host/localization/translation_bundle.h"

namespace zeruv {

// The way to every user-visible text from a string table: the host's translation of a key, or
// the English default given at the call site, with its placeholders filled in as the language the
// app is shown in writes them. Immutable; safe to use from any thread.
class Localizer {
public:
    // `activeLocale`: the locale of the language the app is shown in.
    Localizer(std::shared_ptr<const TranslationBundle> bundle, const icu::Locale& activeLocale);

    // A translation whose placeholders do not fit `arguments` is logged and replaced by the
    // default; a default that does not fit either is logged and returned as it is written.
    std::string localizedText(std::string_view table, std::string_view key, std::string_view defaultValue,
                              std::span<const FormatArgument> arguments = {}) const;

private:
    const std::shared_ptr<const TranslationBundle> bundle_;
    const std::shared_ptr<const NumberFormatter> numbers_;
};

} // namespace zeruv
