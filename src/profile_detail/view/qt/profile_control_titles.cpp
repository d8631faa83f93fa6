/*
 * Builds the report and share button titles. The share text comes from the localizer with the
 * upper-cased first name in place of its placeholder, then is split at its single line break.
 */
#include "profile_detail/view/qt/profile_control_titles.h"

#include <array>

#include <unicode/unistr.h>

#include "foundations/streams/log.h"

namespace zeruv {

namespace {

std::string upperCased(const std::string& text, const icu::Locale& locale)
{
    std::string upper;
    // ICU casing follows the locale: under Turkish, i upper-cases to a dotted capital I.
    icu::UnicodeString::fromUTF8(text).toUpper(locale).toUTF8String(upper);
    return upper;
}

} // namespace

std::string reportButtonTitle(const std::optional<std::string>& firstName)
{
    // The report title goes through no translation.
    return "Report " + firstName.value_or("");
}

std::optional<ShareButtonTitle> shareButtonTitle(const Localizer& localizer, const icu::Locale& locale,
                                                 const std::optional<std::string>& firstName)
{
    // An empty name still fills the placeholder, so the text keeps no raw placeholder.
    const std::array<FormatArgument, 1> name{upperCased(firstName.value_or(""), locale)};
    const std::string text = localizer.localizedText("Localized", "profile.shareButtonText",
                                                     "SHARE %@’S PROFILE\nSEE WHAT A FRIEND THINKS", name);
    const auto lineBreak = text.find('\n');
    // No break, or a second one: "A\nB\nC" is rejected just as "AB" is.
    if (lineBreak == std::string::npos || text.find('\n', lineBreak + 1) != std::string::npos) {
        log(
            5, [] { return AnyLoggable{"Recommend to a friend button should have 1 or 2 lines in translation"}; }, {},
            SourceLocation{"ProfileDetailViewController", 358, "configureShareButtonTitle(_:)"});
        return std::nullopt;
    }
    return ShareButtonTitle{.title = text.substr(0, lineBreak), .body = text.substr(lineBreak + 1)};
}

} // namespace zeruv
