/*
 * Turns a table key into user-visible text. The bundle's translation is filled with the arguments.
 * When the translation does not fit them, the default text is filled instead, and when neither
 * fits, the unfilled default is returned. Each fallback is logged with the failing text and the
 * formatter's offset and reason.
 */
#include "host/localization/localizer.h"

#include <utility>

#include "foundations/streams/log.h"
#include "host/localization/format_text.h"

namespace zeruv {

namespace {

void logMismatch(std::string_view message, std::string_view table, std::string_view key, std::string_view text,
                 const TextFormatError& error)
{
    log(5, [&] { return AnyLoggable{std::string(message)}; },
        {{"table", std::string(table)},
         {"key", std::string(key)},
         {"text", std::string(text)},
         {"offset", std::to_string(error.offset)},
         {"reason", error.reason}});
}

} // namespace

Localizer::Localizer(std::shared_ptr<const TranslationBundle> bundle, const icu::Locale& activeLocale)
    : bundle_(std::move(bundle)), numbers_(NumberFormatter::shared(activeLocale))
{}

std::string Localizer::localizedText(std::string_view table, std::string_view key, std::string_view defaultValue,
                                     std::span<const FormatArgument> arguments) const
{
    const std::string format = bundle_->localizedString(key, defaultValue, table);
    auto text = formatText(format, arguments, *numbers_);
    if (text) return std::move(*text);
    // When the bundle returned the default itself, the failure already belongs to the default, so
    // it is logged once as such rather than formatted twice.
    if (format != defaultValue) {
        logMismatch("Translation does not fit its arguments", table, key, format, text.error());
        text = formatText(defaultValue, arguments, *numbers_);
        if (text) return std::move(*text);
    }
    logMismatch("Default text does not fit its arguments", table, key, defaultValue, text.error());
    return std::string(defaultValue);
}

} // namespace zeruv
