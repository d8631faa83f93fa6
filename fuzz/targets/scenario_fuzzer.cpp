// The headless runner's scenario reader, over any text.
#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/scenario/scenario_parser.h"
#include "model_json/json_document.h"
#include "support/fuzz_support.h"

namespace zeruv::fuzz {
namespace {

using Json = nlohmann::ordered_json;

// An error names a line of the text, or a place in the document: a value in it, a field missing
// from an object in it, or a key it repeats.
void checkError(std::string_view text, const ReadError& error)
{
    expect(!error.message.empty(), "an error says what is wrong");
    if (error.position) {
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        expect(error.position->line >= 1 && error.position->line <= lines, "a syntax error's line is in the text");
        return;
    }
    Json::json_pointer place;
    try {
        place = Json::json_pointer(error.place);
    } catch (const Json::exception&) {
        expect(false, "an error's place is a JSON pointer");
    }
    const auto document = parseJsonDocument(text);
    if (!document) {
        expect(document.error() == error, "a document that does not read fails with the document's error");
        return;
    }
    expect(document->contains(place) || document->contains(place.parent_pointer()),
           "an error's place is in the document, or its parent is");
}

// What a scenario reads as depends on its document, not on how the text spells it.
void checkRewritten(std::string_view text, const cli::Scenario& scenario)
{
    const auto document = parseJsonDocument(text);
    const auto again = cli::parseScenario(document->dump(1));
    expect(again.has_value(), "a scenario written out again still reads");
    expect(again->sections == scenario.sections, "a scenario written out again has the same sections");
    expect(again->publications.size() == scenario.publications.size(),
           "a scenario written out again has the same publications");
    expect(std::equal(again->timeline.begin(), again->timeline.end(), scenario.timeline.begin(),
                      scenario.timeline.end(),
                      [](const cli::TimelineStep& a, const cli::TimelineStep& b) {
                          return a.at == b.at && a.place == b.place && a.source == b.source;
                      }),
           "a scenario written out again has the same timeline");
}

} // namespace

void testOneInput(std::string_view text)
{
    const auto scenario = cli::parseScenario(text);
    if (scenario)
        checkRewritten(text, *scenario);
    else
        checkError(text, scenario.error());
}

} // namespace zeruv::fuzz
