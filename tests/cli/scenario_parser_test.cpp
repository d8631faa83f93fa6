/*
 * Tests parseScenario, which reads a scenario document's text into a typed scenario or into an
 * error. The error holds a JSON Pointer place and a message, plus a line and column for syntax
 * errors alone. validScenario supplies one document touching every publication source and several
 * kinds of step. The failure tests take it through changed, which alters a single field, so each
 * expected error has one known place. Beyond field conversion, the tests pin down the sorting of
 * publications by time, the chaining of step times, the viewer's stored-value changes, repeated
 * keys, printable quoting and syntax positions.
 */
#include <map>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/scenario/scenario_parser.h"
#include "host/domain/domain_json.h"

namespace zeruv::cli {
namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

// The publications are written out of time order (300, 120, 500, 50, 60, 70, 600, 700, 800), so
// the parser's sort shows; the failure cases below address them by this written index, not the
// sorted one.
json validScenario()
{
    return json::parse(R"({
      "config": {
        "shareFrom": 1, "openFrom": 8, "isCurrentUserProfile": false, "shareProfile": true,
        "shouldUpdateUser": false, "isMysteryFanGame": false, "isPresentingMatch": false,
        "isSwipeableStarlistTeaser": false, "hideGamepad": false, "gamepadState": "disabled",
        "rewindAvailable": true, "rewindPseudoEnabled": false, "zingAvailable": true, "passButtonAvailable": true
      },
      "switches": {"profile_detail.is_tagline_card_enabled": true},
      "host": {"statusBarHeight": 47, "translations": {"common.error": "Fehler"}, "locale": "de_DE",
               "timeZone": "Europe/Berlin", "clock": "2024-02-29T23:30:00Z",
               "previews": {"https://p.example/dreams.mp3": {"durationMs": 30000, "loadingMs": 150}},
               "viewer": {"interests": [{"id": "it_3", "name": "Sailing"}],
                          "series": {"title": "Lisbon", "episodes": [{"number": 1, "title": "Tram 28"}]},
                          "showExperiences": true}},
      "sections": {"instagram": {"initiallyLoaded": true}},
      "publications": [
        {"at": 300, "source": "user", "value": null},
        {"at": 120, "thread": "background", "source": "user", "value": {
          "userID": "u1", "firstName": "Ada",
          "photo": {"id": "p1", "assets": [{"kind": "image", "url": "https://img.example/p1.jpg", "width": 640, "height": 800}]},
          "interests": [{"name": "Chess"}]
        }},
        {"at": 500, "thread": "background", "source": "section", "section": "instagram", "value": true},
        {"at": 50, "source": "info", "userID": "u1", "value": {
          "firstName": "Ada", "birthDate": "1990-12-10T00:00:00Z", "job": "Engineer", "distanceInMiles": 2.5,
          "badgeType": "verified", "badgeColor": "#1786FF"
        }},
        {"at": 60, "source": "bio", "userID": "u1", "error": {"code": 500, "description": "Server error"}},
        {"at": 70, "source": "bio", "userID": "u1", "value": "Counting machines"},
        {"at": 600, "source": "anthem", "userID": "u1", "value": {
          "name": "Dreams", "artists": ["Fleetwood Mac"], "previewURL": "https://p.example/dreams.mp3",
          "albumArt": "not a url"
        }},
        {"at": 700, "source": "anthem", "userID": "u1", "error": {"code": 404, "description": "Not Found"}},
        {"at": 800, "thread": "background", "source": "viewer", "value": {"interests": null, "showExperiences": false}}
      ],
      "timeline": [
        {"action": "wait", "ms": 100},
        {"action": "tapShare"},
        {"at": 250, "action": "shareLinkFails", "code": 403, "description": "User Is Hidden", "thread": "background"},
        {"action": "setSwitch", "key": "spotify.is_enabled", "value": true},
        {"action": "tapClose"},
        {"action": "trackProfileOpen", "userId": "u1", "blend": "nearby", "instagramName": "ada", "from": "recs"},
        {"action": "tapAnthemPlay"},
        {"action": "tapAnthemStop"}
      ]
    })");
}

