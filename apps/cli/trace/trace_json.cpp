#include "cli/trace/trace_json.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace zeruv::cli {

namespace {

// Without directories, so that a trace does not depend on where the program was built.
std::string fileName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

nlohmann::ordered_json traceJson(const LogEntry& entry)
{
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entry.properties) properties[key] = value;
    return {
        {"level", entry.level},      {"message", entry.message},
        {"properties", properties},  {"file", fileName(entry.source.file)},
        {"line", entry.source.line}, {"function", entry.source.function},
    };
}

nlohmann::ordered_json traceJson(const ProfileDetailViewState& state)
{
    nlohmann::ordered_json sections = nlohmann::ordered_json::array();
    for (const auto type : state.visibleSections) sections.push_back(toString(type));
    return {
        {"firstName", orNull(state.firstName)},
        {"loadingShareLink", state.loadingShareLink},
        {"photo", state.photo ? nlohmann::ordered_json(state.photo->id) : nlohmann::ordered_json(nullptr)},
        {"shareProfile", state.shareProfile},
        {"visibleSections", sections},
    };
}

nlohmann::ordered_json traceJson(const ProfileDetailUser& user)
{
    return {{"userID", user.userID}, {"firstName", orNull(user.firstName)}};
}

nlohmann::ordered_json traceJson(const ProfileShareIntent& intent)
{
    return {
        {"origin", std::to_underlying(intent.origin)},
        {"source", std::to_underlying(intent.source)},
        {"photo", intent.photo ? nlohmann::ordered_json(intent.photo->id) : nlohmann::ordered_json(nullptr)},
        {"link", intent.response ? orNull(intent.response->link) : nlohmann::ordered_json(nullptr)},
    };
}

nlohmann::ordered_json traceJson(const GamepadModuleBridgingConfig& config)
{
    nlohmann::ordered_json colors = nlohmann::ordered_json::array();
    for (const auto& color : config.backgroundGradientColors) colors.push_back(traceJson(color));
    return {
        {"gamepadState", config.gamepadState == GamepadState::enabled ? "enabled" : "disabled"},
        {"rewindAvailable", config.rewindAvailable},
        {"rewindPseudoEnabled", config.rewindPseudoEnabled},
        {"zingAvailable", config.zingAvailable},
        {"passButtonAvailable", config.passButtonAvailable},
        {"backgroundGradientColors", colors},
        {"backgroundGradientColorLocations", config.backgroundGradientColorLocations},
        {"reportsBoostCountUpdates", config.reportsBoostCountUpdates},
    };
}

nlohmann::ordered_json traceJson(const Color& color)
{
    const auto byte = [](double component) { return static_cast<unsigned>(std::lround(component * 255)); };
    char hex[10];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X", byte(color.red), byte(color.green), byte(color.blue),
                  byte(color.alpha));
    return hex;
}

} // namespace zeruv::cli
