/*
 * Fills printf-style placeholders in a translated text: %d, %ld and %zd take numbers, %@ takes a
 * text, and %% is a literal percent. Each placeholder may carry a 1-based position, as in %2$@.
 * formatText copies the literal runs and hands each placeholder to a Filler, which keeps the state
 * of one call: which arguments were used, whether the text is sequential or positional, and the
 * next sequential index. The first bad placeholder stops the call with its offset, and afterwards
 * every argument must have been used.
 */
#include "host/localization/format_text.h"

#include <optional>
#include <vector>

namespace zeruv {

namespace {

enum class Kind { number, text };

struct Conversion {
    std::string_view spelling;
    Kind kind;
};

// Matched by prefix after any position, so "%ldx" takes "ld" and leaves "x" as plain text.
constexpr Conversion conversions[] = {
    {"d", Kind::number},
    {"ld", Kind::number},
    {"zd", Kind::number},
    {"@", Kind::text},
};

// More digits than any argument list needs; also keeps the position far from overflow.
constexpr std::size_t maxPositionDigits = 3;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads one placeholder that starts after a percent sign and fills it in.
class Filler {
public:
    // used_ starts with one false flag per argument; the span and the formatter are only referred
    // to, so they must outlive the filler.
    Filler(std::span<const FormatArgument> arguments, const NumberFormatter& numbers)
        : arguments_(arguments), numbers_(numbers), used_(arguments.size(), false)
    {}

    // `rest` starts just after the percent sign at `offset`; returns how many bytes it used.
    std::expected<std::size_t, TextFormatError> fill(std::string_view rest, std::size_t offset, std::string& out)
    {
        // Bytes this placeholder covers after the percent sign: the position prefix plus the
        // conversion.
        std::size_t length = 0;
        const auto position = readPosition(rest, length);
        if (!position) return fail(offset, position.error());

        const Conversion* conversion = nullptr;
        for (const Conversion& candidate : conversions) {
            if (rest.substr(length).starts_with(candidate.spelling)) {
                conversion = &candidate;
                break;
            }
        }
        // Example: "%s" and "%5d" fail here, since widths and other conversions are not
        // recognized.
        if (!conversion) return fail(offset, "unsupported placeholder");
        length += conversion->spelling.size();

        const auto index = argumentIndex(*position);
        if (!index) return fail(offset, index.error());
        const FormatArgument& argument = arguments_[*index];
        // The argument is marked used before its type is checked; a mismatch fails the whole call
        // anyway.
        used_[*index] = true;

        if (conversion->kind == Kind::text) {
            const auto* text = std::get_if<std::string>(&argument);
            if (!text) return fail(offset, "%@ needs a text argument");
            out += *text;
        } else {
            const auto* number = std::get_if<std::int64_t>(&argument);
            if (!number) return fail(offset, "a number placeholder needs a number argument");
            // Numbers are written by the locale formatter, which may refuse them.
            const auto written = numbers_.string(*number);
            if (!written) return fail(offset, "the number cannot be written in this locale");
            out += *written;
        }
        // Example: "2$@" consumes 3 bytes.
        return length;
    }

    // The lowest argument index never consumed; formatText reports it counted from 1.
    std::optional<std::size_t> firstUnused() const
    {
        for (std::size_t i = 0; i < used_.size(); ++i) {
            if (!used_[i]) return i;
        }
        return std::nullopt;
    }

private:
    // The 1-based position of an "n$" prefix, 0 when there is none.
    static std::expected<std::size_t, std::string> readPosition(std::string_view rest, std::size_t& length)
    {
        std::size_t digits = 0;
        while (digits < rest.size() && isDigit(rest[digits])) ++digits;
        // Example: "12$d" gives position 12, while "5d" has no '$' and counts as no position,
        // leaving length at 0.
        if (digits == 0 || digits >= rest.size() || rest[digits] != '$') return 0;
        // Positions longer than three digits are refused before any arithmetic, so a position
        // never exceeds 999.
        if (digits > maxPositionDigits) return std::unexpected("argument position out of range");
        std::size_t position = 0;
        for (std::size_t i = 0; i < digits; ++i) position = position * 10 + static_cast<std::size_t>(rest[i] - '0');
        // Example: "0$d" is refused.
        if (position == 0) return std::unexpected("argument positions count from 1");
        length = digits + 1;
        return position;
    }

    std::expected<std::size_t, std::string> argumentIndex(std::size_t position)
    {
        // The first placeholder fixes the style for the whole text, and a later placeholder of the
        // other style fails.
        const Style style = position == 0 ? Style::sequential : Style::positional;
        if (style_ && *style_ != style) return std::unexpected("positional and sequential placeholders mixed");
        style_ = style;
        // Sequential placeholders take indices 0, 1, 2 in order; positional ones may repeat or
        // skip, and a skipped argument is caught by firstUnused.
        const std::size_t index = position == 0 ? next_++ : position - 1;
        if (index >= arguments_.size()) return std::unexpected("placeholder without an argument");
        return index;
    }

    static std::unexpected<TextFormatError> fail(std::size_t offset, std::string reason)
    {
        return std::unexpected(TextFormatError{offset, std::move(reason)});
    }

    enum class Style { sequential, positional };

    const std::span<const FormatArgument> arguments_;
    const NumberFormatter& numbers_;
    std::vector<bool> used_;
    // Unset until the first placeholder.
    std::optional<Style> style_;
    std::size_t next_ = 0;
};

} // namespace

std::expected<std::string, TextFormatError>
formatText(std::string_view format, std::span<const FormatArgument> arguments, const NumberFormatter& numbers)
{
    Filler filler(arguments, numbers);
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        // With npos, substr copies the rest of the text and the loop then ends.
        const std::size_t percent = format.find('%', i);
        out.append(format.substr(i, percent - i));
        if (percent == std::string_view::npos) break;
        const std::string_view rest = format.substr(percent + 1);
        // "%%" writes one percent sign and consumes no argument.
        if (rest.starts_with('%')) {
            out += '%';
            i = percent + 2;
            continue;
        }
        const auto length = filler.fill(rest, percent, out);
        if (!length) return std::unexpected(length.error());
        // Example: for "%@ owns %d" with ("It", 2), the first fill consumes 1 byte and the second
        // takes index 1.
        i = percent + 1 + *length;
    }
    // Example: "%1$@" with two arguments fails here with "argument 2 is not used", at offset
    // format.size().
    if (const auto unused = filler.firstUnused()) {
        return std::unexpected(
            TextFormatError{format.size(), "argument " + std::to_string(*unused + 1) + " is not used"});
    }
    return out;
}

} // namespace zeruv
