/*
 * Reads a scenario document into a Scenario, or returns the first problem found in it. The text is
 * parsed as JSON, and one shared error collector is passed down through a tree of small readers,
 * one for each part of the document. A reader reports a problem on its cursor and goes on, so a
 * single pass reaches every part. parseScenario reads the parts in a fixed order and returns only
 * the first recorded error. Publications are sorted by time. Timeline steps get absolute start
 * times from the steps before them.
 */
#include "cli/scenario/scenario_parser.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/ucal.h>

#include "host/domain/domain_json.h"
#include "model_json/json_cursor.h"
#include "model_json/json_document.h"
#include "model_json/model_reader.h"
#include "model_json/quoted_list.h"
#include "model_json/switch_reader.h"

namespace zeruv::cli {

namespace {

// No virtual time read here may go past one day: 24 × 60 × 60 × 1000 = 86,400,000 ms.
constexpr std::int64_t maxMilliseconds = 24LL * 60 * 60 * 1000;

// In the order of the enumeration, so a position is a case.
const std::vector<std::string_view>& sectionTypeNames()
{
    // Built once. It runs every enumerator from 0 up to `interests`, so the position of a name in
    // this list is its enumerator value, which readSectionType and readSections cast back. This
    // only holds while the enumeration is contiguous from 0 and ends at `interests`.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (int raw = 0; raw <= std::to_underlying(ProfileSectionType::interests); ++raw) {
            all.push_back(toString(static_cast<ProfileSectionType>(raw)));
        }
        return all;
    }();
    return names;
}

Milliseconds readTime(const JsonCursor& cursor)
{
    return Milliseconds(cursor.integer(0, maxMilliseconds));
}

Delivery readDelivery(const JsonCursor& cursor)
{
    // A missing "thread" means the main thread; "background" is the only other value accepted.
    return cursor
        .ifPresent([](const JsonCursor& thread) {
            return thread.oneOf({"main", "background"}) == 0 ? Delivery::main : Delivery::background;
        })
        .value_or(Delivery::main);
}

// A locale whose language ICU has data for.
std::string readLocale(const JsonCursor& cursor)
{
    const std::string name = cursor.string();
    const icu::Locale locale(name.c_str());
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    // Only the language is compared with ICU's available locales. "en_ZZ" is therefore accepted
    // because "en" is known, while a bogus name or an unknown language fails.
    const bool known = !locale.isBogus() && std::any_of(available, available + count, [&](const icu::Locale& other) {
        return std::string_view(other.getLanguage()) == locale.getLanguage();
    });
    // The name is returned even after a failure, so reading goes on and the run stops on the
    // recorded error.
    if (!known && cursor.present()) cursor.fail("unknown locale \"" + name + "\"; expected one like \"en_US\"");
    return name;
}

std::string readTimeZone(const JsonCursor& cursor)
{
    const std::string name = cursor.string();
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    icu::UnicodeString id;
    // ICU gives back its unknown zone for an ID it does not recognise, not null. Comparing the ID
    // with UCAL_UNKNOWN_ZONE_ID is how a misspelt zone is told apart.
    if (zone->getID(id) == UNICODE_STRING_SIMPLE(UCAL_UNKNOWN_ZONE_ID) && cursor.present()) {
        cursor.fail("unknown time zone \"" + name + "\"; expected one like \"Europe/Berlin\"");
    }
    return name;
}

// Each URL's durations; a preview lasts at least a millisecond.
AudioPreviews readAudioPreviews(const JsonCursor& cursor)
{
    AudioPreviews previews;
    for (const auto& [url, preview] : cursor.members()) {
        // The URL check records a problem but does not skip the entry, so its durations are still
        // checked and stored.
        if (!Url::parse(url)) preview.fail("expected an absolute URL as the key, found \"" + url + "\"");
        preview.object({"durationMs", "loadingMs", "bufferingMs"});
        const AudioPreview defaults;
        // A field left out keeps the struct default: 30000, 200 or 100 ms. Duration must be 1 ms
        // or more, while loading and buffering may be 0.
        previews[url] = AudioPreview{
            .duration = preview["durationMs"]
                            .ifPresent([](const JsonCursor& c) { return Milliseconds(c.integer(1, maxMilliseconds)); })
                            .value_or(defaults.duration),
            .loading = preview["loadingMs"].ifPresent(readTime).value_or(defaults.loading),
            .buffering = preview["bufferingMs"].ifPresent(readTime).value_or(defaults.buffering),
        };
    }
    return previews;
}

