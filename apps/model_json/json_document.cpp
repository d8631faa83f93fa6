#include "model_json/json_document.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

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

// Reads the text without building it, keeping the first problem: a syntax error with its
// position, or a key repeated in one object with its place. The library would keep the last of
// the repeated values without a word, and a value the author believes in would be ignored.
class SyntaxCheck final : public nlohmann::json_sax<Json> {
public:
    explicit SyntaxCheck(std::string_view text) : text_(text) {}

    const std::optional<ReadError>& error() const noexcept { return error_; }

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override
    {
        auto& object = levels_.back();
        object.step = name;
        if (object.keys.insert(name).second) return true;
        error_ = ReadError{place(), "repeated key; a key may appear only once in an object"};
        return false;
    }

    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& error) override
    {
        error_ = ReadError{"", reasonOf(error.what()), positionOf(text_, byte)};
        return false;
    }

private:
    // An object or array being read, and the step to the value in it read now.
    struct Level {
        bool isObject;
        std::set<std::string, std::less<>> keys{};
        std::string step{};
        std::size_t nextIndex = 0;
    };

    bool value()
    {
        if (!levels_.empty() && !levels_.back().isObject)
            levels_.back().step = std::to_string(levels_.back().nextIndex++);
        return true;
    }
    bool open(bool isObject)
    {
        value();
        levels_.push_back(Level{.isObject = isObject});
        return true;
    }
    bool close()
    {
        levels_.pop_back();
        return true;
    }

    std::string place() const
    {
        Json::json_pointer pointer;
        for (const auto& level : levels_) pointer /= level.step;
        return pointer.to_string();
    }

    std::string_view text_;
    std::vector<Level> levels_;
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
