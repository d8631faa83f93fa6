#pragma once

namespace zeruv {

// The colour tokens of the design system that the profile screen uses.
enum class VOVColorKey {
    profileBackground,
    profileLabelPrimary,
    profileLabelSecondary,
    profileIconsTagSmall,
    profileDivider,
    profileShareButton,
    profileExpandButtonBackground,
    profileExpandButtonIcon,
    profileGamepadBackground,
    profileSpotifyPlaybackIcon,
    profileSpotifyPlaybackBackground,
    alibiBackground,
    alibiBorder,
    alibiText,
    alibiBackgroundActive,
    alibiBorderActive,
    alibiTextActive,
};

} // namespace zeruv