// A stored value's change read by `read`; null removes the value.
template <class Value, class Read>
std::optional<StoredChange<Value>> readStoredChange(const JsonCursor& cursor, Read read)
{
    // This keeps "absent" apart from "null". Absent gives nullopt, which leaves the stored value
    // as it is. Null gives a StoredChange holding nullopt, which removes it.
    if (!cursor.present()) return std::nullopt;
    return StoredChange<Value>{cursor.ifPresent(read)};
}

nlohmann::json readStoredInterests(const JsonCursor& cursor)
{
    // The structured form is read as interests and stored as the JSON of an `Interests` object, so
    // both forms end up as JSON under the same key.
    return Interests{.interests = readInterests(cursor)};
}

nlohmann::json readRawValue(const JsonCursor& cursor)
{
    return nlohmann::json(cursor.anyValue());
}

ViewerChange readViewerChange(const JsonCursor& cursor)
{
    cursor.object({"interests", "interestsRaw", "series", "showExperiences"});
    const JsonCursor interests = cursor["interests"];
    const JsonCursor raw = cursor["interestsRaw"];
    // When both are written, the problem is recorded and `interestsRaw` is the one read.
    if (interests.present() && raw.present()) raw.fail("expected either \"interests\" or \"interestsRaw\", not both");
    return ViewerChange{
        .interests = raw.present() ? readStoredChange<nlohmann::json>(raw, readRawValue)
                                   : readStoredChange<nlohmann::json>(interests, readStoredInterests),
        .series = readStoredChange<Series>(cursor["series"], readSeries),
        .showExperiences = readStoredChange<bool>(cursor["showExperiences"], &JsonCursor::boolean),
    };
}

HostSettings readHost(const JsonCursor& cursor)
{
    HostSettings host;
    // A scenario with no "host" gets every default of HostSettings.
    if (!cursor.present()) return host;
    cursor.object({"statusBarHeight", "currentUserID", "suppressWhisper", "whisperNote", "translations", "locale",
                   "timeZone", "clock", "previews", "viewer"});
    host.statusBarHeight = cursor["statusBarHeight"].ifPresent(&JsonCursor::number).value_or(host.statusBarHeight);
    host.currentUserID = cursor["currentUserID"].ifPresent(&JsonCursor::string).value_or(host.currentUserID);
    // These two flags fall back to false directly, which is the same as their field defaults.
    host.suppressWhisper = cursor["suppressWhisper"].ifPresent(&JsonCursor::boolean).value_or(false);
    host.whisperNote = cursor["whisperNote"].ifPresent(&JsonCursor::boolean).value_or(false);
    if (cursor["translations"].present()) {
        // Each translation must be a string. A repeated key keeps the last value read.
        for (const auto& [key, text] : cursor["translations"].members()) host.translations[key] = text.string();
    }
    host.locale = cursor["locale"].ifPresent(readLocale).value_or(host.locale);
    host.timeZone = cursor["timeZone"].ifPresent(readTimeZone).value_or(host.timeZone);
    host.clockStart = cursor["clock"].ifPresent(readInstant).value_or(host.clockStart);
    // Absent "previews" or "viewer" means no playable previews and no stored viewer data before
    // the screen opens.
    host.previews = cursor["previews"].ifPresent(readAudioPreviews).value_or(AudioPreviews{});
    host.viewer = cursor["viewer"].ifPresent(readViewerChange).value_or(ViewerChange{});
    return host;
}

ProfileSectionType readSectionType(const JsonCursor& cursor)
{
    // The index of the matched name is the enumerator, as sectionTypeNames guarantees.
    return static_cast<ProfileSectionType>(cursor.oneOf(sectionTypeNames()));
}

