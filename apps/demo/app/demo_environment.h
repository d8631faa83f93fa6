#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "demo/fixtures/demo_catalog.h"
#include "demo/host/qt_host.h"
#include "section_contract/config/profile_detail_config.h"

class QWidget;

namespace zeruv {

// Where the demo finds its files.
struct DemoEnvironment {
    std::filesystem::path fixtures;     // viewer.json, switches.json, profiles/
    std::filesystem::path assets;       // the generated photos, covers and previews
    std::filesystem::path translations; // <language>.json
    std::filesystem::path data;         // the viewer's stored data
    std::chrono::milliseconds recordsDelay{400};
    // Where the screens' events go; standard error when none.
    std::shared_ptr<AnalyticsService> analytics{};
};

// What the viewer chooses in the settings menu or on the command line.
struct DemoSettings {
    std::string locale;
    std::string timeZone;
    double textScale = 1;
    bool reducesMotion = false;

    bool operator==(const DemoSettings&) const = default;
};

// The demo's host for `settings`, presenting over `window`: the catalog's viewer and switches,
// translations for the locale, the viewer's stored data, the desktop's share targets, audio
// through the system's output (or nowhere, when `silent`). Also applies the text size and the
// layout direction of the locale to the application.
std::shared_ptr<QtHost> makeDemoHost(const DemoEnvironment& environment, const DemoSettings& settings,
                                     const DemoCatalog& catalog, QWidget& window, bool silent);

// How the demo opens every profile: from the recommendations, shareable, with every action button.
ProfileDetailConfig demoScreenConfig();

} // namespace zeruv
