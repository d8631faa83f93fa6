// The URL and colour readers, over the same text: both read values that arrive from records and
// stored data.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "host/color.h"
#include "host/url.h"
#include "support/fuzz_support.h"

namespace zeruv::fuzz {
namespace {

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void checkUrl(std::string_view text)
{
    if (const auto url = Url::parse(text)) {
        expect(url->text() == text, "a URL keeps its text as given");
        expect(lowerCase(text).starts_with(url->scheme() + ":"), "a URL's scheme is its text's prefix in lower case");
        expect(Url::parse(url->text()) == url, "a URL's text reads back as the same URL");
    }
    // Escaped, any text can stand in a URL.
    expect(Url::parse("fuzz:" + percentEncoded(text)).has_value(), "an escaped text is a valid URL path");
    expect(Url::parse("https://host/" + percentEncoded(text, "/")).has_value(),
           "an escaped text keeping its slashes is a valid URL path");
}

// A component on the 0 to 1 scale as the two hex digits it was read from.
std::string hexOf(double component)
{
    expect(component >= 0 && component <= 1, "a colour's components are on the 0 to 1 scale");
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(std::lround(component * 255)));
    return digits;
}

void checkColor(std::string_view text)
{
    const auto color = Color::fromHex(text);
    if (!color) return;
    const std::string written =
        hexOf(color->red) + hexOf(color->green) + hexOf(color->blue) + (color->alpha < 1 ? hexOf(color->alpha) : "");
    expect(Color::fromHex(written) == color, "a colour written as hex reads back as the same colour");
    expect(Color::fromHex("#" + lowerCase(written)) == color, "hex digits read the same in either case");
}

} // namespace

void testOneInput(std::string_view text)
{
    checkUrl(text);
    checkColor(text);
}

} // namespace zeruv::fuzz
