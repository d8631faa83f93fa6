#pragma once

namespace zeruv {

// The text-style tokens (size and weight) of the design system that the profile screen uses.
enum class VOVFontKey {
    title,
    heading1,
    profileSubheading,
    profileInfo,
    profileBio,
    profileAnthemTitle,
    profileAnthemArtist,
    profileShareTitle,
    profileShareBody,
    profileReport,
    alibi,
};

} // namespace zeruv
