/*
 * Validates URL text against the URI character rules and keeps the text exactly as given. parse
 * finds the scheme first. isValidRemainder then removes the fragment, then the query, then an
 * optional authority, and checks each piece with consistsOf, which also requires every "%" to
 * begin two hex digits. A Url stores only its text and the scheme's length, so scheme() builds a
 * lower-cased copy on each call. percentEncoded works in the other direction and writes disallowed
 * bytes as escapes.
 */
#include "host/url.h"

#include <algorithm>
#include <cctype>

namespace zeruv {

namespace {

// These are plain ASCII comparisons. Bytes of non-ASCII characters fall outside every class here,
// so any text containing them fails to parse.
bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isUnreserved(char c)
{
    return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool isSubDelimiter(char c)
{
    return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}

// True when every character of `part` is allowed by `allowed` or begins a valid "%XX" escape.
template <class Allowed>
bool consistsOf(std::string_view part, Allowed allowed)
{
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '%') {
            // For "a%4", at i=1 we get i+2=3, which is not below the size of 3, so the cut-short
            // escape is refused. For "%41", both digits are checked and then skipped.
            if (i + 2 >= part.size() || !isHexDigit(part[i + 1]) || !isHexDigit(part[i + 2])) return false;
            i += 2;
        } else if (!allowed(part[i])) {
            return false;
        }
    }
    return true;
}

bool isPathCharacter(char c)
{
    return isUnreserved(c) || isSubDelimiter(c) || c == ':' || c == '@' || c == '/';
}
bool isQueryCharacter(char c)
{
    return isPathCharacter(c) || c == '?';
}

std::size_t schemeLength(std::string_view text)
{
    const std::size_t colon = text.find(':');
    // The scheme ends at the first colon and must start with a letter. "spotify:track:1" gives 7,
    // while ":x" and "1x:y" give 0, which parse treats as no URL.
    if (colon == std::string_view::npos || colon == 0 || !isAlpha(text.front())) return 0;
    const std::string_view scheme = text.substr(0, colon);
    const bool valid = std::all_of(scheme.begin(), scheme.end(),
                                   [](char c) { return isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.'; });
    return valid ? colon : 0;
}

bool isValidHost(std::string_view host)
{
    // A bracketed literal needs at least one character and at least one colon, so "[]" and "[1.2]"
    // are refused.
    if (host.starts_with('[')) {
        if (host.size() < 3 || !host.ends_with(']')) return false;
        const std::string_view literal = host.substr(1, host.size() - 2);
        return literal.find(':') != std::string_view::npos && std::all_of(literal.begin(), literal.end(), [](char c) {
                   return isHexDigit(c) || c == ':' || c == '.';
               });
    }
    return consistsOf(host, [](char c) { return isUnreserved(c) || isSubDelimiter(c); });
}

bool isValidAuthority(std::string_view authority)
{
    // The last "@" ends the user info. Because user info may not contain a raw "@", any earlier
    // "@" makes the check fail.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        const std::string_view userInfo = authority.substr(0, at);
        if (!consistsOf(userInfo, [](char c) { return isUnreserved(c) || isSubDelimiter(c) || c == ':'; }))
            return false;
        authority.remove_prefix(at + 1);
    }
    const std::size_t portColon = authority.rfind(':');
    // A colon starts a port only when no "]" follows it. In "[::1]:8080" the last colon comes
    // after the bracket, so the port is 8080. In "[::1]" the last colon is inside the brackets, so
    // there is no port. An empty port, as in "host:", passes.
    const bool hasPort =
        portColon != std::string_view::npos && authority.find(']', portColon) == std::string_view::npos;
    if (hasPort) {
        const std::string_view port = authority.substr(portColon + 1);
        if (!std::all_of(port.begin(), port.end(), isDigit)) return false;
        authority = authority.substr(0, portColon);
    }
    return isValidHost(authority);
}

// Checks what follows "scheme:": an optional "//authority", then path, query and fragment.
bool isValidRemainder(std::string_view rest)
{
    // The fragment is removed before the query, so a "?" after "#" stays in the fragment.
    // "x:a#b?c" has the fragment "b?c" and no query.
    const std::size_t hash = rest.find('#');
    if (hash != std::string_view::npos) {
        if (!consistsOf(rest.substr(hash + 1), isQueryCharacter)) return false;
        rest = rest.substr(0, hash);
    }
    const std::size_t question = rest.find('?');
    if (question != std::string_view::npos) {
        if (!consistsOf(rest.substr(question + 1), isQueryCharacter)) return false;
        rest = rest.substr(0, question);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t pathStart = rest.find('/');
        if (!isValidAuthority(rest.substr(0, pathStart))) return false;
        rest = pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
    }
    return consistsOf(rest, isPathCharacter);
}

} // namespace

std::optional<Url> Url::parse(std::string_view text)
{
    const std::size_t length = schemeLength(text);
    // The remainder starts just after the scheme's colon.
    if (length == 0 || !isValidRemainder(text.substr(length + 1))) return std::nullopt;
    return Url(std::string(text), length);
}

std::string Url::scheme() const
{
    std::string scheme = text_.substr(0, schemeLength_);
    // Casting through unsigned char keeps std::tolower defined for every byte value.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

std::string percentEncoded(std::string_view text, std::string_view kept)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c) || kept.find(c) != std::string_view::npos) {
            encoded += c;
            continue;
        }
        // The byte is cast first so that a byte such as 0xC3 splits into nibbles 12 and 3 and
        // becomes "%C3".
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += hex[byte >> 4];
        encoded += hex[byte & 0xF];
    }
    return encoded;
}

} // namespace zeruv
