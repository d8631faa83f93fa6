/*
 * Turns the provider's operations into events for the analytics service. The back and more-options
 * taps share one unified event, whose nested payload holds only text. Closing and opening a
 * recommended profile send their own event types with flat property objects. Viewing one's own
 * profile sends a view event with no properties. Small helpers turn payload keys, analytics keys
 * and booleans into the strings that the properties use.
 */
#include "profile_detail/analytics/profile_detail_analytics_provider_imp.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "host/analytics/analytics_key.h"
#include "profile_detail/analytics/profile_close_for_user_event.h"
#include "profile_detail/analytics/profile_detail_payload_key.h"
#include "profile_detail/analytics/profile_open_for_user_event.h"
#include "profile_detail/analytics/profile_unified_event.h"
#include "profile_detail/analytics/profile_view_event.h"

namespace zeruv {
namespace {

using Key = ProfileDetailPayloadKey;

// AnalyticsKey constants reach this overload as string views, as setIfPresent's parameter also
// shows.
std::string key(std::string_view name)
{
    return std::string(name);
}

// Payload keys use their raw value, which is the case's own name; for example, Key::hasBio becomes
// "hasBio".
std::string key(ProfileDetailPayloadKey payloadKey)
{
    return std::string(rawValue(payloadKey));
}

// Booleans in the nested payload are sent as text; for example, true becomes "true".
std::string text(bool value)
{
    return value ? "true" : "false";
}

// The backend reads every value of the nested payload as text.
AnalyticsProperties actionTappedPayload(const Analytics::ActionTappedProperty& p)
{
    AnalyticsProperties payload = AnalyticsProperties::object();
    // numPhotosSeen is numeric and goes through std::to_string, so 3 becomes "3". The Spotify and
    // Instagram counts are already strings and are copied as they are.
    payload[key(Key::otherID)] = p.user.otherId;
    payload[key(Key::numPhotosSeen)] = std::to_string(p.user.numPhotosSeen);
    payload[key(Key::hasBio)] = text(p.user.hasBio);
    payload[key(Key::isMatch)] = text(p.user.isMatch);
    payload[key(Key::spotifyAnthemSeen)] = text(p.spotify.spotifyAnthemSeen);
    payload[key(Key::spotifyAnthemPlayed)] = text(p.spotify.spotifyAnthemPlayed);
    payload[key(Key::numSpotifyArtistsSeen)] = p.spotify.numSpotifyArtistsSeen;
    payload[key(Key::numSpotifyArtistsPlayed)] = p.spotify.numSpotifyArtistsPlayed;
    payload[key(Key::numInstagramThumbnailsSeen)] = p.instagram.numInstagramThumbnailsSeen;
    payload[key(Key::numInstagramPhotosSeen)] = p.instagram.numInstagramPhotosSeen;
    return payload;
}

AnalyticsProperties actionTappedProperties(const Analytics::ActionTappedProperty& p)
{
    AnalyticsProperties properties = AnalyticsProperties::object();
    // The page is always the payload key profile, whatever the section is.
    properties[key(AnalyticsKey::nsPage)] = key(Key::profile);
    properties[key(AnalyticsKey::nsSection)] = p.section;
    properties[key(Key::payload)] = actionTappedPayload(p);
    return properties;
}

AnalyticsProperties closeProperties(const std::string& userId, ProfilePreviewExitMethod exitMethod,
                                    bool didZingCurrentUser)
{
    AnalyticsProperties properties = AnalyticsProperties::object();
    properties[key(AnalyticsKey::otherID)] = userId;
    // The exit method is sent as its underlying integer rather than a name; the location type and
    // blend are sent the same way below.
    properties[key(AnalyticsKey::method)] = std::to_underlying(exitMethod);
    // Unlike in the tapped payload, booleans stay JSON booleans here.
    properties[key(AnalyticsKey::didZingCurrentUser)] = didZingCurrentUser;
    return properties;
}

void setIfPresent(AnalyticsProperties& properties, std::string_view name, const std::optional<std::string>& value)
{
    // An absent optional leaves the key out instead of writing null.
    if (value) properties[key(name)] = *value;
}

AnalyticsProperties openProperties(const Analytics::ProfileOpenForUserProperty& p)
{
    AnalyticsProperties properties = AnalyticsProperties::object();
    properties[key(AnalyticsKey::otherID)] = p.userId;
    properties[key(AnalyticsKey::locationType)] = std::to_underlying(p.locationInfoType);
    properties[key(AnalyticsKey::photoCount)] = p.photoCount;
    properties[key(AnalyticsKey::loopCount)] = p.loopCount;
    properties[key(AnalyticsKey::mediaCount)] = p.mediaCount;
    properties[key(AnalyticsKey::didZingCurrentUser)] = p.didZingCurrentUser;
    setIfPresent(properties, AnalyticsKey::teaserType1, p.teaser1Type);
    setIfPresent(properties, AnalyticsKey::teaserValue1, p.teaser1Value);
    properties[key(AnalyticsKey::recsBlend)] = std::to_underlying(p.blend);
    setIfPresent(properties, AnalyticsKey::from, p.from);
    // A total without an account to show it for means nothing to the backend.
    if (!p.instagramName.empty()) {
        properties[key(AnalyticsKey::instagramName)] = p.instagramName;
        properties[key(AnalyticsKey::photoTotal)] = p.instagramPhotoTotal;
    }
    return properties;
}

} // namespace

ProfileDetailAnalyticsProviderImp::ProfileDetailAnalyticsProviderImp(std::shared_ptr<AnalyticsService> analyticsService)
    : analyticsService(std::move(analyticsService))
{}

void ProfileDetailAnalyticsProviderImp::trackMyProfileView()
{
    // Only the event's two strings are sent; this event carries no properties.
    analyticsService->send(Analytics::ProfileViewEvent(key(AnalyticsKey::profile), key(AnalyticsKey::view)));
}

void ProfileDetailAnalyticsProviderImp::trackSendBackTapped(const Analytics::ActionTappedProperty& actionTappedProperty)
{
    // Both taps send the same unified event, so they differ only in what the caller puts in the
    // property.
    trackActionTapped(actionTappedProperty);
}

void ProfileDetailAnalyticsProviderImp::trackSendMoreOptionsTapped(
    const Analytics::ActionTappedProperty& actionTappedProperty)
{
    trackActionTapped(actionTappedProperty);
}

void ProfileDetailAnalyticsProviderImp::trackRecsProfileCloseForUser(const std::string& userId,
                                                                     ProfilePreviewExitMethod exitMethod,
                                                                     bool didZingCurrentUser)
{
    // The recs and profileClose keys name the event; the properties carry the user, the exit
    // method and the zing flag.
    analyticsService->send(
        Analytics::ProfileCloseForUserEvent(key(AnalyticsKey::recs), key(AnalyticsKey::profileClose)),
        closeProperties(userId, exitMethod, didZingCurrentUser));
}

void ProfileDetailAnalyticsProviderImp::trackRecsProfileOpenForUser(
    const Analytics::ProfileOpenForUserProperty& property)
{
    analyticsService->send(Analytics::ProfileOpenForUserEvent(key(AnalyticsKey::recs), key(AnalyticsKey::profileOpen)),
                           openProperties(property));
}

void ProfileDetailAnalyticsProviderImp::trackActionTapped(const Analytics::ActionTappedProperty& actionTappedProperty)
{
    // The unified event carries its one key, and the section and payload come from the property.
    analyticsService->send(Analytics::ProfileUnifiedEvent(key(AnalyticsKey::unifiedEvent)),
                           actionTappedProperties(actionTappedProperty));
}

} // namespace zeruv
