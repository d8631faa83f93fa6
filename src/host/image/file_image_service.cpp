/*
 * Serves images from local "file:" URLs. image() defers the work until subscription, read()
 * rejects other schemes, and localPath() strips the scheme and an empty or localhost authority,
 * cuts the query and fragment, and percent-decodes what is left. The whole file is then read into
 * a byte vector. Each failure is delivered as an ImageLoadError inside the Result.
 */
#include "host/image/file_image_service.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/streams/deferred.h"
#include "foundations/streams/just.h"
#include "host/image/image_load_error.h"

namespace zeruv {

namespace {

// Callers pass only hex digits, so any character that is neither a decimal digit nor a lowercase
// a-f is taken as an uppercase A-F.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// A parsed URL holds only complete "%XX" escapes, so every '%' is followed by two hex digits.
std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Example: "%20" gives 2*16+0 = 32, and i then skips the two digits.
            decoded.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

// The local path of a "file:" URL: an absolute path, with an empty or "localhost" authority.
std::optional<std::filesystem::path> localPath(const Url& url)
{
    std::string_view rest(url.text());
    // Drops the scheme and its colon, leaving "//host/path" or a bare path.
    rest.remove_prefix(url.scheme().size() + 1);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const auto slash = rest.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const auto authority = rest.substr(0, slash);
        // A named host other than localhost yields no path.
        if (!authority.empty() && authority != "localhost") return std::nullopt;
        rest.remove_prefix(slash);
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (!rest.starts_with('/')) return std::nullopt;
    return std::filesystem::path(percentDecoded(rest));
}

Result<EncodedImage> read(const Url& url)
{
    if (url.scheme() != "file") {
        return std::unexpected(ImageLoadError{ImageLoadError::Kind::unsupportedScheme, url.text()});
    }
    const auto path = localPath(url);
    if (!path)
        return std::unexpected(ImageLoadError{ImageLoadError::Kind::unreadable, "not a local path: " + url.text()});
    std::error_code error;
    // The error_code overload reports failure as false instead of throwing, so missing files,
    // directories and inaccessible paths all count as notFound.
    if (!std::filesystem::is_regular_file(*path, error)) {
        return std::unexpected(ImageLoadError{ImageLoadError::Kind::notFound, path->string()});
    }
    const auto size = std::filesystem::file_size(*path, error);
    // On a size error the buffer stays empty and the check below reports unreadable.
    EncodedImage image(error ? 0 : size);
    std::ifstream file(*path, std::ios::binary);
    // read fails when the file yields fewer bytes than its reported size.
    if (error || !file.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()))) {
        return std::unexpected(ImageLoadError{ImageLoadError::Kind::unreadable, path->string()});
    }
    return image;
}

} // namespace

AnyPublisher<Result<EncodedImage>> FileImageService::image(const Url& url)
{
    // The URL is copied into the closure, so the read runs at each subscription, not when image()
    // is called.
    return Deferred<Result<EncodedImage>>([url] { return Just<Result<EncodedImage>>(read(url)).asPublisher(); });
}

} // namespace zeruv
