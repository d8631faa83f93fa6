/*
 * Builds the read-only preview model's lists once, at construction. The profile's interests are
 * split by ID into those the viewer shares and the rest, and the shared ones go first in the
 * displayed list that item reads by index. The edit methods only log at level 4 and change
 * nothing.
 */
#include "interests/profile_preview_interests_view_model.h"

#include <string_view>
#include <unordered_set>
#include <utility>

#include "foundations/streams/log.h"

namespace zeruv {

namespace {

// Every interest without an ID maps to the same empty view, so such interests all match one
// another.
std::string_view identifier(const Interest& interest)
{
    return interest.id ? std::string_view(*interest.id) : std::string_view();
}

} // namespace

ProfilePreviewInterestsViewModel::ProfilePreviewInterestsViewModel(std::vector<Interest> currentUserInterests,
                                                                   std::vector<Interest> interests,
                                                                   std::optional<AppTheme> theme,
                                                                   bool highlightCommonPassion)
    : availableInterests_(std::move(interests)), currentUserInterests_(std::move(currentUserInterests)),
      theme_(std::move(theme)), highlightCommonPassion_(highlightCommonPassion)
{
    // A set of the viewer's IDs keeps the split linear in the number of interests; the split is
    // stable, so each group keeps the profile's order.
    std::unordered_set<std::string_view> viewerIDs;
    // The views point into currentUserInterests_' strings, which outlive this local set.
    viewerIDs.reserve(currentUserInterests_.size());
    for (const auto& interest : currentUserInterests_) viewerIDs.insert(identifier(interest));
    // For example, viewer {a, c} and profile {a, b, c, d} give common {a, c}, selected {b, d} and
    // displayed {a, c, b, d}. A repeated profile ID puts each copy in the same group.
    for (const auto& interest : availableInterests_) {
        (viewerIDs.contains(identifier(interest)) ? commonInterests_ : selectedInterests_).push_back(interest);
    }
    displayed_.reserve(availableInterests_.size());
    displayed_.insert(displayed_.end(), commonInterests_.begin(), commonInterests_.end());
    displayed_.insert(displayed_.end(), selectedInterests_.begin(), selectedInterests_.end());
}

void ProfilePreviewInterestsViewModel::updateInterests(const std::vector<Interest>& /*interests*/, bool /*shuffle*/)
{
    log(4, [] { return AnyLoggable{"Unexpected"}; });
}

bool ProfilePreviewInterestsViewModel::toggleInterest(std::size_t /*item*/)
{
    log(4, [] { return AnyLoggable{"Unexpected"}; });
    return false;
}

std::optional<Interest> ProfilePreviewInterestsViewModel::item(std::size_t item) const
{
    // An out-of-range index gives nullopt instead of reading past the list.
    if (item >= displayed_.size()) return std::nullopt;
    return displayed_[item];
}

} // namespace zeruv
