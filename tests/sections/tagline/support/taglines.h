/*
 * Shared tagline fixtures for the tagline card tests: one tagline with an image url and one
 * without, and a helper that builds a profile holding given taglines. It also defines a printer so
 * failed comparisons of view states show the tagline's text or "no card".
 */
#pragma once

#include <ostream>
#include <vector>

#include "section_contract/data/profile_detail_user.h"
#include "sections/tagline/profile_tagline_view_state.h"

namespace zeruv {

// Readable test failures.
inline void PrintTo(const ProfileTaglineViewState& state, std::ostream* out)
{
    *out << (state.tagline ? "card \"" + state.tagline->text + "\"" : std::string("no card"));
}

} // namespace zeruv

namespace zeruv::testing {

inline const Tagline sourdough{
    .id = "t1", .text = "Sourdough nerd", .imageUrl = Url::parse("https://images.example.com/sourdough.png")};
// Has no image url, so showing it asks for no image.
inline const Tagline marathon{.id = "t2", .text = "Ran Berlin in 3:58"};

// Every profile has the same user id and first name, so two profiles built here differ only in
// their taglines.
inline ProfileDetailUser profileWith(std::vector<Tagline> taglines)
{
    return ProfileDetailUser{.userID = "u1", .firstName = "Maren", .taglines = std::move(taglines)};
}

} // namespace zeruv::testing
