#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "host/domain/episode.h"
#include "host/domain/series.h"
#include "host/localization/localizer.h"

namespace zeruv {

// The episodes of a series as pages of a paging list, one episode a page, and the header's text
// for each: "EP/3" in the viewer's language. A page outside the series is logged and has none.
class EpisodePages {
public:
    EpisodePages(Series series, std::shared_ptr<const Localizer> localizer);

    [[nodiscard]] const Series& series() const { return series_; }
    [[nodiscard]] std::size_t count() const { return series_.episodes.size(); }
    // The page indicator is shown only when there is more than one page.
    [[nodiscard]] bool showsPageIndicator() const { return count() > 1; }

    // The episode a card at `row` shows.
    [[nodiscard]] const Episode* episodeAt(std::size_t row) const;
    // The episode number text for the page the list settled on.
    [[nodiscard]] std::optional<std::string> numberTextForPage(std::size_t page) const;

private:
    const Series series_;
    const std::shared_ptr<const Localizer> localizer_;
};

} // namespace zeruv