TEST(ScenarioParser, ReadsAValidScenario)
{
    const auto scenario = parseScenario(validScenario().dump());
    // describe renders the error as readable text, so a failing parse reports its place and
    // message.
    ASSERT_TRUE(scenario.has_value()) << describe(scenario.error());

    // Integer config fields become enum values: shareFrom 1 reads as matches and openFrom 8 as
    // starlist.
    EXPECT_EQ(scenario->config.shareFrom, ProfileDetailShareFrom::matches);
    EXPECT_EQ(scenario->config.openFrom, ProfileDetailOpenFrom::starlist);
    EXPECT_EQ(scenario->config.gamepadState, GamepadState::disabled);
    EXPECT_TRUE(scenario->config.rewindAvailable);
    EXPECT_FALSE(scenario->config.hideGamepad);
    EXPECT_EQ(scenario->host.statusBarHeight, 47);
    EXPECT_EQ(scenario->host.translations.at("common.error"), "Fehler");
    EXPECT_EQ(scenario->host.locale, "de_DE");
    EXPECT_EQ(scenario->host.timeZone, "Europe/Berlin");
    // The clock text is a UTC instant on a leap day at 23:30, so clockStart equals that day's
    // midnight plus 23 h 30 min.
    EXPECT_EQ(scenario->host.clockStart, std::chrono::sys_days(std::chrono::year(2024) / 2 / 29) +
                                             std::chrono::hours(23) + std::chrono::minutes(30));
    ASSERT_EQ(scenario->host.previews.size(), 1u);
    const auto& preview = scenario->host.previews.at("https://p.example/dreams.mp3");
    EXPECT_EQ(preview.duration, Milliseconds(30000));
    EXPECT_EQ(preview.loading, Milliseconds(150));
    // buffering was not written, so the preview keeps the value a default AudioPreview has, while
    // durationMs and loadingMs become Milliseconds.
    EXPECT_EQ(preview.buffering, AudioPreview{}.buffering);
    // Sections map by type to their initiallyLoaded flag.
    EXPECT_EQ(scenario->sections, (std::map<ProfileSectionType, bool>{{ProfileSectionType::instagram, true}}));
    // The interests are stored in the form the application keeps them in.
    EXPECT_EQ(
        scenario->host.viewer,
        (ViewerChange{
            .interests =
                StoredChange<nlohmann::json>{json::parse(R"({"interests": [{"id": "it_3", "name": "Sailing"}]})")},
            .series =
                StoredChange<Series>{Series{.episodes = {Episode{.number = 1, .title = "Tram 28"}}, .title = "Lisbon"}},
            .showExperiences = StoredChange<bool>{true},
        }));
    // Switches read into a list of entries, each key kept as written.
    ASSERT_EQ(scenario->switches.size(), 1u);
    EXPECT_EQ(scenario->switches[0].key, "profile_detail.is_tagline_card_enabled");

    // Publications come sorted by time.
    ASSERT_EQ(scenario->publications.size(), 9u);
    // After sorting: info 50, failed bio 60, bio 70, user 120, null user 300, section 500, anthem
    // 600, failed anthem 700, viewer 800; so info is index 0 and the user index 3.
    const auto& info = std::get<InfoPublication>(scenario->publications[0].value);
    EXPECT_EQ(info.userID, "u1");
    // value has two layers: the outer one holds either a record slot or an Error when the source
    // failed, the inner one the record or none.
    ASSERT_TRUE(info.value.has_value() && info.value->has_value());
    EXPECT_EQ((*info.value)->firstName, "Ada");
    EXPECT_EQ((*info.value)->birthDate, std::chrono::sys_days(std::chrono::year(1990) / 12 / 10));
    EXPECT_EQ((*info.value)->job, "Engineer");
    // A field the record leaves out, here school, reads as nullopt rather than as an error.
    EXPECT_EQ((*info.value)->school, std::nullopt);
    EXPECT_EQ((*info.value)->distanceInMiles, 2.5);
    EXPECT_EQ((*info.value)->badgeType, UserBadgeType::verified);
    // The badge colour string becomes a Color equal to the same hex number read as RGB.
    EXPECT_EQ((*info.value)->badgeColor, Color::fromRgb(0x1786FF));
    const auto& failedBio = std::get<BioPublication>(scenario->publications[1].value);
    ASSERT_FALSE(failedBio.value.has_value());
    EXPECT_EQ(failedBio.value.error(), Error(APIError{500, "Server error"}));
    // value_or(std::nullopt) folds a failed result into nullopt, so one comparison checks both
    // layers.
    EXPECT_EQ(std::get<BioPublication>(scenario->publications[2].value).value.value_or(std::nullopt),
              "Counting machines");
    EXPECT_EQ(scenario->publications[3].at, Milliseconds(120));
    EXPECT_EQ(scenario->publications[3].thread, Delivery::background);
    // place keeps the pointer into the document as written: this record was written at index 1
    // though it sorts to index 3.
    EXPECT_EQ(scenario->publications[3].place, "/publications/1");
    const auto& user = std::get<UserPublication>(scenario->publications[3].value).user;
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->userID, "u1");
    EXPECT_EQ(user->firstName, "Ada");
    ASSERT_TRUE(user->photo.has_value());
    EXPECT_EQ(user->photo->assets.at(0).width, 640);
    EXPECT_EQ(user->interests.at(0).name, "Chess");
    // A null value is a successful publication of no user, not an error.
    EXPECT_FALSE(std::get<UserPublication>(scenario->publications[4].value).user.has_value());
    const auto& report = std::get<SectionPublication>(scenario->publications[5].value);
    EXPECT_EQ(report.section, ProfileSectionType::instagram);
    EXPECT_TRUE(report.loaded);
    const auto& anthem = std::get<AnthemPublication>(scenario->publications[6].value);
    EXPECT_EQ(anthem.userID, "u1");
    ASSERT_TRUE(anthem.value.has_value() && anthem.value->has_value());
    const auto& track = (*anthem.value)->track;
    EXPECT_EQ(track.name, "Dreams");
    EXPECT_EQ(track.artists, std::vector<std::string>{"Fleetwood Mac"});
    // previewURL is parsed as a URL, unlike albumArt below.
    EXPECT_EQ(track.previewURL, Url::parse("https://p.example/dreams.mp3"));
    // Passed on as written: whether it is a URL is the section's business.
    EXPECT_EQ(track.albumArt, "not a url");
    EXPECT_EQ(std::get<AnthemPublication>(scenario->publications[7].value).value.error(),
              Error(APIError{404, "Not Found"}));
    // Null removes a stored value; what the change leaves out stays as it is.
    const auto& viewer = std::get<ViewerPublication>(scenario->publications[8].value);
    EXPECT_EQ(viewer.change, (ViewerChange{.interests = StoredChange<nlohmann::json>{},
                                           .showExperiences = StoredChange<bool>{false}}));
    // written keeps the change as given, in written order and with its null, which is why it is an
    // ordered_json rather than the key-sorted json.
    EXPECT_EQ(viewer.written, (nlohmann::ordered_json{{"interests", nullptr}, {"showExperiences", false}}));

    // Steps without a time start where the one above ends; a wait lasts its duration.
    ASSERT_EQ(scenario->timeline.size(), 8u);
    EXPECT_EQ(scenario->timeline[0].at, Milliseconds(0));
    // Step 0, a wait at 0 lasting 100 ms, puts step 1 at 100; step 2 is pinned at 250, so steps 3
    // and 4, which have no time, also start at 250.
    EXPECT_EQ(scenario->timeline[1].at, Milliseconds(100));
    EXPECT_EQ(scenario->timeline[2].at, Milliseconds(250));
    EXPECT_EQ(scenario->timeline[4].at, Milliseconds(250));
    const auto& fails = std::get<action::ShareLinkFails>(scenario->timeline[2].action);
    EXPECT_EQ(fails.error, (APIError{403, "User Is Hidden"}));
    EXPECT_EQ(fails.thread, Delivery::background);
    // Timeline places use the written index; steps are not reordered, so it matches the position
    // in scenario->timeline.
    EXPECT_EQ(scenario->timeline[3].place, "/timeline/3");
    const auto& open = std::get<action::TrackProfileOpen>(scenario->timeline[5].action).property;
    EXPECT_EQ(open.userId, "u1");
    EXPECT_EQ(open.blend, RecommendationBlend::nearby);
    EXPECT_EQ(open.instagramName, "ada");
    EXPECT_EQ(open.from, "recs");
    // Optional fields the step leaves out stay empty.
    EXPECT_FALSE(open.teaser1Type.has_value());
    EXPECT_TRUE(std::holds_alternative<action::TapAnthemPlay>(scenario->timeline[6].action));
    EXPECT_TRUE(std::holds_alternative<action::TapAnthemStop>(scenario->timeline[7].action));
}

