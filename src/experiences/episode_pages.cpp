/*
 * Guards index lookups into the series' episodes and builds each page header's episode-number
 * text.
 */
#include "experiences/episode_pages.h"

#include <utility>

#include "foundations/streams/log.h"

namespace zeruv {

EpisodePages::EpisodePages(Series series, std::shared_ptr<const Localizer> localizer)
    : series_(std::move(series)), localizer_(std::move(localizer))
{}

// The pointer goes into series_, so it is valid only while this object lives; a row past the end
// gives null.
const Episode* EpisodePages::episodeAt(std::size_t row) const
{
    if (row >= count()) {
        log(5, [] { return AnyLoggable{"Trying to access episode that does not exist at index"}; },
            {{"index", std::to_string(row)}});
        return nullptr;
    }
    return &series_.episodes[row];
}

// The page index only picks the episode; the text shows that episode's own number.
std::optional<std::string> EpisodePages::numberTextForPage(std::size_t page) const
{
    if (page >= count()) {
        log(5, [] { return AnyLoggable{"Scrolled to episode page, but episode should not exist"}; },
            {{"pageNumber", std::to_string(page)}});
        return std::nullopt;
    }
    // Localized prefix, slash, then the episode's number: an episode numbered 3 on page 0 reads
    // "EP/3" when the text for profile.ep is "EP".
    return localizer_->localizedText("Localized", "profile.ep", "EP") + "/" +
           std::to_string(series_.episodes[page].number);
}

} // namespace zeruv
