#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zeruv {

// An absolute URL ("https://host/path?query#fragment", "spotify:track:1", "file:///tmp/a.mp3").
//
// Only text that is a well-formed absolute URI parses: a scheme, then characters allowed in URIs,
// with every "%" starting a two-digit escape. Spaces, non-ASCII characters and relative
// references are refused, so callers can treat "no URL" as "nothing to load".
//
// Two URLs are equal when their texts are equal; the text is kept exactly as given.
class Url {
public:
    static std::optional<Url> parse(std::string_view text);

    const std::string& text() const noexcept { return text_; }

    // The scheme in lower case ("HTTPS://x" has the scheme "https"), as schemes ignore case.
    std::string scheme() const;

    friend bool operator==(const Url& a, const Url& b) noexcept { return a.text_ == b.text_; }
    friend std::strong_ordering operator<=>(const Url& a, const Url& b) noexcept { return a.text_ <=> b.text_; }

private:
    Url(std::string text, std::size_t schemeLength) : text_(std::move(text)), schemeLength_(schemeLength) {}

    std::string text_;
    std::size_t schemeLength_;
};

// `text` with every byte but the unreserved characters (letters, digits, "-", ".", "_", "~") and
// those in `kept` written as "%XX", so that it can stand in a URL: "my photo.png" becomes
// "my%20photo.png".
std::string percentEncoded(std::string_view text, std::string_view kept = "");

} // namespace zeruv

template <>
struct std::hash<zeruv::Url> {
    std::size_t operator()(const zeruv::Url& url) const noexcept { return std::hash<std::string>{}(url.text()); }
};
