#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "interests/interests_view_model_protocol.h"

namespace zeruv {

// A profile's interests as the viewer sees them, read-only: the ones the viewer shares come
// first, each group in the profile's own order. Two interests are the same when their IDs are
// equal, an absent ID counting as the empty one. Refuses every edit (logged).
class ProfilePreviewInterestsViewModel final : public InterestsViewModelProtocol {
public:
    ProfilePreviewInterestsViewModel(std::vector<Interest> currentUserInterests, std::vector<Interest> interests,
                                     std::optional<AppTheme> theme, bool highlightCommonPassion);

    [[nodiscard]] InterestsViewModelSource source() const override { return InterestsViewModelSource::profilePreview; }
    [[nodiscard]] const AlignedFlowLayout& layout() const override { return layout_; }
    [[nodiscard]] bool enableToggling() const override { return false; }
    [[nodiscard]] const std::vector<Interest>& availableInterests() const override { return availableInterests_; }
    // The profile's interests the viewer does not share.
    [[nodiscard]] const std::vector<Interest>& selectedInterests() const override { return selectedInterests_; }
    // The profile's interests the viewer shares.
    [[nodiscard]] const std::vector<Interest>& commonInterests() const override { return commonInterests_; }
    [[nodiscard]] bool highlightCommonPassion() const override { return highlightCommonPassion_; }
    [[nodiscard]] bool shouldUseGradientForCommonPassion() const override { return false; }
    [[nodiscard]] const std::optional<AppTheme>& theme() const override { return theme_; }
    void setTheme(std::optional<AppTheme> theme) override { theme_ = std::move(theme); }
    [[nodiscard]] const std::vector<Interest>& currentUserInterests() const { return currentUserInterests_; }

    // The interests never change, so the callback is never due and is not kept.
    void onDidUpdateInterests(std::function<void()> /*callback*/) override {}
    void updateInterests(const std::vector<Interest>& interests, bool shuffle) override;
    bool toggleInterest(std::size_t item) override;

    // Every section shows the same list.
    [[nodiscard]] std::size_t numberOfItems(int /*section*/) const override { return displayed_.size(); }
    [[nodiscard]] std::optional<Interest> item(std::size_t item) const override;
    [[nodiscard]] std::vector<Color> gradient(const Interest& /*interest*/) const override { return {}; }

private:
    const AlignedFlowLayout layout_{};
    const std::vector<Interest> availableInterests_;
    const std::vector<Interest> currentUserInterests_;
    std::vector<Interest> selectedInterests_;
    std::vector<Interest> commonInterests_;
    // Shared ones first, then the rest; made once, as nothing here changes the lists later.
    std::vector<Interest> displayed_;
    std::optional<AppTheme> theme_;
    bool highlightCommonPassion_;
};

} // namespace zeruv