std::map<ProfileSectionType, bool> readSections(const JsonCursor& cursor)
{
    std::map<ProfileSectionType, bool> sections;
    if (!cursor.present()) return sections;
    // Each member name must be a section type that the runner stands in for. Any other name is
    // reported and left out, so the section is not offered.
    for (const auto& [name, setting] : cursor.members()) {
        const auto& names = sectionTypeNames();
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end()) {
            setting.fail("unknown section; expected one of " + quotedList(names));
            continue;
        }
        // The position of the name in the list converts back to the enumerator.
        if (!isStoodIn(static_cast<ProfileSectionType>(found - names.begin()))) {
            setting.fail("the module makes this section itself; publish its data instead");
            continue;
        }
        setting.object({"initiallyLoaded"});
        sections[static_cast<ProfileSectionType>(found - names.begin())] = setting["initiallyLoaded"].boolean();
    }
    return sections;
}

UserPublication readUserPublication(const JsonCursor& value)
{
    // A user publication must carry "value". Null is allowed and publishes "no profile known".
    if (!value.present()) value.fail("missing; expected a profile, or null for none");
    return UserPublication{value.ifPresent(readUser)};
}

SectionPublication readSectionPublication(const JsonCursor& cursor)
{
    const auto section = readSectionType(cursor["section"]);
    if (cursor["section"].present() && !isStoodIn(section)) {
        cursor["section"].fail("the module makes this section itself; publish its data instead");
    }
    return SectionPublication{section, cursor["value"].boolean()};
}

ViewerPublication readViewerPublication(const JsonCursor& value)
{
    ViewerPublication publication{readViewerChange(value), value.anyObject()};
    // A value that is no object has been reported as such already: only the first problem counts.
    if (publication.written.empty()) {
        value.fail("expected at least one of \"interests\", \"interestsRaw\", \"series\", \"showExperiences\"");
    }
    return publication;
}

// A record read by `read`, none (null), or with "error" instead of "value", a backend failure.
template <class Record, class Read>
Result<std::optional<Record>> readRecordResult(const JsonCursor& cursor, Read read)
{
    // A failure is written as an "error" object with "code" and "description" in place of "value".
    // "error" wins, and writing both is reported on "value". A null "value" reads as a successful
    // "none".
    const JsonCursor value = cursor["value"];
    const JsonCursor error = cursor["error"];
    if (error.present()) {
        if (value.present()) value.fail("expected either \"value\" or \"error\", not both");
        error.object({"code", "description"});
        return std::unexpected(Error(readAPIError(error)));
    }
    if (!value.present()) value.fail("missing; expected a value, null for none, or an \"error\" instead");
    return value.ifPresent(read);
}

Publication readPublication(const JsonCursor& cursor)
{
    // Its place is set first, so even a publication that is not an object can point at itself in
    // the trace. The variant defaults to a user publication until its source is known.
    Publication publication{.value = UserPublication{}, .place = cursor.place()};
    // A non-object element has already been reported by object(). It is returned empty so the list
    // keeps its positions.
    if (!cursor.object()) return publication;
    enum Source { user, section, info, bio, anthem, viewer, shareUser, shareViewer };
    const auto source = static_cast<Source>(
        cursor["source"].oneOf({"user", "section", "info", "bio", "anthem", "viewer", "shareUser", "shareViewer"}));
    // This first pass fixes the fields each source may carry before anything is read, so an
    // unknown field is reported against the right set. Only the four per-user sources take
    // "userID" and "error".
    switch (source) {
    case user:
    case viewer:
    case shareViewer:
        cursor.object({"at", "thread", "source", "value"});
        break;
    case section:
        cursor.object({"at", "thread", "source", "section", "value"});
        break;
    case info:
    case bio:
    case anthem:
    case shareUser:
        cursor.object({"at", "thread", "source", "userID", "value", "error"});
        break;
    }
    // A missing "at" is reported by the time reader, unlike timeline steps, which default to where
    // the steps above end.
    publication.at = readTime(cursor["at"]);
    publication.thread = readDelivery(cursor["thread"]);
    switch (source) {
    case user:
        publication.value = readUserPublication(cursor["value"]);
        break;
    case section:
        publication.value = readSectionPublication(cursor);
        break;
    case info:
        publication.value =
            InfoPublication{cursor["userID"].string(), readRecordResult<ProfileDetailUserInfo>(cursor, readUserInfo)};
        break;
    case bio:
        publication.value =
            BioPublication{cursor["userID"].string(), readRecordResult<std::string>(cursor, &JsonCursor::string)};
        break;
    case anthem:
        publication.value =
            AnthemPublication{cursor["userID"].string(), readRecordResult<ProfileDetailAnthem>(cursor, readAnthem)};
        break;
    case viewer:
        publication.value = readViewerPublication(cursor["value"]);
        break;
    case shareUser: {
        // The userID is read once and captured, so the share record is built with the same ID that
        // the publication names.
        const auto userID = cursor["userID"].string();
        publication.value =
            ShareUserPublication{userID, readRecordResult<ProfileShareUser>(cursor, [&userID](const JsonCursor& value) {
                                     return readShareUser(value, userID);
                                 })};
        break;
    }
    case shareViewer:
        publication.value = ShareViewerPublication{readShareCurrentUser(cursor["value"])};
        break;
    }
    return publication;
}

