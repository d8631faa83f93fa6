// A translated text with its placeholders filled in, as the screen asks the localizer for one.
//
// The input is lines: the locale, the translation the host's tables hold, the English default,
// then one argument a line, a whole number written "#42" or else a text.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <unicode/locid.h>

#include "host/localization/file_translation_bundle.h"
#include "host/localization/format_text.h"
#include "host/localization/localizer.h"
#include "support/fuzz_support.h"

namespace zeruv::fuzz {
namespace {

constexpr std::string_view table = "Localized";
constexpr std::string_view key = "fuzzed.text";

struct LocalizedText {
    std::string locale;
    std::string translation;
    std::string defaultValue;
    std::vector<FormatArgument> arguments;
};

FormatArgument argumentOf(std::string_view line)
{
    std::int64_t number = 0;
    if (line.starts_with('#')) {
        const auto [end, error] = std::from_chars(line.data() + 1, line.data() + line.size(), number);
        if (error == std::errc() && end == line.data() + line.size()) return number;
    }
    return std::string(line);
}

LocalizedText localizedTextOf(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.resize(std::max<std::size_t>(lines.size(), 3));
    LocalizedText localized{lines[0], lines[1], lines[2], {}};
    for (std::size_t i = 3; i < lines.size(); ++i) localized.arguments.push_back(argumentOf(lines[i]));
    return localized;
}

// Every argument of a filled-in text shows in it, numbers as the locale writes them.
void checkEveryArgumentShows(const std::string& filled, const std::vector<FormatArgument>& arguments,
                             const NumberFormatter& numbers)
{
    for (const FormatArgument& argument : arguments) {
        const auto* text = std::get_if<std::string>(&argument);
        const auto shown = text ? std::optional(*text) : numbers.string(std::get<std::int64_t>(argument));
        expect(shown && filled.find(*shown) != std::string::npos, "every argument shows in the filled-in text");
    }
}

} // namespace

void testOneInput(std::string_view text)
{
    const LocalizedText input = localizedTextOf(text);
    const icu::Locale locale(input.locale.c_str());
    const auto bundle = std::make_shared<FileTranslationBundle>(
        TranslationTables({{std::string(table), {{std::string(key), input.translation}}}}));
    const std::string shown = Localizer(bundle, locale).localizedText(table, key, input.defaultValue, input.arguments);

    // The translation when it fits the arguments, else the default filled in, else the default as written.
    const NumberFormatter numbers(locale);
    auto expected = formatText(input.translation, input.arguments, numbers);
    if (!expected) expected = formatText(input.defaultValue, input.arguments, numbers);
    if (expected) checkEveryArgumentShows(*expected, input.arguments, numbers);
    expect(shown == expected.value_or(input.defaultValue), "the localizer falls back as documented");
}

} // namespace zeruv::fuzz
