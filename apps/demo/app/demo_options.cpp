/*
 * Parses the demo's command line with Qt and checks each value, returning either the options or a
 * single error message. DemoCommandLine keeps the option definitions together with a parser, so
 * parseDemoOptions and demoUsage describe the same options. Parsing stops at the first bad value.
 * Locale and time zone fall back to the machine's, and directory paths are made absolute against
 * the current directory.
 */
#include "demo/app/demo_options.h"

#include <memory>

#include <QCommandLineParser>
#include <QDir>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace zeruv {

namespace {

// Built fresh on each call, so no parser state carries over from one parse to the next.
struct DemoCommandLine {
    QCommandLineOption profile{QStringLiteral("profile"), QStringLiteral("Open the profile <id> at once."),
                               QStringLiteral("id")};
    QCommandLineOption locale{QStringLiteral("locale"),
                              QStringLiteral("The viewer's locale, such as en_GB or ar (default: the machine's)."),
                              QStringLiteral("locale")};
    QCommandLineOption timeZone{
        QStringLiteral("time-zone"),
        QStringLiteral("The viewer's time zone, such as Europe/Paris (default: the machine's)."),
        QStringLiteral("zone")};
    QCommandLineOption textScale{QStringLiteral("text-scale"),
                                 QStringLiteral("The text size as a factor of the default, from 0.8 to 2."),
                                 QStringLiteral("factor")};
    QCommandLineOption reduceMotion{QStringLiteral("reduce-motion"), QStringLiteral("Show every change at once.")};
    QCommandLineOption screenshot{QStringLiteral("screenshot"),
                                  QStringLiteral("Render every profile's screen to PNG files in <dir>, print their "
                                                 "paths and quit."),
                                  QStringLiteral("dir")};
    QCommandLineOption recordsDelay{QStringLiteral("records-delay"),
                                    QStringLiteral("Milliseconds between a profile and each of its records "
                                                   "(default: 400)."),
                                    QStringLiteral("ms")};
    QCommandLineOption dataDir{QStringLiteral("data-dir"),
                               QStringLiteral("Where the viewer's data is kept (default: the application's data "
                                              "folder)."),
                               QStringLiteral("dir")};
    QCommandLineParser parser;

    DemoCommandLine()
    {
        parser.setApplicationDescription(QStringLiteral("Opens bundled profiles in the profile detail screen."));
        parser.addHelpOption();
        // The options must be registered here, before parse or helpText uses them.
        parser.addOptions({profile, locale, timeZone, textScale, reduceMotion, screenshot, recordsDelay, dataDir});
    }
};

// Relative paths resolve against the current directory at parse time. For example, "shots" run
// from /tmp/run becomes /tmp/run/shots.
std::filesystem::path absolute(const QString& path)
{
    return std::filesystem::path(QDir::current().absoluteFilePath(path).toStdString());
}

// ICU returns its unknown zone, not null, for an ID it does not recognise, so comparing against
// getUnknown catches bad IDs.
bool isKnownTimeZone(const std::string& id)
{
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
    return *zone != icu::TimeZone::getUnknown();
}

std::string machineTimeZone()
{
    // The host's zone is read here and its ID converted to UTF-8.
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    std::string id;
    icu::UnicodeString name;
    zone->getID(name).toUTF8String(id);
    return id;
}

} // namespace

std::expected<DemoOptions, std::string> parseDemoOptions(const QStringList& arguments)
{
    DemoCommandLine commandLine;
    auto& parser = commandLine.parser;
    // Qt's own error text is returned for failures such as an unknown option or a missing value.
    if (!parser.parse(arguments)) return std::unexpected(parser.errorText().toStdString());
    // Any positional argument is an error, and only the first one is named in the message.
    if (!parser.positionalArguments().isEmpty()) {
        return std::unexpected("Unexpected argument '" + parser.positionalArguments().first().toStdString() + "'.");
    }

    DemoOptions options;
    // Help is only reported as a flag; the caller decides what to print.
    options.showsHelp = parser.isSet(QStringLiteral("help"));
    options.locale = parser.isSet(commandLine.locale) ? parser.value(commandLine.locale).toStdString()
                                                      : icu::Locale::getDefault().getName();
    // An empty name, as from --locale=, is rejected along with names ICU marks bogus.
    if (icu::Locale(options.locale.c_str()).isBogus() || options.locale.empty()) {
        return std::unexpected("--locale: '" + options.locale + "' is not a locale.");
    }
    options.timeZone =
        parser.isSet(commandLine.timeZone) ? parser.value(commandLine.timeZone).toStdString() : machineTimeZone();
    // Both a given zone and the machine's zone must be known to ICU.
    if (!isKnownTimeZone(options.timeZone)) {
        return std::unexpected("--time-zone: '" + options.timeZone + "' is not a known time zone.");
    }
    if (parser.isSet(commandLine.textScale)) {
        bool isNumber = false;
        options.textScale = parser.value(commandLine.textScale).toDouble(&isNumber);
        // The range test is negated so that NaN, which fails both comparisons, is rejected too.
        // "abc" fails the number check.
        if (!isNumber || !(options.textScale >= minimumTextScale && options.textScale <= maximumTextScale)) {
            return std::unexpected("--text-scale: '" + parser.value(commandLine.textScale).toStdString() +
                                   "' is not a number from 0.8 to 2.");
        }
    }
    options.reducesMotion = parser.isSet(commandLine.reduceMotion);
    if (parser.isSet(commandLine.profile)) options.profileID = parser.value(commandLine.profile).toStdString();
    if (parser.isSet(commandLine.screenshot))
        options.screenshotDirectory = absolute(parser.value(commandLine.screenshot));
    if (parser.isSet(commandLine.recordsDelay)) {
        bool isNumber = false;
        const int delay = parser.value(commandLine.recordsDelay).toInt(&isNumber);
        // Values are limited to 0 through 60000. "-5" fails the range and "1.5" fails toInt, so
        // both are rejected.
        if (!isNumber || delay < 0 || delay > 60'000) {
            return std::unexpected("--records-delay: '" + parser.value(commandLine.recordsDelay).toStdString() +
                                   "' is not a number of milliseconds from 0 to 60000.");
        }
        // When the option is not set, the delay keeps DemoOptions' default.
        options.recordsDelay = std::chrono::milliseconds(delay);
    }
    // Resolved against the current directory in the same way as --screenshot.
    if (parser.isSet(commandLine.dataDir)) options.dataDirectory = absolute(parser.value(commandLine.dataDir));
    return options;
}

std::string demoUsage()
{
    // A fresh command line is built just to render the help, so the usage lists exactly the
    // options that parsing accepts.
    return DemoCommandLine().parser.helpText().toStdString();
}

} // namespace zeruv
