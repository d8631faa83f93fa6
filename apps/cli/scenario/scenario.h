#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/api_error.h"
#include "profile_detail/model/profile_detail_config.h"
#include "profile_detail/model/profile_detail_user.h"

namespace zeruv::cli {

using Milliseconds = std::chrono::milliseconds;

// The thread a host service delivers a value on: the main thread, or a thread of its own that the
// runner starts for that one delivery and waits for.
enum class Delivery { main, background };

// A value the profile data manager publishes: a profile, or none known.
struct UserPublication {
    std::optional<ProfileDetailUser> user;
};

// Something a host data manager publishes at a virtual time.
struct Publication {
    Milliseconds at{0};
    Delivery thread = Delivery::main;
    std::variant<UserPublication> value;
    std::string place; // where it is written in the scenario
};

namespace action {

struct Wait {
    Milliseconds duration{0};
};
struct TapClose {};
struct TapShare {};
struct TapReport {};
struct ViewPhoto {
    int index = 0;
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
// The host ends the screen's flow.
struct End {};

} // namespace action

using Action = std::variant<action::Wait, action::TapClose, action::TapShare, action::TapReport, action::ViewPhoto,
                            action::ShareLinkSucceeds, action::ShareLinkFails, action::SetSwitch, action::End>;

struct TimelineStep {
    Milliseconds at{0}; // when it happens; never before the step above it
    Action action;
    std::string place;
};

struct SwitchValue {
    std::string key;
    bool value = false;
};

// What the host's services report about the device.
struct HostSettings {
    double statusBarHeight = 20;
};

// A whole run: how the screen is opened, the host around it and what happens, in virtual time
// starting at 0 ms.
struct Scenario {
    ProfileDetailConfig config;
    std::vector<SwitchValue> switches;
    HostSettings host;
    std::vector<Publication> publications; // by time, in file order for equal times
    std::vector<TimelineStep> timeline;
};

} // namespace zeruv::cli
