#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include <QStringList>

namespace zeruv {

// How the demo was asked to run, from its command line.
struct DemoOptions {
    // The viewer's locale and time zone; the machine's own by default.
    std::string locale;
    std::string timeZone;
    // The viewer's text size as a factor of the default size.
    double textScale = 1;
    bool reducesMotion = false;
    // The profile to open at once instead of the list.
    std::optional<std::string> profileID;
    // Set: render every profile's screen to PNG files there, print their paths and quit.
    std::optional<std::filesystem::path> screenshotDirectory;
    // How long after the profile its records arrive, one after another.
    std::chrono::milliseconds recordsDelay{400};
    // Where the viewer's stored data lives; the application's data folder by default.
    std::optional<std::filesystem::path> dataDirectory;
    // --help was given: print demoUsage() and do nothing else.
    bool showsHelp = false;
};

// The smallest and largest text sizes the demo offers.
inline constexpr double minimumTextScale = 0.8;
inline constexpr double maximumTextScale = 2.0;

// Reads `arguments` (the program's name first). Paths are taken relative to the current folder.
// A bad or unknown option gives the message to print, naming it.
std::expected<DemoOptions, std::string> parseDemoOptions(const QStringList& arguments);

// The text of --help.
std::string demoUsage();

} // namespace zeruv