std::vector<Publication> readPublications(const JsonCursor& cursor)
{
    std::vector<Publication> publications;
    if (!cursor.present()) return publications;
    for (const auto& element : cursor.elements()) publications.push_back(readPublication(element));
    // The sort is stable, so publications with equal times keep their file order. For example,
    // times 100, 50, 100 become 50, then the first 100, then the second.
    std::stable_sort(publications.begin(), publications.end(),
                     [](const Publication& a, const Publication& b) { return a.at < b.at; });
    return publications;
}

std::optional<std::string> readOptionalText(const JsonCursor& cursor)
{
    return cursor.ifPresent(&JsonCursor::string);
}

int readCount(const JsonCursor& cursor)
{
    // An absent count is 0; a written one must lie between 0 and 1,000,000.
    return static_cast<int>(cursor.ifPresent([](const JsonCursor& c) { return c.integer(0, 1'000'000); }).value_or(0));
}

Analytics::ProfileOpenForUserProperty readOpenProperty(const JsonCursor& cursor)
{
    // Only "userId" is required. Other fields fall back to hidden location, zero counts, an empty
    // Instagram name, no zing, no teaser or source, and the standard blend. Enum fields take the
    // position of the matched name as their enumerator.
    return Analytics::ProfileOpenForUserProperty{
        .userId = cursor["userId"].string(),
        .locationInfoType = cursor["locationInfoType"]
                                .ifPresent([](const JsonCursor& c) {
                                    return static_cast<LocationInfoType>(c.oneOf({"hidden", "distance", "city"}));
                                })
                                .value_or(LocationInfoType::hidden),
        .instagramPhotoTotal = readCount(cursor["instagramPhotoTotal"]),
        .photoCount = readCount(cursor["photoCount"]),
        .loopCount = readCount(cursor["loopCount"]),
        .mediaCount = readCount(cursor["mediaCount"]),
        .instagramName = readOptionalText(cursor["instagramName"]).value_or(""),
        .didZingCurrentUser = cursor["didZingCurrentUser"].ifPresent(&JsonCursor::boolean).value_or(false),
        .teaser1Type = readOptionalText(cursor["teaser1Type"]),
        .teaser1Value = readOptionalText(cursor["teaser1Value"]),
        .blend = cursor["blend"]
                     .ifPresent([](const JsonCursor& c) {
                         return static_cast<RecommendationBlend>(c.oneOf({"standard", "recentlyActive", "nearby"}));
                     })
                     .value_or(RecommendationBlend::standard),
        .from = readOptionalText(cursor["from"]),
    };
}

// One kind of timeline step: its name, the fields it takes besides "at" and "action", and how
// it reads them.
struct ActionKind {
    // The name under which a scenario writes this action in "action".
    std::string_view name;
    // The step's allowed extra fields; checkStepFields rejects any others.
    std::vector<std::string_view> fields;
    // Builds the action from the whole step object, reading only the fields listed here.
    std::function<Action(const JsonCursor&)> read;
};

