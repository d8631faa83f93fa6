/*
 * Runs parsed scenarios end to end with runScenario, which plays publications and steps on a
 * virtual clock and writes one JSON event per line into a stream. run parses the document, runs it
 * and returns the parsed trace with any RunFailure, whose place points at the step or publication
 * that had nothing to act on. Each test filters the trace to the events it is about, and
 * expectEvents matches them in order against expected JSON Lines by field subset. An expectation
 * therefore lists only the fields that matter. Scenarios come from quietScenario with a few
 * additions or from the bundled files.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/run/scenario_runner.h"
#include "cli/scenario/scenario_parser.h"
#include "scenario_fixtures.h"

namespace zeruv::cli {
namespace {

using nlohmann::json;

// trace is empty and failure unset when the document does not parse; the test then fails through
// run's own check.
struct Run {
    std::vector<json> trace;
    std::optional<RunFailure> failure;
};

Run run(const json& scenarioJson)
{
    // The document is dumped back to text, so it goes through the same reading path as a scenario
    // file.
    const auto scenario = parseScenario(scenarioJson.dump());
    // ASSERT_* may only be used in functions returning void, so a parse failure is recorded with
    // EXPECT and an empty Run is returned; later comparisons then fail against an empty trace.
    EXPECT_TRUE(scenario.has_value()) << describe(scenario.error());
    if (!scenario) return {};
    std::ostringstream out;
    const auto result = runScenario(*scenario, out);
    // The trace is kept also when the run fails, which the stop tests rely on to see the final
    // leaks event.
    return {fixtures::jsonLines(out.str()), result ? std::nullopt : std::optional(result.error())};
}

// The events worth comparing one by one: the steps only echo the scenario, the action buttons'
// configuration has a test of its own, and how often an unchanged view state is sent again is the
// screen's own business.
std::vector<json> observable(const std::vector<json>& trace)
{
    std::vector<json> events;
    for (const auto& event : trace) {
        if (event["kind"] == "step" || event["kind"] == "actionButtons") continue;
        // Only a viewState equal to the one just kept is dropped, and skipped step and
        // actionButtons events do not count as lying in between; the same state after any other
        // event stays.
        if (event["kind"] == "viewState" && !events.empty() && events.back()["kind"] == "viewState" &&
            events.back()["viewState"] == event["viewState"]) {
            continue;
        }
        events.push_back(event);
    }
    return events;
}

void expectEvents(const std::vector<json>& actual, const std::string& expectedLines)
{
    const auto expected = fixtures::jsonLines(expectedLines);
    // Runs to the longer list, padding the shorter with null. An extra actual event fails against
    // null, which matches only null, and a missing one fails because null is no object.
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const json got = i < actual.size() ? actual[i] : json();
        const json want = i < expected.size() ? expected[i] : json();
        // The index and both dumps show which event differs.
        EXPECT_TRUE(fixtures::containsFields(got, want))
            << "event " << i << "\n  got:  " << got.dump() << "\n  want: " << want.dump();
    }
}

TEST(ScenarioRunner, TracesWhatTheScreenDoesInVirtualTime)
{
    json scenario = fixtures::quietScenario();
    // The animateContentOffset at 500 moves to y -12, minus this height.
    scenario["host"] = {{"statusBarHeight", 12}};
    scenario["sections"] = {{"instagram", {{"initiallyLoaded", false}}}};
    scenario["publications"] = json::parse(R"([
      {"at": 100, "thread": "background", "source": "user",
       "value": {"userID": "u1", "firstName": "Ada", "photo": {"id": "p1"}}},
      {"at": 200, "thread": "background", "source": "section", "section": "instagram", "value": true},
      {"at": 300, "source": "section", "section": "instagram", "value": false}
    ])");
    // The trackProfileClose step is pinned at 700, and the untimed tapClose and end follow at 700
    // too. The pass tap at 500 animates for 150 ms, so the listener hears the pass at 650.
    scenario["timeline"] = json::parse(R"([
      {"at": 400, "action": "tapShare"},
      {"at": 450, "action": "shareLinkFails", "code": 500, "description": "Server error"},
      {"at": 500, "action": "tapActionButton", "button": "pass"},
      {"at": 700, "action": "trackProfileClose", "userId": "u1", "exitMethod": "pass"},
      {"action": "tapClose"},
      {"action": "end"}
    ])");

    // tapShare at 400 sets loadingShareLink and requests the link; the failure at 450 clears it
    // and raises the alert.
    const auto result = run(scenario);

    // describe is evaluated only if the assertion fails, when failure holds a value.
    ASSERT_FALSE(result.failure.has_value()) << describe(*result.failure);
    // Fragments of the expected viewState; containsFields compares objects by key, so field order
    // does not matter, while visibleSections, an array, must match whole.
    const auto noSections = R"("firstName":null,"loadingShareLink":false,"photo":null,"shareProfile":true)";
    // After the user record at 100, the section is built with initiallyLoaded false. It joins the
    // column at 200 when reported loaded and leaves at 300. That report, written without a thread,
    // is traced on main.
    const auto ada = R"("firstName":"Ada","photo":"p1","shareProfile":true)";
    // Without identity records or a bio the module's own sections never enter the column.
    expectEvents(observable(result.trace), std::string() + R"(
{"t":0,"kind":"flow","event":"built"}
{"t":0,"kind":"flow","event":"started"}
{"t":0,"kind":"view","call":"addGamepadView","view":"actionButtons"}
{"t":0,"kind":"view","call":"setGamepadContainerHeight","height":88}
{"t":0,"kind":"child","child":"actionButtons","event":"attached"}
{"t":0,"kind":"view","call":"appear"}
{"t":0,"kind":"viewState","viewState":{)" + noSections +
                                               R"(,"visibleSections":[]}}
{"t":100,"kind":"publish","thread":"background","source":"user","value":{"userID":"u1","firstName":"Ada"}}
{"t":100,"kind":"viewState","viewState":{)" + ada +
                                               R"(,"loadingShareLink":false,"visibleSections":[]}}
{"t":100,"kind":"section","section":"instagram","userID":"u1","event":"built","initiallyLoaded":false}
{"t":100,"kind":"viewState","viewState":{)" + ada +
                                               R"(,"loadingShareLink":false,"visibleSections":[]}}
{"t":200,"kind":"publish","thread":"background","source":"section","section":"instagram","value":true}
{"t":200,"kind":"view","thread":"main","call":"setSections","sections":["section:instagram"]}
{"t":200,"kind":"section","section":"instagram","event":"attached"}
{"t":200,"kind":"viewState","viewState":{)" + ada +
                                               R"(,"loadingShareLink":false,"visibleSections":["instagram"]}}
{"t":300,"kind":"publish","thread":"main","source":"section","section":"instagram","value":false}
{"t":300,"kind":"view","call":"setSections","sections":[]}
{"t":300,"kind":"section","section":"instagram","event":"detached"}
{"t":300,"kind":"viewState","viewState":{)" + ada +
                                               R"(,"loadingShareLink":false,"visibleSections":[]}}
{"t":400,"kind":"viewState","viewState":{)" + ada +
                                               R"(,"loadingShareLink":true,"visibleSections":[]}}
{"t":400,"kind":"host","call":"requestShareLink","userID":"u1"}
{"t":450,"kind":"viewState","viewState":{)" + ada +
                                               R"(,"loadingShareLink":false,"visibleSections":[]}}
{"t":450,"kind":"alert","title":"Something went wrong","message":"Please try again.","actions":[{"title":"OK","style":"default"}]}
{"t":500,"kind":"view","call":"animateContentOffset","offset":{"x":0,"y":-12},"durationMs":150}
{"t":650,"kind":"listener","call":"profileDetailDidTapPass"}
{"t":700,"kind":"analytics","type":"ProfileDetail.ProfileCloseForUser","properties":{"method":2}}
{"t":700,"kind":"listener","call":"profileDetailDidTapClose"}
{"t":700,"kind":"view","call":"disappear"}
{"t":700,"kind":"flow","event":"ended"}
{"t":700,"kind":"child","child":"actionButtons","event":"detached"}
{"t":700,"kind":"leaks","alive":[]}
)");
}

TEST(ScenarioRunner, ShowsTheIdentityAndBioSectionsFromTheHostsRecords)
{
    json scenario = fixtures::quietScenario();
    // The clock and birth date give age 33: the years differ by 34, less one because the clock's
    // day comes before the birthday in its year. The 3.2 miles are about 5.15 km, shown as 5
    // kilometer(s).
    scenario["host"] = {{"locale", "en_GB"}, {"timeZone", "Europe/London"}, {"clock", "2024-06-15T12:00:00Z"}};
    // The records at 50 and 60 come before the user at 100, so both sections enter the column only
    // when the user record arrives. The info record at 200 replaces the first, leaving the school
    // as the only attribute, and the bio error at 300 takes the bio out.
    scenario["publications"] = json::parse(R"([
      {"at": 50, "source": "info", "userID": "u1",
       "value": {"firstName": "Ada", "birthDate": "1990-12-10T00:00:00Z", "job": "Engineer", "distanceInMiles": 3.2}},
      {"at": 60, "thread": "background", "source": "bio", "userID": "u1", "value": "Counting machines"},
      {"at": 100, "thread": "background", "source": "user", "value": {"userID": "u1", "firstName": "Ada"}},
      {"at": 200, "thread": "background", "source": "info", "userID": "u1",
       "value": {"firstName": "Ada", "birthDate": "1990-12-10T00:00:00Z", "school": "Cambridge"}},
      {"at": 300, "source": "bio", "userID": "u1", "error": {"code": 500, "description": "Server error"}}
    ])");
    scenario["timeline"] = json::parse(R"([{"at": 400, "action": "end"}])");

    const auto result = run(scenario);

    ASSERT_FALSE(result.failure.has_value()) << describe(*result.failure);
    // Keeps section views, every non-user publication and column changes, from the trace with
    // steps and repeated states removed.
    std::vector<json> sections;
    for (const auto& event : observable(result.trace)) {
        const auto& kind = event["kind"];
        if (kind == "sectionView" || (kind == "publish" && event["source"] != "user") ||
            (kind == "view" && event["call"] == "setSections")) {
            sections.push_back(event);
        }
    }
    // Identity lines render on the thread the record arrives on, the bio on the main thread; a bio
    // taken away leaves the column before its view would show it empty.
    expectEvents(sections, R"(
{"t":50,"kind":"publish","source":"info","userID":"u1","value":{"firstName":"Ada","birthDate":"1990-12-10T00:00:00Z","job":"Engineer","distanceInMiles":3.2}}
{"t":60,"kind":"publish","thread":"background","source":"bio","userID":"u1","value":"Counting machines"}
{"t":100,"kind":"view","call":"setSections","sections":["section:info","section:bio"]}
{"t":100,"kind":"sectionView","section":"info","event":"appeared"}
{"t":100,"kind":"sectionView","section":"info","event":"rendered","name":"Ada","age":"33","attributes":[{"icon":"job","text":"Engineer"},{"icon":"distance","text":"5 kilometer(s) away"}],"badge":null}
{"t":100,"kind":"sectionView","section":"bio","event":"appeared"}
{"t":100,"kind":"sectionView","thread":"main","section":"bio","event":"rendered","bio":"Counting machines"}
{"t":200,"kind":"publish","thread":"background","source":"info","userID":"u1"}
{"t":200,"kind":"sectionView","thread":"background","section":"info","event":"rendered","attributes":[{"icon":"school","text":"Cambridge"}]}
{"t":300,"kind":"publish","thread":"main","source":"bio","userID":"u1","error":"APIError 500: Server error"}
{"t":300,"kind":"view","call":"setSections","sections":["section:info"]}
{"t":300,"kind":"sectionView","section":"bio","event":"disappeared"}
{"t":400,"kind":"sectionView","section":"info","event":"disappeared"}
)");
}

// The row gets the configuration made without a profile when it is attached, then one for every
// profile, on the thread the profile arrives on.
TEST(ScenarioRunner, TracesTheActionButtonConfigurationMadeForEachProfile)
{
    // The config allows zing, yet the row's first configuration, made without a profile, has it
    // off. The first user, allowed to be zinged, turns it on, and the second, without canZingUser,
    // turns it off again.
    json scenario = fixtures::quietScenario();
    scenario["config"]["zingAvailable"] = true;
    scenario["publications"] = json::parse(R"([
      {"at": 100, "thread": "background", "source": "user", "value": {"userID": "u1", "canZingUser": true}},
      {"at": 200, "source": "user", "value": {"userID": "u2"}}
    ])");
    scenario["timeline"] = json::parse(R"([{"at": 300, "action": "end"}])");

    const auto result = run(scenario);

    ASSERT_FALSE(result.failure.has_value()) << describe(*result.failure);
    std::vector<json> configs;
    // Reads the raw trace, since observable drops actionButtons events.
    for (const auto& event : result.trace) {
        if (event["kind"] == "actionButtons") configs.push_back(event);
    }
    expectEvents(configs, R"(
{"t":0,"kind":"actionButtons","thread":"main","config":{"gamepadState":"enabled","gamepadStyle":"filled","rewindAvailable":false,"rewindPseudoEnabled":false,"zingAvailable":false,"passButtonAvailable":true,"backgroundGradientColors":["#F5F7FA00","#F5F7FAFF","#F5F7FAFF"],"backgroundGradientColorLocations":[0.0,0.5,1.0],"vovBottomOverlayKey":"profileGamepadBackground","reportsBoostCountUpdates":false,"hoverVariant":"floating","currentTheme":null}}
{"t":100,"kind":"actionButtons","thread":"background","config":{"zingAvailable":true}}
{"t":200,"kind":"actionButtons","thread":"main","config":{"zingAvailable":false}}
)");
}

// The sample plays the module's own tagline card, share sheet and Instagram photo viewer: the card
// from the switch until the screen detaches it, the sheet from the share link until the viewer
// copies it (its event describing the shared profile by the record that came while it was up), the
// photo viewer with the chosen photo until its button closes it.
TEST(ScenarioRunner, TheSampleShowsTheTaglineCardTheShareSheetAndThePhotoViewer)
{
    // ZERUV_SCENARIOS_DIR names the directory of the bundled scenario files.
    std::ifstream file(std::string(ZERUV_SCENARIOS_DIR) + "/sample.json");
    ASSERT_TRUE(file);
    // json::parse throws on a malformed file; run then dumps the value back to text for
    // parseScenario.
    const auto result = run(json::parse(file));
    ASSERT_FALSE(result.failure.has_value()) << describe(*result.failure);

    std::vector<json> children;
    for (const auto& event : result.trace) {
        const auto& kind = event["kind"];
        // Keeps the tagline card, share sheet, share target and photo viewer events, their
        // presentations and the share analytics.
        if (kind == "taglineCard" || kind == "photoViewer" || kind == "shareSheet" || kind == "shareTarget" ||
            (kind == "analytics" && event["type"] == "ProfileDetail.ProfileShare") ||
            ((kind == "present" || kind == "dismiss") &&
             (event["view"] == "instagramPhotoViewer" || event["view"] == "shareSheet")) ||
            (kind == "view" && (event["call"] == "insertTaglineView" || event["call"] == "removeTaglineView"))) {
            children.push_back(event);
        }
    }
    // The share sheet shown at 2700 stays up until the copy target is taken at 4000; the photo
    // viewer is presented at 3200 and dismissed at 3400 in between.
    expectEvents(children, R"(
{"t":1200,"kind":"view","call":"insertTaglineView","view":"tagline"}
{"t":1200,"kind":"taglineCard","tagline":{"id":"tl_1","text":"Ask me about the Alps"}}
{"t":2700,"kind":"shareSheet","event":"shown","text":"https://share.example.com/p/5f1c2a","previewImageURL":"https://images.example.com/5f1c2a/1_640.jpg","targets":["zeruv.activity.message","zeruv.activity.copyToPasteboard"]}
{"t":2700,"kind":"present","view":"shareSheet","fullScreen":false}
{"t":3200,"kind":"photoViewer","photoURL":"https://images.example.com/5f1c2a/ig_2.jpg"}
{"t":3200,"kind":"present","view":"instagramPhotoViewer","fullScreen":true}
{"t":3400,"kind":"dismiss","view":"instagramPhotoViewer","animated":true}
{"t":4000,"kind":"shareTarget","target":"zeruv.activity.copyToPasteboard","text":"https://share.example.com/p/5f1c2a","taken":true}
{"t":4000,"kind":"shareSheet","event":"closed"}
{"t":4000,"kind":"analytics","properties":{"shareSource":"profile","shareAction":"profile_detail","shareType":"native","userActionType":"select","userActionValue":"activity_type","shareTargetApp":"zeruv.activity.copyToPasteboard","completed":true,"referralURL":"https://share.example.com/p/5f1c2a","otherId":"5f1c2a","blend":2,"userTraveling":false,"didZing":true,"recTraveling":true}}
{"t":4500,"kind":"view","call":"removeTaglineView","view":"tagline"}
)");
}

// A bundled scenario and how the column goes in it: at which time it holds which sections, and
// what the interests and experiences views render.
struct BundledScenario {
    // Name of the file under the scenarios directory, also used for the test name.
    const char* file;
    // Expected setSections events as JSON Lines, each reduced to t and sections.
    const char* column;
    // Expected renders of the interests and experiences views; the empty default requires that
    // there be none.
    const char* viewerSectionRenders = "";
};

// googletest prints a parameter through a PrintTo it can find, so failures name the scenario file
// rather than the struct's bytes.
void PrintTo(const BundledScenario& scenario, std::ostream* out)
{
    *out << scenario.file;
}

class BundledScenarioTest : public ::testing::TestWithParam<BundledScenario> {};

TEST_P(BundledScenarioTest, ShowsEachSectionOnceItsDataSaysSoAndLeavesNothingAlive)
{
    // GetParam() is the BundledScenario of the current instantiation.
    std::ifstream file(std::string(ZERUV_SCENARIOS_DIR) + "/" + GetParam().file);
    ASSERT_TRUE(file) << GetParam().file;
    const auto result = run(json::parse(file));
    ASSERT_FALSE(result.failure.has_value()) << describe(*result.failure);

    std::vector<json> column;
    std::vector<json> renders;
    // Stays null when no leaks event is written, which fails the check against an empty array.
    json leaks;
    for (const auto& event : result.trace) {
        if (event["kind"] == "view" && event["call"] == "setSections") {
            // Reduces each column change to its time and section list, the form the expectations
            // use.
            column.push_back({{"t", event["t"]}, {"sections", event["sections"]}});
        }
        if (event["kind"] == "sectionView" && event["event"] == "rendered" &&
            (event["section"] == "interests" || event["section"] == "experiences")) {
            renders.push_back(event);
        }
        // A later leaks event overwrites an earlier one, so the last one is checked.
        if (event["kind"] == "leaks") leaks = event["alive"];
    }
    expectEvents(column, GetParam().column);
    expectEvents(renders, GetParam().viewerSectionRenders);
    // Every bundled scenario must end with an empty alive list.
    EXPECT_EQ(leaks, json::array());
}

// Each entry pairs a file with its expected column and, for the viewer-section scenarios, the
// expected renders. In bio_error_then_bio and identity_gains_a_job, the section leaves the column
// at 1000 and returns at 2000.
INSTANTIATE_TEST_SUITE_P(Bundled, BundledScenarioTest,
                         ::testing::Values(
                             // The records come 2 s after the profile, on a background thread; the column keeps the
                             // plugin order whatever order they come in.
                             BundledScenario{"records_after_profile.json", R"(
{"t":2100,"sections":["section:anthem"]}
{"t":2100,"sections":["section:bio","section:anthem"]}
{"t":2100,"sections":["section:info","section:bio","section:anthem"]}
)"},
                             BundledScenario{"bio_error_then_bio.json", R"(
{"t":100,"sections":["section:bio"]}
{"t":1000,"sections":[]}
{"t":2000,"sections":["section:bio"]}
)"},
                             BundledScenario{"identity_gains_a_job.json", R"(
{"t":100,"sections":["section:info"]}
{"t":1000,"sections":[]}
{"t":2000,"sections":["section:info"]}
)"},
                             // The first user's reports are still queued when the second user arrives; they do not
                             // touch the second user's sections.
                             BundledScenario{"second_user_while_reports_queued.json", R"(
{"t":1000,"sections":["section:info","section:bio"]}
)"},
                             // The viewer's own interests, read each time the sections are built for a user: a change
                             // while they show waits for the next user.
                             BundledScenario{"own_interests_change_between_openings.json", R"(
{"t":100,"sections":["section:interests"]}
{"t":2000,"sections":["section:interests"]}
{"t":3000,"sections":["section:interests"]}
)",
                                             R"(
{"t":100,"section":"interests","interests":["Sailing","Bouldering"],"shared":[]}
{"t":2000,"section":"interests","interests":["Jazz piano","Sailing"],"shared":[]}
{"t":3000,"section":"interests","interests":["Jazz piano","Sailing"],"shared":[]}
)"},
                             // Another user's series and interests, not the viewer's; the interests they share first.
                             BundledScenario{"series_arrives_late.json", R"(
{"t":1500,"sections":["section:interests","section:bio","section:experiences"]}
)",
                                             R"(
{"t":1500,"section":"interests","interests":["Jazz piano","Sailing","Climbing","Skiing"],"shared":["Jazz piano","Sailing"]}
{"t":1500,"section":"experiences","title":"Summer on the glacier","episodes":[{"number":1,"title":"The hut"},{"number":2,"title":"Crevasse drill"},{"number":3,"title":null}],"firstPage":"EP/1"}
)"},
                             // The viewer's series shows while its flag is on, follows a change from a background
                             // thread, and leaves when the flag goes off from another.
                             BundledScenario{"series_shown_then_hidden.json", R"(
{"t":1000,"sections":["section:experiences"]}
{"t":3000,"sections":[]}
)",
                                             R"(
{"t":1000,"section":"experiences","title":"A weekend in Lisbon","episodes":[{"number":1,"title":"Tram 28"},{"number":2,"title":"Pastéis"}],"firstPage":"EP/1"}
{"t":2000,"thread":"main","section":"experiences","episodes":[{"number":1,"title":"Tram 28"},{"number":2,"title":"Pastéis"},{"number":3,"title":"Fado night"}]}
)"}),
                         [](const auto& info) {
                             // Builds a test name from the file name: the extension is cut at the
                             // first dot and underscores removed, so records_after_profile.json
                             // becomes recordsafterprofile.
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

// The events of the interests and experiences sections: their place in the column, what their
// views render, and the log.
std::vector<json> viewerSectionEvents(const std::vector<json>& trace)
{
    // Collects interests and experiences section views, column changes and log events, in trace
    // order.
    std::vector<json> events;
    for (const auto& event : trace) {
        const bool viewerSection =
            event["kind"] == "sectionView" && (event["section"] == "interests" || event["section"] == "experiences");
        const bool column = event["kind"] == "view" && event["call"] == "setSections";
        if (viewerSection || column || event["kind"] == "log") events.push_back(event);
    }
    return events;
}

TEST(ScenarioRunner, ReadsTheViewersStoredInterestsOnTheirOwnProfile)
{
    struct Case {
        std::string name;
        json viewer;
        std::string events;
    };
    // An empty events string means nothing at all may appear: no column change, no render and no
    // log. Only the interests object with entries shows the section. A list written as raw stays
    // silent, and a raw object of another form only logs at level 4.
    const Case cases[] = {
        {"nothing stored", json::object(), ""},
        {"no interests picked", {{"interests", json::array()}}, ""},
        {"interests", json::parse(R"({"interests": [{"id": "it_3", "name": "Sailing"}, {"name": "Jazz"}]})"), R"(
{"t":100,"kind":"view","call":"setSections","sections":["section:interests"]}
{"t":100,"kind":"sectionView","section":"interests","event":"appeared"}
{"t":100,"kind":"sectionView","section":"interests","event":"rendered","interests":["Sailing","Jazz"],"shared":[]}
{"t":500,"kind":"sectionView","section":"interests","event":"disappeared"}
)"},
        {"a list that is no interests object", {{"interestsRaw", json::parse(R"([{"name": "Sailing"}])")}}, ""},
        {"an object of another form", {{"interestsRaw", {{"interests", "Sailing"}}}}, R"(
{"t":100,"kind":"log","level":4,"message":"Can't parse interestsJSON: {\"interests\":\"Sailing\"}"}
)"},
    };
    for (const Case& c : cases) {
        json scenario = fixtures::quietScenario();
        // The viewer's own profile with the interests section switched on, so the shown interests
        // come from host.viewer.
        scenario["config"]["isCurrentUserProfile"] = true;
        scenario["switches"] = {{"profile_detail.is_interests_section_enabled", true}};
        scenario["host"] = {{"viewer", c.viewer}};
        // The profile's own interests are not the ones shown on the viewer's own profile.
        scenario["publications"] = json::parse(R"([
          {"at": 100, "source": "user", "value": {"userID": "viewer", "interests": [{"name": "Chess"}]}}
        ])");
        scenario["timeline"] = json::parse(R"([{"at": 500, "action": "end"}])");

        const auto result = run(scenario);

        ASSERT_FALSE(result.failure.has_value()) << c.name << ": " << describe(*result.failure);
        // SCOPED_TRACE adds the case name to every failure expectEvents reports inside this
        // iteration.
        SCOPED_TRACE(c.name);
        expectEvents(viewerSectionEvents(result.trace), c.events);
    }
}

TEST(ScenarioRunner, ShowsTheViewersStoredSeriesWhileTheyShowItAndFollowsItsChanges)
{
    json scenario = fixtures::quietScenario();
    scenario["config"]["isCurrentUserProfile"] = true;
    scenario["switches"] = {{"profile_detail.is_experiences_section_enabled", true}};
    // profile.ep translated as Folge gives the first page label Folge/N with the first episode's
    // number.
    scenario["host"] = {{"translations", {{"profile.ep", "Folge"}}},
                        {"viewer", json::parse(R"({"series": {"title": "Lisbon", "episodes": [{"number": 4}]}})")}};
    // At 100 the series is stored but its flag is not, so nothing shows; the flag at 200 brings it
    // in with episode 4. It leaves at 300 when the series is removed and returns at 400 with a new
    // one. It leaves at 500 when that has no episodes, returns at 600 without a title, and leaves
    // at 700 when the flag is removed.
    scenario["publications"] = json::parse(R"([
      {"at": 100, "source": "user", "value": {"userID": "viewer"}},
      {"at": 200, "thread": "background", "source": "viewer", "value": {"showExperiences": true}},
      {"at": 300, "source": "viewer", "value": {"series": null}},
      {"at": 400, "thread": "background", "source": "viewer",
       "value": {"series": {"title": "Porto", "episodes": [{"number": 1, "title": "Ribeira"}]}}},
      {"at": 500, "source": "viewer", "value": {"series": {"title": "Porto", "episodes": []}}},
      {"at": 600, "source": "viewer", "value": {"series": {"episodes": [{"number": 2}]}}},
      {"at": 700, "thread": "background", "source": "viewer", "value": {"showExperiences": null}}
    ])");
    scenario["timeline"] = json::parse(R"([{"at": 800, "action": "end"}])");

    const auto result = run(scenario);

    ASSERT_FALSE(result.failure.has_value()) << describe(*result.failure);
    // Without the flag, without a series or without episodes there is nothing to show.
    expectEvents(viewerSectionEvents(result.trace), R"(
{"t":200,"kind":"view","call":"setSections","sections":["section:experiences"]}
{"t":200,"kind":"sectionView","section":"experiences","event":"appeared"}
{"t":200,"kind":"sectionView","thread":"main","section":"experiences","event":"rendered","title":"Lisbon","episodes":[{"number":4,"title":null}],"firstPage":"Folge/4"}
{"t":300,"kind":"view","call":"setSections","sections":[]}
{"t":300,"kind":"sectionView","section":"experiences","event":"disappeared"}
{"t":400,"kind":"view","call":"setSections","sections":["section:experiences"]}
{"t":400,"kind":"sectionView","section":"experiences","event":"appeared"}
{"t":400,"kind":"sectionView","section":"experiences","event":"rendered","title":"Porto","episodes":[{"number":1,"title":"Ribeira"}],"firstPage":"Folge/1"}
{"t":500,"kind":"view","call":"setSections","sections":[]}
{"t":500,"kind":"sectionView","section":"experiences","event":"disappeared"}
{"t":600,"kind":"view","call":"setSections","sections":["section:experiences"]}
{"t":600,"kind":"sectionView","section":"experiences","event":"appeared"}
{"t":600,"kind":"sectionView","section":"experiences","event":"rendered","title":null,"episodes":[{"number":2,"title":null}],"firstPage":"Folge/2"}
{"t":700,"kind":"view","call":"setSections","sections":[]}
{"t":700,"kind":"sectionView","section":"experiences","event":"disappeared"}
)");
}

TEST(ScenarioRunner, PlaysTheAnthemsPreviewOnTheVirtualClockAndSilencesItWithTheScreen)
{
    json scenario = fixtures::quietScenario();
    scenario["switches"] = {{"spotify.is_enabled", true}};
    // durationMs 1000 sets the preview's length, so the progress fractions are of these 1000 ms.
    scenario["host"] = {{"previews", {{"https://p.example/dreams.mp3", {{"durationMs", 1000}}}}}};
    scenario["publications"] = json::parse(R"([
      {"at": 50, "source": "anthem", "userID": "u1",
       "value": {"name": "Dreams", "artists": ["Fleetwood Mac"], "previewURL": "https://p.example/dreams.mp3"}},
      {"at": 100, "source": "user", "value": {"userID": "u1", "firstName": "Ada"}}
    ])");
    // The untimed tapAnthemPlay starts at 1050, right after the stop.
    scenario["timeline"] = json::parse(R"([
      {"at": 500, "action": "tapAnthemPlay"},
      {"at": 1050, "action": "tapAnthemStop"},
      {"action": "tapAnthemPlay"},
      {"at": 1450, "action": "end"}
    ])");

    const auto result = run(scenario);

    ASSERT_FALSE(result.failure.has_value()) << describe(*result.failure);
    std::vector<json> audio;
    for (const auto& event : result.trace) {
        const bool anthemView = event["kind"] == "sectionView" && event["section"] == "anthem";
        const bool player = event["kind"] == "player" && event["event"] != "timeControl";
        // The play at 500 loads until 700, when the player reports ready and plays and the view
        // shows loading; it is playing at 800. Two progress ticks fall before the stop at 1050,
        // and their lines leave out t, so only order and value are compared. The second play makes
        // player 2, ready at 1250 and playing at 1350, until end at 1450 releases it.
        if (anthemView || player || event["kind"] == "leaks") audio.push_back(event);
    }
    // A preview loads for 200 ms and buffers for 100 ms; the progress shows in tenths. Stopping,
    // and ending the screen while it plays, release the player.
    expectEvents(audio, R"(
{"t":100,"kind":"sectionView","section":"anthem","event":"appeared"}
{"t":100,"kind":"sectionView","section":"anthem","event":"rendered","trackName":"Dreams","artist":"Fleetwood Mac","albumArt":null,"preview":true}
{"t":500,"kind":"player","player":1,"event":"load","url":"https://p.example/dreams.mp3"}
{"t":700,"kind":"player","player":1,"event":"ready"}
{"t":700,"kind":"player","player":1,"event":"play"}
{"t":700,"kind":"sectionView","section":"anthem","event":"player","state":"loading"}
{"t":800,"kind":"sectionView","section":"anthem","event":"player","state":"playing"}
{"t":800,"kind":"sectionView","section":"anthem","event":"playFullTrack","visible":true}
{"kind":"sectionView","section":"anthem","event":"progress","percentage":0.1}
{"kind":"sectionView","section":"anthem","event":"progress","percentage":0.2}
{"t":1050,"kind":"player","player":1,"event":"unload"}
{"t":1050,"kind":"player","player":1,"event":"unload"}
{"t":1050,"kind":"sectionView","section":"anthem","event":"player","state":"notPlaying"}
{"t":1050,"kind":"sectionView","section":"anthem","event":"playFullTrack","visible":false}
{"t":1050,"kind":"sectionView","section":"anthem","event":"progress","percentage":0}
{"t":1050,"kind":"player","player":1,"event":"released"}
{"t":1050,"kind":"player","player":2,"event":"load"}
{"t":1250,"kind":"player","player":2,"event":"ready"}
{"t":1250,"kind":"player","player":2,"event":"play"}
{"t":1250,"kind":"sectionView","section":"anthem","event":"player","state":"loading"}
{"t":1350,"kind":"sectionView","section":"anthem","event":"player","state":"playing"}
{"t":1350,"kind":"sectionView","section":"anthem","event":"playFullTrack","visible":true}
{"t":1450,"kind":"sectionView","section":"anthem","event":"disappeared"}
{"t":1450,"kind":"player","player":2,"event":"unload"}
{"t":1450,"kind":"player","player":2,"event":"unload"}
{"t":1450,"kind":"player","player":2,"event":"released"}
{"t":1450,"kind":"leaks","alive":[]}
)");
}

TEST(ScenarioRunner, APreviewTheHostCannotLoadLeavesThePlayerNotPlaying)
{
    json scenario = fixtures::quietScenario();
    scenario["switches"] = {{"spotify.is_enabled", true}};
    // The preview URL has no entry among host previews, none being given; its load at 100 fails at
    // 300, and the player stays until end at 1000 unloads and releases it.
    scenario["publications"] = json::parse(R"([
      {"at": 0, "source": "anthem", "userID": "u1",
       "value": {"name": "Dreams", "previewURL": "https://p.example/missing.mp3"}},
      {"at": 0, "source": "user", "value": {"userID": "u1"}}
    ])");
    scenario["timeline"] = json::parse(R"([{"at": 100, "action": "tapAnthemPlay"}, {"at": 1000, "action": "end"}])");

    const auto result = run(scenario);

    ASSERT_FALSE(result.failure.has_value()) << describe(*result.failure);
    std::vector<json> audio;
    for (const auto& event : result.trace) {
        // Keeps every player event and the anthem view's events other than its appearing and first
        // render.
        if (event["kind"] == "player" || (event["kind"] == "sectionView" && event["section"] == "anthem" &&
                                          event["event"] != "appeared" && event["event"] != "rendered")) {
            audio.push_back(event);
        }
    }
    // The failure comes 200 ms after the load, the same time a known preview takes to load in the
    // test above.
    expectEvents(audio, R"(
{"t":100,"kind":"player","player":1,"event":"load","url":"https://p.example/missing.mp3"}
{"t":300,"kind":"player","player":1,"event":"failed"}
{"t":1000,"kind":"sectionView","section":"anthem","event":"disappeared"}
{"t":1000,"kind":"player","player":1,"event":"unload"}
{"t":1000,"kind":"player","player":1,"event":"released"}
)");
}

TEST(ScenarioRunner, EchoesEachStepWhenItStarts)
{
    // The wait lasts 250 ms, so the second step's echo carries t 250.
    json scenario = fixtures::quietScenario();
    scenario["timeline"] = json::parse(R"([
      {"action": "wait", "ms": 250},
      {"action": "setSwitch", "key": "profile_detail.is_whisper_note_enabled", "value": true, "thread": "background"}
    ])");

    const auto result = run(scenario);

    std::vector<json> steps;
    for (const auto& event : result.trace) {
        if (event["kind"] == "step") steps.push_back(event);
    }
    ASSERT_EQ(steps.size(), 2u);
    // Each echo carries the step's index and the step object as written, including its thread.
    EXPECT_TRUE(fixtures::containsFields(steps[0], {{"t", 0}, {"index", 0}, {"step", {{"action", "wait"}}}}));
    EXPECT_TRUE(fixtures::containsFields(
        steps[1], {{"t", 250}, {"index", 1}, {"step", {{"action", "setSwitch"}, {"thread", "background"}}}}));
}

TEST(ScenarioRunner, StopsAtAStepWithNothingToActOnAndStillEndsTheScreen)
{
    struct Case {
        std::string name;
        json publications;
        json timeline;
        json configChange;
        std::string place;
        std::string message;
    };
    // A user publication at 10, so the steps at 20 act on a screen that has a profile.
    const json profile = {{"at", 10}, {"source", "user"}, {"value", {{"userID", "u1"}}}};
    // The failing step is the first whose action finds nothing to act on. In the share sheet
    // closed case, the third step cancels the sheet and the fourth, /timeline/3, finds none. The
    // section report at 5 arrives before any user, so no section has been built and the
    // publication itself is the place.
    const Case cases[] = {
        {"answer without a request", json::array({profile}),
         json::parse(R"([{"at": 20, "action": "shareLinkSucceeds", "link": "https://s.example/1"}])"), json::object(),
         "/timeline/0", "no share-link request is waiting"},
        {"action buttons hidden",
         json::array({profile}),
         json::parse(R"([{"at": 20, "action": "tapActionButton", "button": "like"}])"),
         {{"hideGamepad", true}},
         "/timeline/0",
         "no action-button row is attached"},
        {"report never opened", json::array({profile}), json::parse(R"([{"at": 20, "action": "completeReport"}])"),
         json::object(), "/timeline/0", "no reporting screen is attached"},
        {"no share sheet", json::array({profile}), json::parse(R"([{"at": 20, "action": "cancelSharing"}])"),
         json::object(), "/timeline/0", "no share sheet is shown"},
        {"share target not offered", json::array({profile}),
         json::parse(
             R"([{"at": 20, "action": "tapShare"}, {"action": "shareLinkSucceeds", "link": "https://s.example/1"},
                        {"action": "shareTo", "target": "zeruv.activity.mail"}])"),
         json::object(), "/timeline/2", "the share sheet offers no target \"zeruv.activity.mail\""},
        {"share sheet closed", json::array({profile}),
         json::parse(
             R"([{"at": 20, "action": "tapShare"}, {"action": "shareLinkSucceeds", "link": "https://s.example/1"},
                        {"action": "cancelSharing"}, {"action": "cancelSharing"}])"),
         json::object(), "/timeline/3", "no share sheet is shown"},
        {"report of a section never built",
         json::parse(R"([{"at": 5, "source": "section", "section": "instagram", "value": true}])"), json::array(),
         json::object(), "/publications/0", "no instagram section has been built"},
        {"anthem tap without an anthem", json::array({profile}),
         json::parse(R"([{"at": 20, "action": "tapAnthemPlay"}])"), json::object(), "/timeline/0",
         "no anthem section is on screen"},
        {"tap after the end", json::array(), json::parse(R"([{"action": "end"}, {"action": "tapClose"}])"),
         json::object(), "/timeline/1", "the screen has ended"},
        {"ending twice", json::array(), json::parse(R"([{"action": "end"}, {"action": "end"}])"), json::object(),
         "/timeline/1", "the screen has already ended"},
    };
    for (const Case& c : cases) {
        json scenario = fixtures::quietScenario();
        scenario["publications"] = c.publications;
        scenario["timeline"] = c.timeline;
        // update merges the case's fields into config, so hideGamepad true changes only that one
        // field.
        scenario["config"].update(c.configChange);

        const auto result = run(scenario);

        ASSERT_TRUE(result.failure.has_value()) << c.name;
        EXPECT_EQ(result.failure->place, c.place) << c.name;
        // Unlike parse errors, run failures are compared with their message in full.
        EXPECT_EQ(result.failure->message, c.message) << c.name;
        // back() below needs at least one event.
        ASSERT_FALSE(result.trace.empty()) << c.name;
        // Even after a failed step, the trace ends with a leaks event listing nothing alive, so
        // the screen is still ended.
        EXPECT_TRUE(fixtures::containsFields(result.trace.back(), {{"kind", "leaks"}, {"alive", json::array()}}))
            << c.name << ": " << result.trace.back().dump();
    }
}

} // namespace
} // namespace zeruv::cli
