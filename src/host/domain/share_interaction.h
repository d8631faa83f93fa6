#pragma once

#include <cstdint>
#include <string_view>

namespace zeruv {

// How a share sheet was closed, as the analytics backend records it: the kind of interaction and
// what was touched.
struct ShareInteraction {
    enum class Event : std::uint8_t {
        select,
        cancel,
    };

    Event event;
    std::string_view text;

    // A target of the sheet was chosen.
    static const ShareInteraction activityType;
    // The sheet was closed without sharing.
    static const ShareInteraction cancelButton;

    bool operator==(const ShareInteraction&) const = default;
};

inline constexpr ShareInteraction ShareInteraction::activityType{Event::select, "activity_type"};
inline constexpr ShareInteraction ShareInteraction::cancelButton{Event::cancel, "cancel_button"};

constexpr std::string_view stringValue(ShareInteraction::Event event)
{
    switch (event) {
    case ShareInteraction::Event::select:
        return "select";
    case ShareInteraction::Event::cancel:
        return "cancel";
    }
    return "";
}

} // namespace zeruv
