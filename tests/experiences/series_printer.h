/*
 * Gives GoogleTest printers for episodes and series, so failed assertions show an episode number
 * or a series title and size.
 */
#pragma once

#include <ostream>

#include "host/domain/series.h"

namespace zeruv {

// Readable test failures.
inline void PrintTo(const Episode& episode, std::ostream* out)
{
    *out << "EP " << episode.number;
}

// A series without a title prints as empty quotes.
inline void PrintTo(const Series& series, std::ostream* out)
{
    *out << "series \"" << series.title.value_or("") << "\" of " << series.episodes.size() << " episode(s)";
}

} // namespace zeruv
