#pragma once

#include <cstdint>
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

    // UTF-8 text, or none when the locale's number data cannot be used.
    std::optional<std::string> string(std::int64_t number) const;

private:
    icu::number::LocalizedNumberFormatter formatter_;
};

} // namespace zeruv