TEST(ScenarioParser, ReadsTheViewersStoredValuesAsTheHostKeepsThem)
{
    // Each case replaces only host.viewer in the valid document and compares the ViewerChange read
    // from it.
    struct Case {
        std::string name;
        json viewer;
        ViewerChange expected;
    };
    // An episode with only a number and no title, as in the last case's JSON.
    const Series oneEpisode{.episodes = {Episode{.number = 1}}};
    // The interests key keeps its list wrapped as {"interests": [...]}, also when empty, while
    // interestsRaw is stored exactly as written, list or object. Null on any key gives an empty
    // StoredChange, and a key left out leaves that member unset.
    const Case cases[] = {
        {"nothing", json::object(), ViewerChange{}},
        {"interests, as an interests object",
         json::parse(R"({"interests": [{"id": "it_3", "name": "Sailing"}, {"name": "Jazz"}]})"),
         ViewerChange{.interests = StoredChange<nlohmann::json>{json::parse(
                          R"({"interests": [{"id": "it_3", "name": "Sailing"}, {"name": "Jazz"}]})")}}},
        {"no interests picked", json::parse(R"({"interests": []})"),
         ViewerChange{.interests = StoredChange<nlohmann::json>{json::parse(R"({"interests": []})")}}},
        {"a raw list, as written", json::parse(R"({"interestsRaw": [{"name": "Sailing"}]})"),
         ViewerChange{.interests = StoredChange<nlohmann::json>{json::parse(R"([{"name": "Sailing"}])")}}},
        {"a raw object of another form, as written", json::parse(R"({"interestsRaw": {"interests": "Sailing"}})"),
         ViewerChange{.interests = StoredChange<nlohmann::json>{json::parse(R"({"interests": "Sailing"})")}}},
        {"removals", json::parse(R"({"interestsRaw": null, "series": null, "showExperiences": null})"),
         ViewerChange{.interests = StoredChange<nlohmann::json>{},
                      .series = StoredChange<Series>{},
                      .showExperiences = StoredChange<bool>{}}},
        {"a series without its flag", json::parse(R"({"series": {"episodes": [{"number": 1}]}})"),
         ViewerChange{.series = StoredChange<Series>{oneEpisode}}},
    };
    for (const Case& c : cases) {
        json document = validScenario();
        // Everything outside host.viewer stays valid, so a failure here can come only from the
        // viewer.
        document["host"]["viewer"] = c.viewer;

        const auto scenario = parseScenario(document.dump());

        // The case name leads each message, since the loop runs all cases in one test.
        ASSERT_TRUE(scenario.has_value()) << c.name << ": " << describe(scenario.error());
        EXPECT_EQ(scenario->host.viewer, c.expected) << c.name;
    }
}

