/*
 * Serves each design token as a stream from a subject that is created lazily, one per key, and
 * seeded with the token's fixed default. The color and font calls and the setters all reach the
 * same subject through colorSubject or fontSubject. Those helpers insert the subject under the
 * mutex the first time a key is asked for. As a result, a setColor made before anyone subscribes
 * is still the value later subscribers start from.
 */
#include "host/style/default_vov.h"

namespace zeruv {

AnyPublisher<Color> DefaultVOV::color(VOVColorKey key) const
{
    return colorSubject(key).asPublisher();
}

AnyPublisher<FontStyle> DefaultVOV::font(VOVFontKey key) const
{
    return fontSubject(key).asPublisher();
}

void DefaultVOV::setColor(VOVColorKey key, const Color& color)
{
    // The send runs after colorSubject has returned, so the mutex is not held while subscribers
    // are called.
    colorSubject(key).send(color);
}

void DefaultVOV::setFont(VOVFontKey key, const FontStyle& font)
{
    fontSubject(key).send(font);
}

CurrentValueSubject<Color> DefaultVOV::colorSubject(VOVColorKey key) const
{
    std::lock_guard lock(mutex_);
    // try_emplace inserts only when the key is missing, so a color set earlier is not reset to its
    // default. defaultColor is still evaluated on every call.
    return colors_.try_emplace(key, defaultColor(key)).first->second;
}

CurrentValueSubject<FontStyle> DefaultVOV::fontSubject(VOVFontKey key) const
{
    std::lock_guard lock(mutex_);
    return fonts_.try_emplace(key, defaultFont(key)).first->second;
}

// Every enumerator has a case, so a new token without a value does not compile.
Color DefaultVOV::defaultColor(VOVColorKey key)
{
    // Cases that share a value fall through. For example, profileShareButton and
    // profileExpandButtonBackground get the same color, and alibiBorderActive and alibiTextActive
    // get the same color.
    switch (key) {
    case VOVColorKey::profileBackground:
        return Color::white();
    case VOVColorKey::profileLabelPrimary:
        return Color::fromRgb(0x303742);
    case VOVColorKey::profileLabelSecondary:
        return Color::fromRgb(0x667180);
    case VOVColorKey::profileIconsTagSmall:
        return Color::fromRgb(0x6C6566);
    case VOVColorKey::profileDivider:
        return Color::fromRgb(0xE6E8EB);
    case VOVColorKey::profileShareButton:
    case VOVColorKey::profileExpandButtonBackground:
        return Color::fromRgb(0xFD5068);
    case VOVColorKey::profileExpandButtonIcon:
        return Color::white();
    case VOVColorKey::profileGamepadBackground:
        // Unlike every other default here, this one is translucent: white at 90% opacity.
        return Color::white().withAlpha(0.9);
    case VOVColorKey::profileSpotifyPlaybackIcon:
        return Color::white();
    case VOVColorKey::profileSpotifyPlaybackBackground:
        return Color::fromRgb(0x30D667);
    case VOVColorKey::alibiBackground:
        return Color::white();
    case VOVColorKey::alibiBorder:
        return Color::fromRgb(0xC4C8CC);
    case VOVColorKey::alibiText:
        return Color::fromRgb(0x505965);
    case VOVColorKey::alibiBackgroundActive:
        return Color::white();
    case VOVColorKey::alibiBorderActive:
    case VOVColorKey::alibiTextActive:
        return Color::fromRgb(0xFD5068);
    }
    // This is reached only by a key value that is none of the enumerators, such as one cast from
    // an integer. It yields a clear color.
    return Color::clear();
}

FontStyle DefaultVOV::defaultFont(VOVFontKey key)
{
    switch (key) {
    case VOVFontKey::title:
        // Sizes are in device-independent pixels.
        return {36, FontWeight::heavy};
    case VOVFontKey::heading1:
        return {28, FontWeight::medium};
    case VOVFontKey::profileSubheading:
        return {20, FontWeight::bold};
    case VOVFontKey::profileInfo:
        return {18, FontWeight::medium};
    case VOVFontKey::profileBio:
        return {18, FontWeight::regular};
    case VOVFontKey::profileAnthemTitle:
        return {18, FontWeight::medium};
    case VOVFontKey::profileAnthemArtist:
        return {14, FontWeight::medium};
    case VOVFontKey::profileShareTitle:
        return {14, FontWeight::bold};
    case VOVFontKey::profileShareBody:
        return {12, FontWeight::regular};
    case VOVFontKey::profileReport:
        return {14, FontWeight::semibold};
    case VOVFontKey::alibi:
        return {12, FontWeight::bold};
    }
    // This is reached only by a key outside the enumerators. It yields FontStyle's defaults, which
    // are size 0 and regular weight.
    return {};
}

} // namespace zeruv
