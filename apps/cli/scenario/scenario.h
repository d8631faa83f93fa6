#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/scenario/audio_preview.h"
#include "host/analytics/profile_preview_exit_method.h"
#include "host/api_error.h"
#include "host/domain/series.h"
#include "host/instant.h"
#include "host/result.h"
#include "model_json/switch_reader.h"
#include "profile_detail/analytics/profile_open_for_user_property.h"
#include "section_contract/config/profile_detail_config.h"
#include "section_contract/data/profile_detail_anthem.h"
#include "section_contract/data/profile_detail_user.h"
#include "section_contract/data/profile_detail_user_info.h"
#include "section_contract/profile_section_type.h"
#include "sections/share/profile_share_current_user.h"
#include "sections/share/profile_share_user.h"

namespace zeruv::cli {

using Milliseconds = std::chrono::milliseconds;

// The thread a host service delivers a value on: the main thread, or a thread of its own that the
// runner starts for that one delivery and waits for.
enum class Delivery { main, background };

// A value the profile data manager publishes: a profile, or none known.
struct UserPublication {
    std::optional<ProfileDetailUser> user;
};

// Whether the runner stands in for sections of `type`: only the Instagram section, which the host
// makes; the module makes all the others itself.
constexpr bool isStoodIn(ProfileSectionType type)
{
    return type == ProfileSectionType::instagram;
}

// What a section the runner stands in for says about itself: whether it has content.
struct SectionPublication {
    ProfileSectionType section = ProfileSectionType::info;
    bool loaded = false;
};

// What the host's info data manager publishes for a user: a record, none, or a failure.
struct InfoPublication {
    std::string userID;
    Result<std::optional<ProfileDetailUserInfo>> value{std::nullopt};
};

// What the host's bio data manager publishes for a user: a bio, none, or a failure.
struct BioPublication {
    std::string userID;
    Result<std::optional<std::string>> value{std::nullopt};
};

// What the host's anthem data manager publishes for a user: an anthem, none, or a failure.
struct AnthemPublication {
    std::string userID;
    Result<std::optional<ProfileDetailAnthem>> value{std::nullopt};
};

// What the host's share-user data manager publishes for a user: a record, none, or a failure.
struct ShareUserPublication {
    std::string userID;
    Result<std::optional<ProfileShareUser>> value{std::nullopt};
};

// The host's record of the viewer for shares changes.
struct ShareViewerPublication {
    ProfileShareCurrentUser value;
};

// A new value for one of the viewer's stored values; none removes it.
template <class Value>
struct StoredChange {
    std::optional<Value> value{};

    bool operator==(const StoredChange&) const = default;
};

// What the host application writes into the viewer's data on the device. A value left absent
// stays as it is.
struct ViewerChange {
    // The whole stored value under the interests key: an `Interests` object, or whatever the
    // scenario writes raw.
    std::optional<StoredChange<nlohmann::json>> interests{};
    std::optional<StoredChange<Series>> series{};
    std::optional<StoredChange<bool>> showExperiences{};

    bool operator==(const ViewerChange&) const = default;
};

// The host changes the viewer's stored data; `written` is the change as the scenario writes it.
struct ViewerPublication {
    ViewerChange change;
    nlohmann::ordered_json written;
};

// Something a host data manager, a stand-in section or the viewer's stored data publishes at a
// virtual time.
struct Publication {
    Milliseconds at{0};
    Delivery thread = Delivery::main;
    std::variant<UserPublication, SectionPublication, InfoPublication, BioPublication, AnthemPublication,
                 ViewerPublication, ShareUserPublication, ShareViewerPublication>
        value;
    std::string place; // where it is written in the scenario
};

// The buttons of the action-button row, in its order.
enum class ActionButton { rewind, pass, zing, like, boost };

namespace action {

struct Wait {
    Milliseconds duration{0};
};
struct TapClose {};
struct TapShare {};
struct TapReport {};
struct TapActionButton {
    ActionButton button = ActionButton::like;
};
struct ViewPhoto {
    int index = 0;
};
struct TapInstagramPhoto {
    int index = 0;
};
struct DismissPhotoViewer {};
// The user picks a target on the share sheet, which takes the share or not.
struct ShareTo {
    std::string target; // its activity type
    bool taken = true;
};
// The user cancels the share sheet.
struct CancelSharing {};
struct CancelReport {};
struct CompleteReport {};
struct FailReport {
    APIError error;
};
// Answers the oldest share-link request still waiting.
struct ShareLinkSucceeds {
    std::optional<std::string> link;
    Delivery thread = Delivery::main;
};
struct ShareLinkFails {
    APIError error;
    Delivery thread = Delivery::main;
};
struct SetSwitch {
    std::string key; // stored key, "profile_detail.is_tagline_card_enabled"
    bool value = false;
    Delivery thread = Delivery::main;
};
// The host reports the screen with the screen's own analytics.
struct TrackProfileOpen {
    Analytics::ProfileOpenForUserProperty property;
};
struct TrackProfileClose {
    std::string userId;
    ProfilePreviewExitMethod exitMethod = ProfilePreviewExitMethod::closeButton;
    bool didZingCurrentUser = false;
};
struct TrackMyProfileView {};
// The user taps the anthem's player to play its preview, or to stop it.
struct TapAnthemPlay {};
struct TapAnthemStop {};
// The host ends the screen's flow.
struct End {};

} // namespace action

using Action = std::variant<action::Wait, action::TapClose, action::TapShare, action::TapReport,
                            action::TapActionButton, action::ViewPhoto, action::TapInstagramPhoto,
                            action::DismissPhotoViewer, action::ShareLinkSucceeds, action::ShareLinkFails,
                            action::ShareTo, action::CancelSharing, action::CancelReport, action::CompleteReport,
                            action::FailReport, action::SetSwitch, action::TrackProfileOpen, action::TrackProfileClose,
                            action::TrackMyProfileView, action::TapAnthemPlay, action::TapAnthemStop, action::End>;

struct TimelineStep {
    Milliseconds at{0}; // when it happens; never before the step above it
    Action action;
    std::string place;
    nlohmann::ordered_json source; // the step as written, for the trace
};

// What the host's services report, and what it hands the screen.
struct HostSettings {
    // 2025-01-01T12:00:00Z.
    static constexpr std::chrono::sys_seconds defaultStart{std::chrono::seconds(1735732800)};

    double statusBarHeight = 20;
    std::string currentUserID = "viewer"; // the signed-in user
    bool suppressWhisper = false;
    bool whisperNote = false;                                     // the host has a note sent with a like to show
    std::map<std::string, std::string, std::less<>> translations; // by key, for every table
    std::string locale = "en_US";                                 // the viewer's, as ICU names it
    std::string timeZone = "UTC";                                 // the viewer's, an IANA name
    Instant clockStart = defaultStart;                            // the host's clock at 0 ms
    AudioPreviews previews;                                       // what the host's player can play
    ViewerChange viewer;                                          // the viewer's data stored before the screen opens
};

// A whole run: how the screen is opened, the host around it and what happens, in virtual time
// starting at 0 ms.
struct Scenario {
    ProfileDetailConfig config;
    std::vector<SwitchValue> switches;
    HostSettings host;
    // The initial loaded flag of each stood-in section the scenario names; a section it does not
    // name is not offered.
    std::map<ProfileSectionType, bool> sections;
    std::vector<Publication> publications; // by time, in file order for equal times
    std::vector<TimelineStep> timeline;
};

} // namespace zeruv::cli