// A valid scenario with one change: `value` put at `place`, or the field removed when absent.
std::string changed(const std::string& place, const std::optional<json>& value)
{
    json document = validScenario();
    // place is a JSON Pointer, so a slash inside a key is written ~1, as the preview case below
    // does with its URL key.
    const json::json_pointer pointer(place);
    if (value) {
        // Assigning through the pointer also creates a key that was not there, which is how the
        // misspelt and unknown fields get in.
        document[pointer] = *value;
    } else {
        // Removal erases the member named by the pointer's last token from its parent object;
        // every removal below names a member of an object.
        document[pointer.parent_pointer()].erase(pointer.back());
    }
    // Indented output spreads the document over many lines; the errors still carry no line and
    // column because none of these cases is a syntax error.
    return document.dump(2);
}

TEST(ScenarioParser, NamesThePlaceAndWhatWasExpected)
{
    // text is the whole document, place the pointer the error must name exactly, and message a
    // part of its text.
    struct Case {
        std::string name;
        std::string text;
        std::string place;
        std::string message;
    };
    // Worked places: a record with both value and error is blamed at its value, a misspelt key or
    // unknown switch at the new key itself, and a non-object document at the empty pointer, the
    // root. Step 3 at 200 fails because step 2 is pinned at 250, and shareFrom 9 is one past the
    // range 0 to 8. Publications go by written index: 3 is the info record, 5 the bio, 6 the
    // anthem and 8 the viewer change.
    const Case cases[] = {
        {"wrong type", changed("/config/shareProfile", "yes"), "/config/shareProfile",
         "expected a boolean, found \"yes\""},
        {"missing field", changed("/config/hideGamepad", std::nullopt), "/config/hideGamepad",
         "missing; expected a boolean"},
        {"unknown action", changed("/timeline/3/action", "tapShar"), "/timeline/3/action",
         "unknown action \"tapShar\""},
        {"missing action", changed("/timeline/1/action", std::nullopt), "/timeline/1/action", "missing"},
        {"field the action does not take", changed("/timeline/4/ms", 5), "/timeline/4/ms",
         "unknown field for action \"tapClose\""},
        {"misspelt field", changed("/config/hideGamepadd", true), "/config/hideGamepadd", "unknown field"},
        {"time before the steps above", changed("/timeline/3/at", 200), "/timeline/3/at",
         "expected a time not before 250 ms"},
        {"negative time", changed("/publications/0/at", -1), "/publications/0/at", "expected an integer from 0"},
        {"retired opening place", changed("/config/openFrom", 7), "/config/openFrom", "found 7"},
        {"share origin out of range", changed("/config/shareFrom", 9), "/config/shareFrom",
         "expected an integer from 0 to 8, found 9"},
        {"unknown thread", changed("/timeline/2/thread", "worker"), "/timeline/2/thread",
         "one of \"main\", \"background\""},
        {"unknown switch", changed("/switches/profile_detail.is_taglin", true), "/switches/profile_detail.is_taglin",
         "unknown switch"},
        {"profile that is not an object", changed("/publications/1/value", 3), "/publications/1/value",
         "expected an object, found 3"},
        {"publication without a value", changed("/publications/0/value", std::nullopt), "/publications/0/value",
         "missing; expected a profile"},
        {"URL that is not absolute", changed("/publications/1/value/photo/assets/0/url", "p1.jpg"),
         "/publications/1/value/photo/assets/0/url", "expected an absolute URL"},
        {"unknown section", changed("/sections/bios", json::object()), "/sections/bios", "unknown section"},
        {"section report without its section", changed("/publications/2/section", std::nullopt),
         "/publications/2/section", "missing; expected one of \"info\", \"bio\""},
        {"stand-in for the module's own section", changed("/sections/bio", json{{"initiallyLoaded", true}}),
         "/sections/bio", "the module makes this section itself"},
        {"report of the module's own section", changed("/publications/2/section", "info"), "/publications/2/section",
         "the module makes this section itself"},
        {"stand-in for the anthem", changed("/sections/anthem", json{{"initiallyLoaded", true}}), "/sections/anthem",
         "the module makes this section itself"},
        {"stand-in for the interests", changed("/sections/interests", json{{"initiallyLoaded", true}}),
         "/sections/interests", "the module makes this section itself"},
        {"report of the experiences section", changed("/publications/2/section", "experiences"),
         "/publications/2/section", "the module makes this section itself"},
        {"viewer's interests twice", changed("/host/viewer/interestsRaw", "Sailing"), "/host/viewer/interestsRaw",
         "either \"interests\" or \"interestsRaw\""},
        {"viewer's interest without a name", changed("/host/viewer/interests/0/name", std::nullopt),
         "/host/viewer/interests/0/name", "missing; expected a string"},
        {"viewer's interests that are no list", changed("/host/viewer/interests", "Sailing"), "/host/viewer/interests",
         "expected an array"},
        {"viewer's episode without a number", changed("/host/viewer/series/episodes/0/number", std::nullopt),
         "/host/viewer/series/episodes/0/number", "missing; expected an integer"},
        {"viewer's flag that is no boolean", changed("/host/viewer/showExperiences", "yes"),
         "/host/viewer/showExperiences", "expected a boolean"},
        {"unknown stored value of the viewer", changed("/host/viewer/bio", "Sailing"), "/host/viewer/bio",
         "unknown field"},
        {"viewer change of nothing", changed("/publications/8/value", json::object()), "/publications/8/value",
         "expected at least one of \"interests\", \"interestsRaw\", \"series\", \"showExperiences\""},
        {"viewer change that is no object", changed("/publications/8/value", nullptr), "/publications/8/value",
         "expected an object, found null"},
        {"viewer change with a profile's field", changed("/publications/8/value/userID", "u1"),
         "/publications/8/value/userID", "unknown field"},
        {"viewer change that fails", changed("/publications/8/error", json{{"code", 500}, {"description", "x"}}),
         "/publications/8/error", "unknown field"},
        {"anthem preview that is not absolute", changed("/publications/6/value/previewURL", "dreams.mp3"),
         "/publications/6/value/previewURL", "expected an absolute URL"},
        {"anthem artists that are no list", changed("/publications/6/value/artists", "Fleetwood Mac"),
         "/publications/6/value/artists", "expected an array"},
        {"preview under no URL", changed("/host/previews/dreams", json::object()), "/host/previews/dreams",
         "expected an absolute URL as the key"},
        {"preview without length", changed("/host/previews/https:~1~1p.example~1dreams.mp3/durationMs", 0),
         "/host/previews/https:~1~1p.example~1dreams.mp3/durationMs", "expected an integer from 1"},
        {"record with an error too", changed("/publications/3/error", json{{"code", 500}, {"description", "x"}}),
         "/publications/3/value", "either \"value\" or \"error\""},
        {"bio without a value", changed("/publications/5/value", std::nullopt), "/publications/5/value",
         "missing; expected a value, null for none"},
        {"bio that is no text", changed("/publications/5/value", 7), "/publications/5/value", "expected a string"},
        {"info record with an unknown badge", changed("/publications/3/value/badgeType", "gold"),
         "/publications/3/value/badgeType", "expected one of \"verified\", \"staff\""},
        {"birth date without a time", changed("/publications/3/value/birthDate", "1990-12-10"),
         "/publications/3/value/birthDate", "expected a UTC time"},
        {"unknown time zone", changed("/host/timeZone", "Europe/Atlantis"), "/host/timeZone", "unknown time zone"},
        {"unknown locale", changed("/host/locale", "qq_ZZ"), "/host/locale", "unknown locale"},
        {"impossible clock", changed("/host/clock", "2023-02-29T00:00:00Z"), "/host/clock", "expected a UTC time"},
        {"clock with a leading space", changed("/host/clock", " 2025-01-01T00:00:00Z"), "/host/clock",
         "expected a UTC time"},
        {"clock with a signed year", changed("/host/clock", "+025-01-01T00:00:00Z"), "/host/clock",
         "expected a UTC time"},
        {"clock with a one-digit month", changed("/host/clock", "2025-1-01T00:00:00Z"), "/host/clock",
         "expected a UTC time"},
        {"clock in the year 0", changed("/host/clock", "0000-01-01T00:00:00Z"), "/host/clock", "from year 0001"},
        {"clock with a newline", changed("/host/clock", "2025-01-01T00:00:00Z\n"), "/host/clock",
         "found \"2025-01-01T00:00:00Z\\n\""},
        {"unknown action button", changed("/timeline/4", json{{"action", "tapActionButton"}, {"button", "superlike"}}),
         "/timeline/4/button", "expected one of \"rewind\", \"pass\", \"zing\", \"like\", \"boost\""},
        {"open without the user", changed("/timeline/5/userId", std::nullopt), "/timeline/5/userId",
         "missing; expected a string"},
        {"step that is not an object", changed("/timeline/0", "wait"), "/timeline/0", "expected an object"},
        {"timeline missing", changed("/timeline", std::nullopt), "/timeline", "missing; expected an array"},
        {"document that is not an object", "[1, 2]", "", "expected an object"},
    };
    // Each case must fail; ASSERT stops at the first one that parses, since error() may not be
    // read from a scenario that parsed.
    for (const Case& c : cases) {
        const auto scenario = parseScenario(c.text);
        ASSERT_FALSE(scenario.has_value()) << c.name;
        // The place must match exactly, while the message need only contain the expected words.
        EXPECT_EQ(scenario.error().place, c.place) << c.name;
        EXPECT_THAT(scenario.error().message, HasSubstr(c.message)) << c.name;
        // Only syntax errors carry a position; these documents are well-formed JSON that fails on
        // meaning.
        EXPECT_FALSE(scenario.error().position.has_value()) << c.name;
    }
}

