/*
 * Turns the JSON text of an asset manifest into an AssetManifest, or into a ManifestError that
 * names where and what went wrong. Parser failures get a line-and-column place. After parsing,
 * ManifestReader walks the document, and every check calls refuse. refuse throws a Refusal that
 * readAssetManifest returns as a value, so only the first fault is reported. Places are JSON
 * pointers such as /audio/2/tempo. One reader checks all three lists, so a file listed twice is
 * refused even when one listing is a photo and the other a cover.
 */
#include "demo/assets/asset_manifest_reader.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

namespace zeruv::demo {

namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

constexpr int maxHue = 359;
// The piano's keys: lower notes are felt more than heard, higher ones are shrill.
constexpr int lowestNote = 21;
constexpr int highestNote = 108;
// An audio entry holds from 1 to 64 notes.
constexpr std::size_t maxNotes = 64;
// Tempo is in beats a minute, so at 120 each note lasts half a second.
constexpr int slowestTempo = 40;
constexpr int fastestTempo = 240;

// Reading stops at the first fault; it travels up as this and leaves the reader as a value.
struct Refusal {
    ManifestError error;
};

// The error's place is the pointer's text, for example "/photos/0/hue".
[[noreturn]] void refuse(const Pointer& place, std::string message)
{
    throw Refusal{{place.to_string(), std::move(message)}};
}

// The document is an ordered_json, so fields are checked in the text's order and the first unknown
// one is named. For example, a "size" field in the first cover gives "/covers/0/size: unknown
// field".
void expectObject(const Json& value, const Pointer& place, std::initializer_list<std::string_view> known)
{
    if (!value.is_object()) refuse(place, "expected an object");
    for (const auto& [key, field] : value.items()) {
        if (std::ranges::find(known, key) == known.end()) refuse(place / key, "unknown field");
    }
}

// The returned reference points into the document, which outlives the whole read.
const Json& required(const Json& object, const Pointer& place, const std::string& key)
{
    const auto found = object.find(key);
    if (found == object.end()) refuse(place / key, "missing");
    return *found;
}

int integer(const Json& value, const Pointer& place, int min, int max)
{
    // The parser keeps non-negative numbers unsigned; those past the signed range are out of range anyway.
    const bool whole =
        value.is_number_integer() &&
        !(value.is_number_unsigned() &&
          value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
    // For example, a hue of 360 or -1 gives "expected an integer from 0 to 359". A value such as
    // 2.5, or a string, is refused the same way.
    if (!whole || value.get<std::int64_t>() < min || value.get<std::int64_t>() > max) {
        refuse(place, "expected an integer from " + std::to_string(min) + " to " + std::to_string(max));
    }
    // The range check above keeps this within int.
    return value.get<int>();
}

std::size_t characterCount(const std::string& utf8)
{
    // The parser has checked the encoding: every byte but a continuation byte starts a character.
    return static_cast<std::size_t>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string initial(const Json& value, const Pointer& place)
{
    const std::size_t characters = value.is_string() ? characterCount(value.get<std::string>()) : 0;
    // "A" and "AB" pass. "ABC", an empty string and any value that is not a string, which counts
    // as zero characters, are refused.
    if (characters == 0 || characters > 2) refuse(place, "expected one or two characters");
    return value.get<std::string>();
}

class ManifestReader {
public:
    AssetManifest read(const Json& document)
    {
        const Pointer root;
        // Each of the three lists may be left out.
        expectObject(document, root, {"photos", "covers", "audio"});
        AssetManifest manifest;
        forEach(document, "photos", [&](const Json& entry, const Pointer& place) {
            expectObject(entry, place, {"file", "hue", "initial"});
            // A braced initializer runs left to right, so faults are reported in the order file,
            // hue, then initial.
            PhotoAsset photo{file(required(entry, place, "file"), place / "file", ".png"),
                             integer(required(entry, place, "hue"), place / "hue", 0, maxHue), std::nullopt};
            if (entry.contains("initial")) photo.initial = initial(entry["initial"], place / "initial");
            manifest.photos.push_back(std::move(photo));
        });
        forEach(document, "covers", [&](const Json& entry, const Pointer& place) {
            expectObject(entry, place, {"file", "hue"});
            manifest.covers.push_back({file(required(entry, place, "file"), place / "file", ".png"),
                                       integer(required(entry, place, "hue"), place / "hue", 0, maxHue)});
        });
        forEach(document, "audio", [&](const Json& entry, const Pointer& place) {
            expectObject(entry, place, {"file", "notes", "tempo"});
            // Left to right as above: file, then notes, then tempo.
            manifest.audio.push_back(
                {file(required(entry, place, "file"), place / "file", ".wav"),
                 notes(required(entry, place, "notes"), place / "notes"),
                 integer(required(entry, place, "tempo"), place / "tempo", slowestTempo, fastestTempo)});
        });
        return manifest;
    }

private:
    template <class ReadEntry>
    static void forEach(const Json& document, const std::string& key, ReadEntry&& readEntry)
    {
        // A missing list reads as empty. Each entry's place is the list's pointer plus its index,
        // such as /photos/3.
        const auto list = document.find(key);
        if (list == document.end()) return;
        const auto place = Pointer() / key;
        if (!list->is_array()) refuse(place, "expected an array");
        for (std::size_t i = 0; i < list->size(); ++i) readEntry((*list)[i], place / i);
    }

    std::filesystem::path file(const Json& value, const Pointer& place, const std::string& extension)
    {
        // The checks run in a fixed order: string, non-empty, no control characters, relative, no
        // ".." part, extension, and not already listed. The first one that fails is the one
        // reported.
        if (!value.is_string()) refuse(place, "expected a relative file name");
        const std::string text = value.get<std::string>();
        const std::filesystem::path path(text);
        const std::string quoted = "\"" + text + "\"";
        if (text.empty()) refuse(place, "expected a relative file name");
        if (std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
            refuse(place, "control characters in a file name");
        }
        if (path.has_root_path()) refuse(place, quoted + " is absolute; files are relative to the output folder");
        // Each path element is compared, so "a..b.png" passes, while "x/../b.png" is refused.
        if (std::ranges::find(path, "..") != path.end()) refuse(place, quoted + " climbs out of the output folder");
        if (path.extension() != extension) refuse(place, quoted + " must end in " + extension);
        // Duplicates are found after normalizing, so "a/./b.png" and "a/b.png" are the same file.
        // The second one is refused with "is already listed at /photos/0/file".
        const auto normal = path.lexically_normal();
        const auto [seen, added] = places_.try_emplace(normal.generic_string(), place.to_string());
        if (!added) refuse(place, quoted + " is already listed at " + seen->second);
        return normal;
    }

    static std::vector<int> notes(const Json& value, const Pointer& place)
    {
        // The size bounds are checked before any note, so an empty or oversized array is named as
        // a whole.
        if (!value.is_array() || value.empty() || value.size() > maxNotes) {
            refuse(place, "expected an array of 1 to " + std::to_string(maxNotes) + " notes");
        }
        std::vector<int> result;
        for (std::size_t i = 0; i < value.size(); ++i)
            result.push_back(integer(value[i], place / i, lowestNote, highestNote));
        return result;
    }

    // Where each file was first listed, so that a second listing can point at it.
    std::map<std::string, std::string> places_;
};

// "line 3, column 7" for the parser's byte count (1-based, the byte it stopped at).
std::string textPosition(std::string_view text, std::size_t byte)
{
    const auto before = text.substr(0, std::min(text.size(), byte > 0 ? byte - 1 : 0));
    const auto lineStart = before.rfind('\n');
    const auto line = 1 + std::ranges::count(before, '\n');
    const auto column = before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's words without its "[json.exception...] parse error at line L, column C: " lead.
std::string parserMessage(const nlohmann::json::exception& error)
{
    const std::string_view what = error.what();
    const auto lead = what.find("column");
    // Searches for ": " after "column" first, so a colon earlier in the lead is not taken. Without
    // one, it drops everything up to "] ". Failing that, it keeps the whole text.
    const auto detail = what.find(": ", lead == std::string_view::npos ? 0 : lead);
    if (detail != std::string_view::npos) return std::string(what.substr(detail + 2));
    const auto tag = what.find("] ");
    return std::string(tag == std::string_view::npos ? what : what.substr(tag + 2));
}

} // namespace

std::expected<AssetManifest, ManifestError> readAssetManifest(std::string_view text)
{
    Json document;
    try {
        document = Json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // A parse error carries the byte where the parser stopped, which becomes the place.
        return std::unexpected(ManifestError{textPosition(text, error.byte), "not JSON: " + parserMessage(error)});
    } catch (const nlohmann::json::exception& error) {
        // Other parser exceptions carry no position, so the place is left empty.
        return std::unexpected(ManifestError{"", "not JSON: " + parserMessage(error)});
    }
    try {
        // A new reader is made for each call, so the file names seen start empty each time.
        return ManifestReader().read(document);
    } catch (const Refusal& refusal) {
        return std::unexpected(refusal.error);
    }
}

} // namespace zeruv::demo
