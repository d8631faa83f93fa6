/*
 * Caches one locale-bound ICU number formatter per locale name and writes whole numbers through it
 * as UTF-8.
 */
#include "host/localization/number_formatter.h"

#include <map>
#include <mutex>

namespace zeruv {

NumberFormatter::NumberFormatter(const icu::Locale& locale)
    : formatter_(icu::number::NumberFormatter::withLocale(locale).grouping(UNUM_GROUPING_OFF))
{}

std::shared_ptr<const NumberFormatter> NumberFormatter::shared(const icu::Locale& locale)
{
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const NumberFormatter>> formatters;
    const std::lock_guard lock(mutex);
    // operator[] inserts an empty pointer on a locale name's first lookup, which the next line
    // fills; later calls with that name share it.
    auto& formatter = formatters[locale.getName()];
    if (!formatter) formatter = std::make_shared<const NumberFormatter>(locale);
    return formatter;
}

std::optional<std::string> NumberFormatter::string(std::int64_t number) const
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter_.formatInt(number, status).toString(status);
    if (U_FAILURE(status)) return std::nullopt;
    std::string utf8;
    // toUTF8String appends to utf8 and returns it, so the optional holds the converted text.
    return text.toUTF8String(utf8);
}

} // namespace zeruv
