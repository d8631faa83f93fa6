#pragma once

#include <optional>
#include <string>

#include <unicode/locid.h>

#include "host/localization/localizer.h"

namespace zeruv {

// "Report " and the first name; the space stays when there is no name.
std::string reportButtonTitle(const std::optional<std::string>& firstName);

// The share button's two lines.
struct ShareButtonTitle {
    std::string title;
    std::string body;

    bool operator==(const ShareButtonTitle&) const = default;
};

// The translation of "profile.shareButtonText" with the first name, upper-cased as `locale`
// writes it (empty without a name), in place of its placeholder, split at its line break. A
// translation that does not come to exactly two lines is logged and gives none: the button is not
// offered then.
std::optional<ShareButtonTitle> shareButtonTitle(const Localizer& localizer, const icu::Locale& locale,
                                                 const std::optional<std::string>& firstName);

} // namespace zeruv
