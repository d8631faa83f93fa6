#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "host/color.h"
#include "host/domain/app_theme.h"
#include "host/domain/interest.h"

namespace zeruv {

// Where a pill grid's interests come from: the viewer editing their own, or a profile shown to
// them.
enum class InterestsViewModelSource { editing, profilePreview };

// How a pill grid lines its pills up: rows from the leading edge, pills at the top of their row.
struct AlignedFlowLayout {
    enum class HorizontalAlignment { leading, center, trailing };
    enum class VerticalAlignment { top, center, bottom };

    HorizontalAlignment horizontalAlignment = HorizontalAlignment::leading;
    VerticalAlignment verticalAlignment = VerticalAlignment::top;

    bool operator==(const AlignedFlowLayout&) const = default;
};

// What a pill grid reads: the interests in display order, which of them are selected or shared,
// and whether they may be toggled. Used on the main thread.
class InterestsViewModelProtocol {
public:
    virtual ~InterestsViewModelProtocol() = default;

    [[nodiscard]] virtual InterestsViewModelSource source() const = 0;
    [[nodiscard]] virtual const AlignedFlowLayout& layout() const = 0;
    [[nodiscard]] virtual bool enableToggling() const = 0;
    [[nodiscard]] virtual const std::vector<Interest>& availableInterests() const = 0;
    [[nodiscard]] virtual const std::vector<Interest>& selectedInterests() const = 0;
    [[nodiscard]] virtual const std::vector<Interest>& commonInterests() const = 0;
    [[nodiscard]] virtual bool highlightCommonPassion() const = 0;
    [[nodiscard]] virtual bool shouldUseGradientForCommonPassion() const = 0;
    [[nodiscard]] virtual const std::optional<AppTheme>& theme() const = 0;
    virtual void setTheme(std::optional<AppTheme> theme) = 0;

    // Called after the interests change.
    virtual void onDidUpdateInterests(std::function<void()> callback) = 0;
    virtual void updateInterests(const std::vector<Interest>& interests, bool shuffle) = 0;
    // Whether the interest at `item` changed its selection.
    virtual bool toggleInterest(std::size_t item) = 0;

    [[nodiscard]] virtual std::size_t numberOfItems(int section) const = 0;
    // The interest shown at `item`; none past the end.
    [[nodiscard]] virtual std::optional<Interest> item(std::size_t item) const = 0;
    // The colours of a shared interest's gradient; empty for a plain pill.
    [[nodiscard]] virtual std::vector<Color> gradient(const Interest& interest) const = 0;
};

} // namespace zeruv