const std::vector<ActionKind>& actionKinds()
{
    // The table is built once. Each name must be unique, because findActionKind takes the first
    // match. Lists read by position, such as "button" and "exitMethod", turn the matched index
    // into the enumerator; "button" follows ActionButton's order rewind, pass, zing, like, boost.
    static const std::vector<ActionKind> kinds = {
        {"wait", {"ms"}, [](const JsonCursor& c) -> Action { return action::Wait{readTime(c["ms"])}; }},
        {"tapClose", {}, [](const JsonCursor&) -> Action { return action::TapClose{}; }},
        {"tapShare", {}, [](const JsonCursor&) -> Action { return action::TapShare{}; }},
        {"tapReport", {}, [](const JsonCursor&) -> Action { return action::TapReport{}; }},
        {"tapActionButton",
         {"button"},
         [](const JsonCursor& c) -> Action {
             return action::TapActionButton{
                 static_cast<ActionButton>(c["button"].oneOf({"rewind", "pass", "zing", "like", "boost"}))};
         }},
        {"viewPhoto",
         {"index"},
         [](const JsonCursor& c) -> Action {
             return action::ViewPhoto{static_cast<int>(c["index"].integer(0, 1000))};
         }},
        {"tapInstagramPhoto",
         {"index"},
         [](const JsonCursor& c) -> Action {
             return action::TapInstagramPhoto{static_cast<int>(c["index"].integer(0, 1000))};
         }},
        {"dismissPhotoViewer", {}, [](const JsonCursor&) -> Action { return action::DismissPhotoViewer{}; }},
        {"shareLinkSucceeds",
         {"link", "thread"},
         [](const JsonCursor& c) -> Action {
             return action::ShareLinkSucceeds{c["link"].ifPresent(&JsonCursor::string), readDelivery(c["thread"])};
         }},
        {"shareLinkFails",
         {"code", "description", "thread"},
         [](const JsonCursor& c) -> Action {
             // The error's "code" and "description" are read straight from the step, not from a
             // nested object, which is why they are listed as the step's own fields.
             return action::ShareLinkFails{readAPIError(c), readDelivery(c["thread"])};
         }},
        {"shareTo",
         {"target", "taken"},
         [](const JsonCursor& c) -> Action {
             return action::ShareTo{c["target"].string(), c["taken"].ifPresent(&JsonCursor::boolean).value_or(true)};
         }},
        {"cancelSharing", {}, [](const JsonCursor&) -> Action { return action::CancelSharing{}; }},
        {"cancelReport", {}, [](const JsonCursor&) -> Action { return action::CancelReport{}; }},
        {"completeReport", {}, [](const JsonCursor&) -> Action { return action::CompleteReport{}; }},
        {"failReport",
         {"code", "description"},
         [](const JsonCursor& c) -> Action { return action::FailReport{readAPIError(c)}; }},
        {"setSwitch",
         {"key", "value", "thread"},
         [](const JsonCursor& c) -> Action {
             // readSwitchKey checks the key as a switch key, which is how a misspelt switch gets
             // reported.
             return action::SetSwitch{readSwitchKey(c["key"]), c["value"].boolean(), readDelivery(c["thread"])};
         }},
        {"trackProfileOpen",
         {"userId", "locationInfoType", "instagramPhotoTotal", "photoCount", "loopCount", "mediaCount", "instagramName",
          "didZingCurrentUser", "teaser1Type", "teaser1Value", "blend", "from"},
         [](const JsonCursor& c) -> Action { return action::TrackProfileOpen{readOpenProperty(c)}; }},
        {"trackProfileClose",
         {"userId", "exitMethod", "didZingCurrentUser"},
         [](const JsonCursor& c) -> Action {
             return action::TrackProfileClose{c["userId"].string(),
                                              static_cast<ProfilePreviewExitMethod>(c["exitMethod"].oneOf(
                                                  {"closeButton", "swipeDown", "pass", "like", "zing"})),
                                              c["didZingCurrentUser"].ifPresent(&JsonCursor::boolean).value_or(false)};
         }},
        {"trackMyProfileView", {}, [](const JsonCursor&) -> Action { return action::TrackMyProfileView{}; }},
        {"tapAnthemPlay", {}, [](const JsonCursor&) -> Action { return action::TapAnthemPlay{}; }},
        {"tapAnthemStop", {}, [](const JsonCursor&) -> Action { return action::TapAnthemStop{}; }},
        {"end", {}, [](const JsonCursor&) -> Action { return action::End{}; }},
    };
    return kinds;
}

