/*
 * Converts the screen's values into ordered JSON for the trace. ordered_json keeps insertion
 * order, so keys appear in the order written here. Optional values either become null through
 * orNull or are left out entirely, as in user info and anthem objects. Enumerations map to fixed
 * names; values outside the listed cases trace as "unknown". Interests and experiences are passed
 * through ProfilePreviewInterestsViewModel and EpisodePages, so the trace records what those
 * models produce rather than the raw state.
 */
#include "cli/trace/trace_json.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "experiences/episode_pages.h"
#include "interests/profile_preview_interests_view_model.h"

namespace zeruv::cli {

namespace {

// Without directories, so that a trace does not depend on where the program was built.
std::string fileName(const std::string& path)
{
    // A path with no slash is returned whole; "a/b/c.cpp" gives "c.cpp", and a trailing slash
    // gives an empty string.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "YYYY-MM-DDTHH:MM:SSZ".
std::string utcText(Instant instant)
{
    using namespace std::chrono;
    // floor rather than truncation, so an instant before the epoch lands on the earlier day with a
    // non-negative time of day: one second before 1970-01-01 gives "1969-12-31T23:59:59Z".
    const auto day = floor<days>(instant);
    const year_month_day date(day);
    const hh_mm_ss time(floor<seconds>(instant - day));
    // Large enough for any year the int cast can produce plus the fixed fields.
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

const char* iconName(ProfileInfoIconType type)
{
    switch (type) {
    case ProfileInfoIconType::gender:
        return "gender";
    case ProfileInfoIconType::job:
        return "job";
    case ProfileInfoIconType::school:
        return "school";
    case ProfileInfoIconType::city:
        return "city";
    case ProfileInfoIconType::distance:
        return "distance";
    }
    // Reached only for a value outside the listed cases, such as one cast from an integer.
    return "unknown";
}

const char* badgeName(UserBadgeType type)
{
    switch (type) {
    case UserBadgeType::verified:
        return "verified";
    case UserBadgeType::staff:
        return "staff";
    }
    return "unknown";
}

// The design system's colour keys by name.
constexpr std::pair<VOVColorKey, const char*> colorKeyNames[] = {
    {VOVColorKey::profileBackground, "profileBackground"},
    {VOVColorKey::profileLabelPrimary, "profileLabelPrimary"},
    {VOVColorKey::profileLabelSecondary, "profileLabelSecondary"},
    {VOVColorKey::profileIconsTagSmall, "profileIconsTagSmall"},
    {VOVColorKey::profileDivider, "profileDivider"},
    {VOVColorKey::profileShareButton, "profileShareButton"},
    {VOVColorKey::profileExpandButtonBackground, "profileExpandButtonBackground"},
    {VOVColorKey::profileExpandButtonIcon, "profileExpandButtonIcon"},
    {VOVColorKey::profileGamepadBackground, "profileGamepadBackground"},
    {VOVColorKey::profileSpotifyPlaybackIcon, "profileSpotifyPlaybackIcon"},
    {VOVColorKey::profileSpotifyPlaybackBackground, "profileSpotifyPlaybackBackground"},
    {VOVColorKey::alibiBackground, "alibiBackground"},
    {VOVColorKey::alibiBorder, "alibiBorder"},
    {VOVColorKey::alibiText, "alibiText"},
    {VOVColorKey::alibiBackgroundActive, "alibiBackgroundActive"},
    {VOVColorKey::alibiBorderActive, "alibiBorderActive"},
    {VOVColorKey::alibiTextActive, "alibiTextActive"},
};

nlohmann::ordered_json colorKeyJson(VOVColorKey key)
{
    // Linear search on the pair's key; a key missing from the table traces as "unknown".
    const auto* named = std::ranges::find(colorKeyNames, key, &std::pair<VOVColorKey, const char*>::first);
    return named == std::ranges::end(colorKeyNames) ? "unknown" : named->second;
}

// A theme by what decides where it shows; its colours are the row's business.
nlohmann::ordered_json themeJson(const AppTheme& theme)
{
    // Only the named case is tested: any kind other than standard is written "promotional", and
    // any placement other than everywhere is written "recommendations".
    return {
        {"kind", theme.kind == AppTheme::Kind::standard ? "standard" : "promotional"},
        {"placement", theme.placement == AppTheme::Placement::everywhere ? "everywhere" : "recommendations"},
    };
}

} // namespace

nlohmann::ordered_json traceJson(const LogEntry& entry)
{
    // Starts as an object, so an entry with no properties gives {} rather than null; a repeated
    // key keeps its last value.
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entry.properties) properties[key] = value;
    // The source file is reduced to its file name by fileName above.
    return {
        {"level", entry.level},      {"message", entry.message},
        {"properties", properties},  {"file", fileName(entry.source.file)},
        {"line", entry.source.line}, {"function", entry.source.function},
    };
}

nlohmann::ordered_json traceJson(const ProfileDetailViewState& state)
{
    nlohmann::ordered_json sections = nlohmann::ordered_json::array();
    // Sections keep the state's order, written by their string names.
    for (const auto type : state.visibleSections) sections.push_back(toString(type));
    // The photo appears only as its id, or null when there is none.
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

nlohmann::ordered_json traceJson(const ProfileShareUser& user)
{
    return {{"userID", orNull(user.userID)}, {"didZing", user.didZing}, {"recTraveling", user.recTraveling}};
}

nlohmann::ordered_json traceJson(const ProfileShareCurrentUser& currentUser)
{
    return {{"blend", orNull(currentUser.blend)}, {"isTraveling", currentUser.isTraveling}};
}

nlohmann::ordered_json traceJson(const GamepadModuleBridgingConfig& config)
{
    nlohmann::ordered_json colors = nlohmann::ordered_json::array();
    // Each gradient colour is written as "#RRGGBBAA".
    for (const auto& color : config.backgroundGradientColors) colors.push_back(traceJson(color));
    // Two-case fields test only one case, e.g. any state other than enabled is written "disabled",
    // and any style other than filled is written "outlined".
    return {
        {"gamepadState", config.gamepadState == GamepadState::enabled ? "enabled" : "disabled"},
        {"gamepadStyle", config.gamepadStyle == GamepadStyle::filled ? "filled" : "outlined"},
        {"rewindAvailable", config.rewindAvailable},
        {"rewindPseudoEnabled", config.rewindPseudoEnabled},
        {"zingAvailable", config.zingAvailable},
        {"passButtonAvailable", config.passButtonAvailable},
        {"backgroundGradientColors", colors},
        {"backgroundGradientColorLocations", config.backgroundGradientColorLocations},
        {"vovBottomOverlayKey",
         config.vovBottomOverlayKey ? colorKeyJson(*config.vovBottomOverlayKey) : nlohmann::ordered_json(nullptr)},
        {"reportsBoostCountUpdates", config.reportsBoostCountUpdates},
        {"hoverVariant", config.hoverVariant == OnCardHoverVariant::floating ? "floating" : "docked"},
        {"currentTheme", config.currentTheme ? themeJson(*config.currentTheme) : nlohmann::ordered_json(nullptr)},
    };
}

nlohmann::ordered_json traceJson(const ProfileDetailUserInfo& info)
{
    // Absent fields are omitted rather than written as null, so the object lists only what the
    // record holds.
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    if (info.firstName) fields["firstName"] = *info.firstName;
    if (info.birthDate) {
        fields["birthDate"] = utcText(*info.birthDate);
    }
    // The attribution is written by its name alone.
    if (info.matchAttribution) fields["matchAttribution"] = info.matchAttribution->name;
    if (info.job) fields["job"] = *info.job;
    if (info.school) fields["school"] = *info.school;
    if (info.distanceInMiles) fields["distanceInMiles"] = *info.distanceInMiles;
    // badgeColor is written only together with a badge type, even though the colour itself is not
    // optional here.
    if (info.badgeType) {
        fields["badgeType"] = badgeName(*info.badgeType);
        fields["badgeColor"] = traceJson(info.badgeColor);
    }
    if (info.badgeDescription) fields["badgeDescription"] = *info.badgeDescription;
    return fields;
}

nlohmann::ordered_json traceJson(const ProfileDetailAnthem& anthem)
{
    const auto& track = anthem.track;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    if (track.name) fields["name"] = *track.name;
    if (track.artists) fields["artists"] = *track.artists;
    if (track.album) fields["album"] = *track.album;
    // Both URLs are written through their text().
    if (track.uri) fields["uri"] = track.uri->text();
    if (track.previewURL) fields["previewURL"] = track.previewURL->text();
    if (track.albumArt) fields["albumArt"] = *track.albumArt;
    return fields;
}

nlohmann::ordered_json traceJson(const std::string& text)
{
    // Also lets traceJsonOrNull accept an optional string.
    return text;
}

nlohmann::ordered_json traceJson(const ProfileInfoViewState& state)
{
    nlohmann::ordered_json attributes = nlohmann::ordered_json::array();
    for (const auto& attribute : state.attributes) {
        attributes.push_back({{"icon", iconName(attribute.iconType)}, {"text", attribute.text}});
    }
    // The badge is null without a type; with one, a missing description is null inside it.
    nlohmann::ordered_json badge = nullptr;
    if (state.badgeType) {
        badge = {{"type", badgeName(*state.badgeType)},
                 {"color", traceJson(state.badgeColor)},
                 {"description", orNull(state.badgeDescription)}};
    }
    return {{"name", state.name}, {"age", orNull(state.ageString)}, {"attributes", attributes}, {"badge", badge}};
}

nlohmann::ordered_json traceJson(const ProfileBioViewState& state)
{
    return {{"bio", orNull(state.bio)}};
}

nlohmann::ordered_json traceJson(const ProfileInterestsViewState& state)
{
    // Built from the same state the interests row uses, so the order and the shared set match what
    // the viewer sees.
    const ProfilePreviewInterestsViewModel model(state.currentUserInterests, state.interests, state.appTheme,
                                                 state.highlightCommonPassion);
    nlohmann::ordered_json pills = nlohmann::ordered_json::array();
    // Pills are the model's items in section 0, in index order, by name.
    for (std::size_t item = 0; item < model.numberOfItems(0); ++item) pills.push_back(model.item(item)->name);
    nlohmann::ordered_json shared = nlohmann::ordered_json::array();
    // shared stays an empty array unless the model highlights common passion, even when common
    // interests exist.
    if (model.highlightCommonPassion()) {
        for (const auto& interest : model.commonInterests()) shared.push_back(interest.name);
    }
    return {{"interests", pills}, {"shared", shared}};
}

nlohmann::ordered_json traceJson(const ProfileExperiencesViewState& state,
                                 const std::shared_ptr<const Localizer>& localizer)
{
    nlohmann::ordered_json episodes = nlohmann::ordered_json::array();
    // Without a series, the title and first page are null and episodes is an empty array.
    if (!state.series) return {{"title", nullptr}, {"episodes", episodes}, {"firstPage", nullptr}};
    const EpisodePages pages(*state.series, localizer);
    for (const auto& episode : pages.series().episodes) {
        episodes.push_back({{"number", episode.number}, {"title", orNull(episode.title)}});
    }
    // Asking for a page the series does not have is logged, so an empty series is not asked.
    const auto firstPage = pages.count() > 0 ? pages.numberTextForPage(0) : std::nullopt;
    // The title comes from the pages' series, the same series the episodes were read from.
    return {{"title", orNull(pages.series().title)}, {"episodes", episodes}, {"firstPage", orNull(firstPage)}};
}

nlohmann::ordered_json traceJson(const Color& color)
{
    // Components are scaled from 0..1 to 0..255 and rounded, e.g. 0.5 becomes 127.5, rounds to 128
    // and prints "80"; opaque white gives "#FFFFFFFF".
    const auto byte = [](double component) { return static_cast<unsigned>(std::lround(component * 255)); };
    // Room for "#", eight hex digits and the terminator.
    char hex[10];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X", byte(color.red), byte(color.green), byte(color.blue),
                  byte(color.alpha));
    return hex;
}

} // namespace zeruv::cli
