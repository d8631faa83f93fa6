/*
 * Turns a pipeline failure into an item error, keeping GStreamer's message for people and the HTTP
 * status.
 */
#include "adapters/gstreamer/playbin_failure.h"

namespace zeruv {

namespace {

using Kind = AudioPlayerItemError::Kind;
using Cause = PlaybinEvent::Failure::Cause;

Kind kindOf(Cause cause, std::optional<int> httpStatus, bool overNetwork)
{
    // The HTTP status decides first, whatever GStreamer's cause. 404 and 410 mean not found, and
    // any other code from 400 up is a network error. For example, a 503 with cause
    // unsupportedMedia gives network.
    if (httpStatus == 404 || httpStatus == 410) return Kind::notFound;
    if (httpStatus && *httpStatus >= 400) return Kind::network;
    switch (cause) {
    case Cause::notFound:
        return Kind::notFound;
    case Cause::unreachable:
        return overNetwork ? Kind::network : Kind::other;
    case Cause::dataFlowStopped:
        return overNetwork ? Kind::network : Kind::unsupportedMedia;
    case Cause::unsupportedMedia:
        return Kind::unsupportedMedia;
    case Cause::other:
        break;
    }
    return Kind::other;
}

} // namespace

AudioPlayerItemError itemError(const PlaybinEvent::Failure& failure, std::optional<int> httpStatus, bool overNetwork)
{
    return {kindOf(failure.cause, httpStatus, overNetwork), failure.message, httpStatus};
}

} // namespace zeruv
