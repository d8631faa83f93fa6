/*
 * Tests itemError, which derives an AudioPlayerItemError kind from a playbin failure's cause, an
 * optional HTTP status and whether the source was remote, and keeps the message and the status. In
 * these cases 404 and 410 give notFound whatever the cause. Other failing statuses give network.
 * With a 200 status, or none, the cause and the source decide: for example, a stopped data flow is
 * network when remote and unsupportedMedia when local.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "adapters/gstreamer/playbin_failure.h"

namespace zeruv {
namespace {

using Cause = PlaybinEvent::Failure::Cause;
using Kind = AudioPlayerItemError::Kind;

struct FailureCase {
    std::string name;
    Cause cause;
    std::optional<int> httpStatus;
    bool overNetwork;
    Kind kind;

    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class PlaybinFailureKind : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PlaybinFailureKind, ComesFromTheHttpStatusFirstThenFromTheCauseAndTheSource)
{
    const auto& c = GetParam();

    // The details string is absent from the expected error: only the message and the status carry
    // over.
    const AudioPlayerItemError error = itemError({c.cause, "Could not read", "details"}, c.httpStatus, c.overNetwork);

    // Parentheses keep the braced initializer's commas from splitting the macro's arguments.
    EXPECT_EQ(error, (AudioPlayerItemError{c.kind, "Could not read", c.httpStatus}));
}

INSTANTIATE_TEST_SUITE_P(
    PlaybinFailure, PlaybinFailureKind,
    ::testing::Values(
        FailureCase{"MissingFile", Cause::notFound, std::nullopt, false, Kind::notFound},
        FailureCase{"Http404", Cause::unreachable, 404, true, Kind::notFound},
        FailureCase{"Http410", Cause::dataFlowStopped, 410, true, Kind::notFound},
        FailureCase{"Http500", Cause::unreachable, 500, true, Kind::network},
        FailureCase{"Http403WithAnotherCause", Cause::other, 403, true, Kind::network},
        FailureCase{"UnreachableServer", Cause::unreachable, std::nullopt, true, Kind::network},
        FailureCase{"UnreadableFile", Cause::unreachable, std::nullopt, false, Kind::other},
        FailureCase{"TransferBrokenOff", Cause::dataFlowStopped, 200, true, Kind::network},
        FailureCase{"LocalDataFlowStopped", Cause::dataFlowStopped, std::nullopt, false, Kind::unsupportedMedia},
        FailureCase{"UnsupportedOverNetwork", Cause::unsupportedMedia, 200, true, Kind::unsupportedMedia},
        FailureCase{"UnsupportedFile", Cause::unsupportedMedia, std::nullopt, false, Kind::unsupportedMedia},
        FailureCase{"Other", Cause::other, std::nullopt, false, Kind::other}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zeruv
