/*
 * Parses the command line; exits with 2 on bad options, and prints the usage for help. It then
 * decides whether to run headless, before the Qt application exists, and builds the application,
 * font and demo window. Headless, it renders every screen to files and exits 0 or 1. Otherwise it
 * opens the requested profile, if there is one, and runs the Qt event loop.
 */
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QStandardPaths>

#include "demo/app/demo_options.h"
#include "demo/app/demo_window.h"
#include "demo/app/screenshot_run.h"
#include "views/qt/brand_font.h"

namespace {

bool hasDisplay()
{
    // A display counts as present when either the X11 or the Wayland variable is non-empty.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    // Decodes each argument from the local 8-bit encoding.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    auto options = zeruv::parseDemoOptions(argumentsOf(argc, argv));
    if (!options) {
        // Bad options exit with 2, kept apart from the 1 that a failed screenshot run gives.
        std::fprintf(stderr, "profile-detail-demo: %s\n%s", options.error().c_str(), zeruv::demoUsage().c_str());
        return 2;
    }
    if (options->showsHelp) {
        std::printf("%s", zeruv::demoUsage().c_str());
        return 0;
    }
    // Without a display there is nothing to show a window on: the screens go to files instead.
    const bool headless = options->screenshotDirectory || !hasDisplay();
    // Must come before QApplication is constructed, which picks the platform plugin; a platform
    // set by the user is kept.
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    // The Qt application must exist before anything below, since the standard paths, font and
    // window need it.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("profile-detail-demo"));
    QApplication::setFont(QFont(QString::fromLatin1(zeruv::brandFontFamily)));

    // The default data directory comes after setApplicationName, so the writable location includes
    // the application name. Headless runs drop the records delay to zero.
    const zeruv::DemoEnvironment environment{
        .fixtures = ZERUV_DEMO_FIXTURES_DIR,
        .assets = ZERUV_DEMO_ASSETS_DIR,
        .translations = ZERUV_TRANSLATIONS_DIR,
        .data = options->dataDirectory.value_or(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()),
        .recordsDelay = headless ? std::chrono::milliseconds(0) : options->recordsDelay};
    // Headless runs always reduce motion.
    const zeruv::DemoSettings settings{.locale = options->locale,
                                       .timeZone = options->timeZone,
                                       .textScale = options->textScale,
                                       .reducesMotion = options->reducesMotion || headless};
    zeruv::DemoWindow window(environment, settings, zeruv::loadDemoCatalog(environment.fixtures, environment.assets),
                             headless);

    if (headless) {
        // With no directory given (no display), screenshots go to "profile-detail-screenshots"
        // under the working directory.
        const auto directory =
            options->screenshotDirectory.value_or(std::filesystem::current_path() / "profile-detail-screenshots");
        return zeruv::renderScreenshots(window, directory) ? 0 : 1;
    }
    // An unknown profile exits with 2 before any window is shown.
    if (options->profileID && !window.openProfile(*options->profileID)) {
        std::fprintf(stderr, "profile-detail-demo: no profile '%s'\n", options->profileID->c_str());
        return 2;
    }
    window.show();
    return QApplication::exec();
}
