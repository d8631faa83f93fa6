#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zeruv {

enum class AlertActionStyle {
    standard, // the platform's default look
    cancel,
    destructive,
};

// One button of an alert. `handler` runs after the alert has closed; it may be empty.
struct AlertAction {
    std::string title;
    AlertActionStyle style = AlertActionStyle::standard;
    std::function<void()> handler{};
};

// A message the user must acknowledge, with its buttons in display order.
struct Alert {
    std::optional<std::string> title{};
    std::optional<std::string> message{};
    std::vector<AlertAction> actions{};
};

} // namespace zeruv
