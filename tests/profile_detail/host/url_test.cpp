/*
 * Tests Url::parse, which returns a Url for text that forms an absolute URL and nothing for the
 * refused forms. A parsed Url keeps the text exactly as given while reporting the scheme in lower
 * case. Equality and hashing follow that exact text.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "host/url.h"

namespace zeruv {
namespace {

TEST(Url, ParsesAbsoluteUrls)
{
    struct Case {
        std::string text;
        std::string scheme;
    };
    // Accepted forms include schemes without "//", schemes containing '+', '.' and '-', a
    // bracketed IPv6 host with user info and port, valid percent escapes, and a '?' or '/' inside
    // a query.
    const Case cases[] = {
        {"https://example.com/a/b?x=1&y=2#top", "https"},
        {"HTTPS://Example.com", "https"},
        {"https://example.com", "https"},
        {"https://example.com:8080/", "https"},
        {"https://example.com/a%20b/%C3%A9", "https"},
        {"http://user:secret@[::1]:8080/p", "http"},
        {"http://192.168.0.1/cover.jpg", "http"},
        {"file:///tmp/preview.mp3", "file"},
        {"spotify:track:4uLU6hMCjMI75M1A2tKUQC", "spotify"},
        {"mailto:someone@example.com", "mailto"},
        {"x-app+v1.2://open/profile?id=1", "x-app+v1.2"},
        {"https://example.com/?q=a/b?c", "https"},
    };
    for (const Case& c : cases) {
        const std::optional<Url> url = Url::parse(c.text);
        ASSERT_TRUE(url.has_value()) << c.text;
        EXPECT_EQ(url->text(), c.text);
        EXPECT_EQ(url->scheme(), c.scheme) << c.text;
    }
}

TEST(Url, RefusesTextThatIsNotAnAbsoluteUrl)
{
    // Refused are missing or digit-led schemes, any space, non-ASCII text, a percent sign without
    // two hex digits after it, a non-numeric port, unclosed or empty brackets, '<', '>', '{', '}',
    // a second '#' or '@', and an embedded NUL. The last case passes length 22 so the string keeps
    // the NUL and the x after the 20-character prefix.
    const std::string cases[] = {
        "",
        "not a url",
        "example.com/cover.jpg",
        "/relative/path",
        "//example.com/no-scheme",
        "://example.com",
        "1http://example.com",
        "ht tp://example.com",
        "https://exa mple.com",
        "https://example.com/a b",
        " https://example.com",
        "https://example.com/\u00e9",
        "https://example.com/%zz",
        "https://example.com/%2",
        "https://example.com/a%",
        "https://example.com:80a/",
        "https://[::1/",
        "https://[]/",
        "https://ex<ample>.com",
        "https://example.com/{id}",
        "https://example.com/a#b#c",
        "https://a@b@example.com",
        std::string("https://example.com/\0x", 22),
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(Url::parse(text).has_value()) << text;
    }
}

TEST(Url, EqualWhenTextsAreEqual)
{
    const Url url = *Url::parse("https://example.com/a");
    const Url same = *Url::parse("https://example.com/a");
    // This differs from url only in the case of its scheme. scheme() matches, yet the two are
    // unequal because equality compares text.
    const Url otherCase = *Url::parse("HTTPS://example.com/a");

    EXPECT_EQ(url, same);
    EXPECT_EQ(std::hash<Url>{}(url), std::hash<Url>{}(same));
    EXPECT_NE(url, otherCase);
    EXPECT_EQ(url.scheme(), otherCase.scheme());
    // A trailing slash alone also makes the texts, and so the Urls, differ.
    EXPECT_NE(url, *Url::parse("https://example.com/a/"));
}

} // namespace
} // namespace zeruv
