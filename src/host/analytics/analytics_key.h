/*
 * Holds the key strings sent with analytics events and properties, each a constexpr string_view
 * over a literal, so no key text is built at run time and every feature sends the same spelling.
 */
#pragma once

#include <string_view>

namespace zeruv {

// The names the analytics backend knows, shared by every feature's events and payloads.
struct AnalyticsKey {
    // Only the string value is ever sent, never the member name: members are camelCase while the
    // keys are snake_case, so renaming a member changes nothing on the wire but editing a string
    // changes what the backend receives.
    static constexpr std::string_view profile = "profile";
    static constexpr std::string_view view = "view";
    static constexpr std::string_view share = "share";
    static constexpr std::string_view unifiedEvent = "unified_event";
    static constexpr std::string_view recs = "recs";
    static constexpr std::string_view profileClose = "profile_close";
    static constexpr std::string_view profileOpen = "profile_open";
    // The capitalised ID in the member name does not carry over; the key is the lower-case
    // "other_id".
    static constexpr std::string_view otherID = "other_id";
    static constexpr std::string_view method = "method";
    static constexpr std::string_view didZingCurrentUser = "did_zing_current_user";
    static constexpr std::string_view locationType = "location_type";
    static constexpr std::string_view photoCount = "photo_count";
    static constexpr std::string_view loopCount = "loop_count";
    static constexpr std::string_view mediaCount = "media_count";
    static constexpr std::string_view teaserType1 = "teaser_type_1";
    static constexpr std::string_view teaserValue1 = "teaser_value_1";
    static constexpr std::string_view recsBlend = "recs_blend";
    static constexpr std::string_view from = "from";
    static constexpr std::string_view instagramName = "instagram_name";
    static constexpr std::string_view photoTotal = "photo_total";
    static constexpr std::string_view nsPage = "ns_page";
    static constexpr std::string_view nsSection = "ns_section";
};

} // namespace zeruv