// Covers the four-digit year range the clock accepts, from year 1 (year 0 is refused in the cases
// above) to the last second of year 9999, where 86399 s is 23:59:59.
TEST(ScenarioParser, ReadsTimesOfAnyYearTheCalendarKnows)
{
    using namespace std::chrono;
    for (const auto& [text, instant] :
         {std::pair{"0001-01-01T00:00:00Z", Instant(sys_days(year(1) / 1 / 1))},
          std::pair{"1600-05-10T12:30:00Z", Instant(sys_days(year(1600) / 5 / 10) + 12h + 30min)},
          std::pair{"2300-01-01T00:00:01Z", Instant(sys_days(year(2300) / 1 / 1) + 1s)},
          std::pair{"9999-12-31T23:59:59Z", Instant(sys_days(year(9999) / 12 / 31) + 86399s)}}) {
        auto scenario = validScenario();
        // Only the clock changes, so any failure comes from reading it.
        scenario["host"]["clock"] = text;
        const auto read = parseScenario(scenario.dump());
        ASSERT_TRUE(read.has_value()) << text << ": " << describe(read.error());
        EXPECT_EQ(read->host.clockStart, instant) << text;
    }
}

TEST(ScenarioParser, RefusesAKeyRepeatedInOneObject)
{
    struct Case {
        std::string name;
        std::string text;
        std::string place;
    };
    // Repetition is found while reading the text, before any field is checked, so even the unknown
    // key a is refused for its repeat. The place counts array indices: /a/1/1/k is the second
    // element of a, then its second element, then k. A slash in the key prints as ~1.
    const Case cases[] = {
        {"at the top", R"({"timeline": [], "timeline": []})", "/timeline"},
        {"in a step", R"({"timeline": [{"action": "wait", "ms": 1}, {"action": "wait", "ms": 1, "ms": 2}]})",
         "/timeline/1/ms"},
        {"after nested arrays", R"({"a": [[1], [2, {"k": 1, "k": 1}]]})", "/a/1/1/k"},
        {"with a slash in it", R"({"x/y": 1, "x/y": 2})", "/x~1y"},
    };
    for (const Case& c : cases) {
        const auto scenario = parseScenario(c.text);
        ASSERT_FALSE(scenario.has_value()) << c.name;
        EXPECT_EQ(scenario.error().place, c.place) << c.name;
        EXPECT_THAT(scenario.error().message, HasSubstr("repeated key")) << c.name;
    }
    // The valid document repeats keys such as at and value across many objects, which must still
    // parse.
    auto twice = validScenario();
    EXPECT_TRUE(parseScenario(twice.dump()).has_value()) << "the same key in two objects is no repetition";
}

