/*
 * Turns JsonCursor places into the demo's model values. Each reader first checks the object's
 * fields against a list of allowed names. It then reads every field, even after a failed check,
 * because failures only record an error and yield a default value; the caller looks at the
 * ReadErrors once the whole document is read. Optional fields go through ifPresent (absent or null
 * gives none) or readOptionalList (absent gives an empty list). Required fields report "missing".
 * Small helpers add fallbacks for enums, URLs and colours.
 */
#include "model_json/model_reader.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "host/url.h"
#include "section_contract/config/profile_detail_open_from.h"
#include "section_contract/config/profile_detail_share_from.h"
#include "section_contract/data/any_dictionary.h"

namespace zeruv {

namespace {

// The integer is range-checked first; a value in range may still name no enumerator. The open-from
// message, for instance, excludes 7. Such a value records an error and gives Enum{}. After a range
// failure, raw is 0, and the first error is the one kept.
template <class Enum>
Enum readRawValue(const JsonCursor& cursor, int max, const char* what)
{
    const auto raw = static_cast<int>(cursor.integer(0, max));
    const auto value = fromRawValue<Enum>(raw);
    if (!value) cursor.fail(std::string("expected ") + what + ", found " + std::to_string(raw));
    return value.value_or(Enum{});
}

Url readUrl(const JsonCursor& cursor)
{
    const std::string text = cursor.string();
    // A string that does not parse records an error and gives about:blank.
    if (auto url = Url::parse(text)) return *url;
    cursor.fail("expected an absolute URL, found \"" + text + "\"");
    return *Url::parse("about:blank");
}

template <class Read>
auto readList(const JsonCursor& cursor, Read read)
{
    // The element type is whatever read returns, so one helper serves strings, photos and
    // dictionaries alike.
    std::vector<decltype(read(cursor))> list;
    for (const auto& element : cursor.elements()) list.push_back(read(element));
    return list;
}

template <class Read>
auto readOptionalList(const JsonCursor& cursor, Read read)
{
    // An absent list is empty without error; a present non-array still fails in elements().
    return cursor.present() ? readList(cursor, read) : std::vector<decltype(read(cursor))>{};
}

std::string readString(const JsonCursor& cursor)
{
    return cursor.string();
}

MediaAsset readMediaAsset(const JsonCursor& cursor)
{
    // The result of the field check is ignored; the fields below are read anyway and give their
    // own errors or defaults.
    cursor.object({"kind", "url", "width", "height"});
    return MediaAsset{
        .kind = cursor["kind"].oneOf({"image", "video"}) == 0 ? MediaAsset::Kind::image : MediaAsset::Kind::video,
        .url = readUrl(cursor["url"]),
        .width = static_cast<int>(cursor["width"].integer(0, 100'000)),
        .height = static_cast<int>(cursor["height"].integer(0, 100'000)),
    };
}

Photo readPhoto(const JsonCursor& cursor)
{
    cursor.object({"id", "assets"});
    return Photo{.id = cursor["id"].string(), .assets = readOptionalList(cursor["assets"], readMediaAsset)};
}

Episode readEpisode(const JsonCursor& cursor)
{
    cursor.object({"number", "title", "imageUrl"});
    // Only the number is required, within 0 to 10,000; title and imageUrl may be absent or null.
    return Episode{
        .number = static_cast<int>(cursor["number"].integer(0, 10'000)),
        .title = cursor["title"].ifPresent(readString),
        .imageUrl = cursor["imageUrl"].ifPresent(readUrl),
    };
}

Interest readInterest(const JsonCursor& cursor)
{
    cursor.object({"id", "name"});
    // The interest's name is required, its id optional.
    return Interest{.id = cursor["id"].ifPresent(readString), .name = cursor["name"].string()};
}

Tagline readTagline(const JsonCursor& cursor)
{
    cursor.object({"id", "text", "imageUrl"});
    return Tagline{.id = cursor["id"].string(),
                   .text = cursor["text"].string(),
                   .imageUrl = cursor["imageUrl"].ifPresent(readUrl)};
}

AnyDictionary readDictionary(const JsonCursor& cursor)
{
    // The object is copied into nlohmann::json, whose objects keep keys sorted rather than in file
    // order. A dictionary that fromJson refuses becomes empty without an error.
    return AnyDictionary::fromJson(nlohmann::json(cursor.anyObject())).value_or(AnyDictionary());
}

bool readFlag(const JsonCursor& cursor)
{
    // Absent or null gives false without an error; a non-boolean value records one.
    return cursor.ifPresent(&JsonCursor::boolean).value_or(false);
}

Color readColor(const JsonCursor& cursor)
{
    const std::string text = cursor.string();
    if (auto color = Color::fromHex(text)) return *color;
    cursor.fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    // An unreadable colour records an error and gives white.
    return Color::white();
}

} // namespace

ProfileDetailConfig readConfig(const JsonCursor& cursor)
{
    // Every field below is required. Missing booleans report "missing; expected a boolean", rather
    // than defaulting as readFlag does.
    cursor.object({"shareFrom", "openFrom", "isCurrentUserProfile", "shareProfile", "shouldUpdateUser",
                   "isMysteryFanGame", "isPresentingMatch", "isSwipeableStarlistTeaser", "hideGamepad", "gamepadState",
                   "rewindAvailable", "rewindPseudoEnabled", "zingAvailable", "passButtonAvailable"});
    return ProfileDetailConfig{
        .shareFrom = readRawValue<ProfileDetailShareFrom>(cursor["shareFrom"], 8, "a share origin from 0 to 8"),
        .openFrom = readRawValue<ProfileDetailOpenFrom>(cursor["openFrom"], 12, "an opening place from 0 to 12 but 7"),
        .isCurrentUserProfile = cursor["isCurrentUserProfile"].boolean(),
        .shareProfile = cursor["shareProfile"].boolean(),
        .shouldUpdateUser = cursor["shouldUpdateUser"].boolean(),
        .isMysteryFanGame = cursor["isMysteryFanGame"].boolean(),
        .isPresentingMatch = cursor["isPresentingMatch"].boolean(),
        .isSwipeableStarlistTeaser = cursor["isSwipeableStarlistTeaser"].boolean(),
        .hideGamepad = cursor["hideGamepad"].boolean(),
        .gamepadState =
            cursor["gamepadState"].oneOf({"enabled", "disabled"}) == 0 ? GamepadState::enabled : GamepadState::disabled,
        .rewindAvailable = cursor["rewindAvailable"].boolean(),
        .rewindPseudoEnabled = cursor["rewindPseudoEnabled"].boolean(),
        .zingAvailable = cursor["zingAvailable"].boolean(),
        .passButtonAvailable = cursor["passButtonAvailable"].boolean(),
    };
}

ProfileDetailUser readUser(const JsonCursor& cursor)
{
    cursor.object({"userID", "firstName", "isVerified", "shouldDiscloseInstagramUser", "instagramProfilePicture",
                   "sortedMediaAssets", "photo", "instagramName", "instagramMediaCount", "instagramPhotos", "series",
                   "interests", "taglines", "canZingUser"});
    return ProfileDetailUser{
        .userID = cursor["userID"].string(),
        .firstName = cursor["firstName"].ifPresent(readString),
        .isVerified = readFlag(cursor["isVerified"]),
        .shouldDiscloseInstagramUser = readFlag(cursor["shouldDiscloseInstagramUser"]),
        .instagramProfilePicture = cursor["instagramProfilePicture"].ifPresent(readString),
        .sortedMediaAssets = readOptionalList(cursor["sortedMediaAssets"], readMediaAsset),
        .photo = cursor["photo"].ifPresent(readPhoto),
        .instagramName = cursor["instagramName"].ifPresent(readString),
        .instagramMediaCount = cursor["instagramMediaCount"].ifPresent(
            [](const JsonCursor& count) { return static_cast<int>(count.integer(0, 1'000'000)); }),
        .instagramPhotos = cursor["instagramPhotos"].ifPresent(
            [](const JsonCursor& photos) { return readList(photos, readDictionary); }),
        .series = cursor["series"].ifPresent(readSeries),
        .interests = readOptionalList(cursor["interests"], readInterest),
        .taglines = readOptionalList(cursor["taglines"], readTagline),
        .canZingUser = readFlag(cursor["canZingUser"]),
    };
}

ProfileDetailUserInfo readUserInfo(const JsonCursor& cursor)
{
    cursor.object({"firstName", "birthDate", "matchAttribution", "job", "school", "distanceInMiles", "badgeType",
                   "badgeColor", "badgeDescription"});
    return ProfileDetailUserInfo{
        .firstName = cursor["firstName"].ifPresent(readString),
        .birthDate = cursor["birthDate"].ifPresent(readInstant),
        .matchAttribution = cursor["matchAttribution"].ifPresent(
            [](const JsonCursor& name) { return MatchAttribution{name.string()}; }),
        .job = cursor["job"].ifPresent(readString),
        .school = cursor["school"].ifPresent(readString),
        .distanceInMiles = cursor["distanceInMiles"].ifPresent(&JsonCursor::number),
        .badgeType = cursor["badgeType"].ifPresent([](const JsonCursor& type) {
            // An unreadable badge type reads as verified.
            return type.oneOf({"verified", "staff"}) == 0 ? UserBadgeType::verified : UserBadgeType::staff;
        }),
        .badgeColor = cursor["badgeColor"].ifPresent(readColor).value_or(Color::white()),
        .badgeDescription = cursor["badgeDescription"].ifPresent(readString),
    };
}

ProfileDetailAnthem readAnthem(const JsonCursor& cursor)
{
    cursor.object({"name", "artists", "album", "uri", "previewURL", "albumArt"});
    // All of the anthem's fields are optional, and the URIs must be absolute URLs.
    return ProfileDetailAnthem{ProfileDetailTrack{
        .name = cursor["name"].ifPresent(readString),
        .artists = cursor["artists"].ifPresent([](const JsonCursor& list) { return readList(list, readString); }),
        .album = cursor["album"].ifPresent(readString),
        .uri = cursor["uri"].ifPresent(readUrl),
        .previewURL = cursor["previewURL"].ifPresent(readUrl),
        // Passed on as written: the section decides whether it is a URL.
        .albumArt = cursor["albumArt"].ifPresent(readString),
    }};
}

ProfileShareUser readShareUser(const JsonCursor& cursor, const std::string& userID)
{
    cursor.object({"didZing", "recTraveling"});
    // userID comes from the caller, not from the object, whose only allowed fields are the two
    // flags.
    return ProfileShareUser{.userID = userID,
                            .didZing = cursor["didZing"].ifPresent(&JsonCursor::boolean).value_or(false),
                            .recTraveling = cursor["recTraveling"].ifPresent(&JsonCursor::boolean).value_or(false)};
}

ProfileShareCurrentUser readShareCurrentUser(const JsonCursor& cursor)
{
    cursor.object({"blend", "isTraveling"});
    return ProfileShareCurrentUser{
        .blend = cursor["blend"].ifPresent([](const JsonCursor& blend) {
            // Accepts the whole int range; anything outside it records an error and gives INT_MIN,
            // the lower bound.
            return static_cast<int>(blend.integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }),
        .isTraveling = cursor["isTraveling"].ifPresent(&JsonCursor::boolean).value_or(false)};
}

Series readSeries(const JsonCursor& cursor)
{
    cursor.object({"title", "episodes"});
    return Series{.episodes = readOptionalList(cursor["episodes"], readEpisode),
                  .title = cursor["title"].ifPresent(readString)};
}

std::vector<Interest> readInterests(const JsonCursor& cursor)
{
    // Unlike readOptionalList, an absent list reports "missing; expected an array".
    return readList(cursor, readInterest);
}

APIError readAPIError(const JsonCursor& cursor)
{
    // No field list is checked here, so extra fields are accepted. The code must lie within 0 to
    // 999.
    return APIError{static_cast<int>(cursor["code"].integer(0, 999)), cursor["description"].string()};
}

Instant readInstant(const JsonCursor& cursor)
{
    using namespace std::chrono;
    const std::string text = cursor.string();
    // Exactly "YYYY-MM-DDTHH:MM:SSZ": no sign, no spaces, every field at its full width.
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:ddZ";
    // The shape check compares every character, so a short or padded string never reaches the
    // digit parsing below.
    const bool shaped = text.size() == shape.size() && std::ranges::equal(text, shape, [](char c, char wanted) {
                            return wanted == 'd' ? c >= '0' && c <= '9' : c == wanted;
                        });
    const auto number = [&](std::size_t from, std::size_t length) {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    // The fields are parsed only when the shape matched; otherwise they are 0, which the test
    // below then rejects.
    const int year = shaped ? number(0, 4) : 0;
    const year_month_day date{std::chrono::year(year), std::chrono::month(shaped ? number(5, 2) : 0),
                              std::chrono::day(shaped ? number(8, 2) : 0)};
    const int hour = shaped ? number(11, 2) : 0, minute = shaped ? number(14, 2) : 0,
              second = shaped ? number(17, 2) : 0;
    // Year 0 is refused, and date.ok() refuses month 0, day 0 and day 30 of month 2. A second of
    // 60 is refused as well.
    if (!shaped || year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        // For an absent field, string() has already recorded "missing; expected a string".
        if (cursor.present()) cursor.failExpected("a UTC time \"YYYY-MM-DDTHH:MM:SSZ\" from year 0001");
        return {};
    }
    // The sum is the time since the epoch in UTC; the Z in the text is the only zone accepted.
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

} // namespace zeruv
