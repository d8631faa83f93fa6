#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

namespace zeruv {

// Whole numbers as a locale writes them: its own digits and minus sign, no grouping separator.
// Immutable, so safe to share between threads.
class NumberFormatter {
public:
    explicit NumberFormatter(const icu::Locale& locale);

    // The formatter of `locale`, made once per locale for the whole process: making one costs far
    // more than formatting a number, and ICU's formatters only take their fast path after a few uses.
    static std::shared_ptr<const NumberFormatter> shared(const icu::Locale& locale);

    // UTF-8 text, or none when the locale's number data cannot be used.
    std::optional<std::string> string(std::int64_t number) const;

private:
    icu::number::LocalizedNumberFormatter formatter_;
};

} // namespace zeruv
