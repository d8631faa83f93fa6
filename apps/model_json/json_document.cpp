#include "model_json/json_document.h"

#include <algorithm>
#include <optional>
#include <string>

namespace zeruv {

namespace {

using Json = nlohmann::ordered_json;

// Where the parser stopped, counted as the JSON library counts: the column of the offending
// character on its line.
TextPosition positionOf(std::string_view text, std::size_t byte)
{
    const std::string_view read = text.substr(0, std::min(byte, text.size()));
    const auto lineStart = read.rfind('\n');
    const auto column = lineStart == std::string_view::npos ? byte : byte - lineStart - 1;
    return TextPosition{static_cast<int>(std::count(read.begin(), read.end(), '\n')) + 1, static_cast<int>(column)};
}

// The library's explanation without its own prefix and position.
std::string reasonOf(const std::string& what)
{
    const auto column = what.find("column ");
    if (const auto reason = column == std::string::npos ? std::string::npos : what.find(": ", column);
        reason != std::string::npos) {
        return what.substr(reason + 2);
    }
    const auto prefix = what.starts_with("[json.exception.") ? what.find("] ") : std::string::npos;
    return prefix == std::string::npos ? what : what.substr(prefix + 2);
}

// Reads the text without building it, keeping the first problem with its position.
class SyntaxCheck final : public nlohmann::json_sax<Json> {
public:
    explicit SyntaxCheck(std::string_view text) : text_(text) {}

    const std::optional<ReadError>& error() const noexcept { return error_; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }

    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& error) override
    {
        error_ = ReadError{"", reasonOf(error.what()), positionOf(text_, byte)};
        return false;
    }

private:
    std::string_view text_;
    std::optional<ReadError> error_;
};

// The first bracket that opens a level deeper than allowed, in text the syntax check accepted.
std::optional<ReadError> depthError(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxJsonDepth) {
                return ReadError{"", "nested deeper than " + std::to_string(maxJsonDepth) + " levels",
                                 positionOf(text, i + 1)};
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

} // namespace

std::expected<Json, ReadError> parseJsonDocument(std::string_view text)
{
    SyntaxCheck check(text);
    Json::sax_parse(text, &check);
    if (check.error()) return std::unexpected(*check.error());
    if (auto error = depthError(text)) return std::unexpected(*error);
    return Json::parse(text);
}

} // namespace zeruv