TEST(ScenarioParser, QuotesPlacesAndValuesPrintably)
{
    auto misspelt = validScenario();
    misspelt["config"]["hide\nGamepad\x1b[31m"] = true;
    const auto unknown = parseScenario(misspelt.dump());
    ASSERT_FALSE(unknown.has_value());
    // placeOf gives the error's place in its printable form.
    EXPECT_EQ(placeOf(unknown.error()), "/config/hide\\nGamepad\\u001B[31m");

    auto lengthy = validScenario();
    // The excerpt's limit falls inside the first "é".
    lengthy["config"]["shareProfile"] = std::string(38, 'a') + "\u00e9\u00e9\u00e9";
    const auto wrong = parseScenario(lengthy.dump());
    ASSERT_FALSE(wrong.has_value());
    // Each é takes two bytes in UTF-8; the excerpt keeps only the 38 letters before the cut é and
    // marks the cut with three dots.
    EXPECT_THAT(wrong.error().message, HasSubstr("\"" + std::string(38, 'a') + "..."));
}

TEST(ScenarioParser, GivesLineAndColumnOfSyntaxErrors)
{
    struct Case {
        std::string name;
        std::string text;
        TextPosition position;
        // message defaults to the wording most cases share.
        std::string message = "syntax error";
    };
    const Case cases[] = {
        {"stray comma", "{\n  \"config\": {,}\n}", {2, 14}},
        {"unclosed object", "{\n  \"timeline\": []\n", {3, 1}},
        {"bare word", "{\"timeline\": [tapClose]}", {1, 16}},
        {"empty file", "", {1, 1}},
        // Readers copy values recursively; a deeper one would run the stack out.
        {"nesting too deep",
         "{\"timeline\": [{\"action\": \"wait\", \"ms\": 1, \"x\": " + std::string(200, '[') + std::string(200, ']') +
             "}]}",
         {1, 145},
         "nested deeper than 100 levels"},
        {"number beyond a double",
         "{\n\"timeline\": [{\"action\": \"wait\", \"ms\": 1e400}]}",
         {2, 43},
         "number overflow parsing '1e400'"},
    };
    for (const Case& c : cases) {
        const auto scenario = parseScenario(c.text);
        ASSERT_FALSE(scenario.has_value()) << c.name;
        // Syntax errors, unlike those in the tests above, carry a position.
        EXPECT_EQ(scenario.error().position, c.position) << c.name;
        EXPECT_THAT(scenario.error().message, HasSubstr(c.message)) << c.name;
        // describe must print the position as text too, in the form line N, column M.
        EXPECT_THAT(describe(scenario.error()), HasSubstr("line " + std::to_string(c.position.line) + ", column " +
                                                          std::to_string(c.position.column)))
            << c.name;
    }
}

} // namespace
} // namespace zeruv::cli