const ActionKind* findActionKind(const JsonCursor& cursor)
{
    const std::string name = cursor.string();
    const auto& kinds = actionKinds();
    const auto found =
        std::find_if(kinds.begin(), kinds.end(), [&](const ActionKind& kind) { return kind.name == name; });
    if (found != kinds.end()) return &*found;
    // A missing or null action gives no "unknown action" message here; the step is just skipped.
    // Only a written name that matches no kind lists the choices.
    if (cursor.present() && !cursor.isNull()) {
        std::vector<std::string_view> names;
        for (const auto& kind : kinds) names.push_back(kind.name);
        cursor.fail("unknown action \"" + name + "\"; expected one of " + quotedList(names));
    }
    return nullptr;
}

// Checks the step's fields against what its action takes.
void checkStepFields(const JsonCursor& cursor, const ActionKind& kind)
{
    for (const auto& [key, value] : cursor.members()) {
        // "at" and "action" are accepted on every step; anything else must be in the kind's field
        // list.
        const bool known = key == "at" || key == "action" ||
                           std::find(kind.fields.begin(), kind.fields.end(), key) != kind.fields.end();
        if (!known) value.fail("unknown field for action \"" + std::string(kind.name) + "\"");
    }
}

std::vector<TimelineStep> readTimeline(const JsonCursor& cursor)
{
    std::vector<TimelineStep> timeline;
    // The time where the steps read so far end. A step without "at" starts there.
    Milliseconds now{0};
    for (const auto& step : cursor.elements()) {
        if (!step.object()) continue;
        const ActionKind* kind = findActionKind(step["action"]);
        if (!kind) continue;
        checkStepFields(step, *kind);
        const auto at = step["at"].ifPresent(readTime).value_or(now);
        // A step may not start before the end of the steps above it. For example, "wait" 500 ms at
        // 0 moves `now` to 500, so a later step "at": 300 is reported.
        if (at < now) {
            step["at"].fail("expected a time not before " + std::to_string(now.count()) +
                            " ms, where the steps above end");
        }
        // Clamping to `now` keeps the timeline ordered even after a too-early step has been
        // reported, so the run's times never go backwards.
        const Milliseconds start = std::max(at, now);
        Action action = kind->read(step);
        now = start;
        // Only a wait moves the time forward beyond its own start. Every other action takes no
        // virtual time here.
        if (const auto* wait = std::get_if<action::Wait>(&action)) now += wait->duration;
        // The step keeps its pointer and its object as written, so the trace can show the source
        // of each step.
        timeline.push_back(TimelineStep{start, std::move(action), step.place(), step.anyObject()});
    }
    return timeline;
}

} // namespace

std::expected<Scenario, ReadError> parseScenario(std::string_view text)
{
    // A syntax error stops the run here and carries its line and column. It is never mixed with
    // the errors collected while reading.
    const auto document = parseJsonDocument(text);
    if (!document) return std::unexpected(document.error());

    ReadErrors errors;
    // Every reader below writes into this one collector through its cursors. A problem never
    // aborts reading, so all parts are checked in one pass.
    const JsonCursor root = JsonCursor::root(*document, errors);
    root.object({"config", "switches", "host", "sections", "publications", "timeline"});
    // Designated initializers are evaluated in the order written. Problems are therefore recorded
    // from config through switches, host, sections and publications to the timeline, and the first
    // error returned is the earliest in that order.
    Scenario scenario{
        .config = readConfig(root["config"]),
        .switches = root["switches"].present() ? readSwitches(root["switches"]) : std::vector<SwitchValue>{},
        .host = readHost(root["host"]),
        .sections = readSections(root["sections"]),
        .publications = readPublications(root["publications"]),
        .timeline = readTimeline(root["timeline"]),
    };
    // Only the first recorded problem is returned, even when several were found.
    if (errors.first()) return std::unexpected(*errors.first());
    return scenario;
}

} // namespace zeruv::cli
