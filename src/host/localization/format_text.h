#pragma once

#include <cstddef>
#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "host/localization/format_argument.h"
#include "host/localization/number_formatter.h"

namespace zeruv {

struct TextFormatError {
    // Byte offset in the format where the problem was found.
    std::size_t offset = 0;
    std::string reason;

    bool operator==(const TextFormatError&) const = default;
};

// Fills the placeholders of `format` with `arguments`, numbers written by `numbers`.
//
// Placeholders: %d, %ld and %zd take a whole number; %@ takes a text; %% is a percent sign. Each
// may name its argument by position, counted from 1 (%2$@, %1$zd); a format either names every
// argument so or none. Anything else after a percent sign is refused, as is a format that asks for
// an argument that is missing or of the other kind, or leaves an argument unused: a text that
// does not fit its arguments is an error, never a guess.
std::expected<std::string, TextFormatError>
formatText(std::string_view format, std::span<const FormatArgument> arguments, const NumberFormatter& numbers);

} // namespace zeruv
