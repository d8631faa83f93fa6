/*
 * Tests two static parts of ProfileShareSheet: offeredActivities, which filters the platform's
 * share targets, and outcome, which turns the chosen target and whether it took the share into a
 * ProfileShareOutcome. Target is a minimal ShareActivity that answers with its type, and PrintTo
 * makes failed outcome comparisons readable.
 */
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sections/share/profile_share_sheet.h"

namespace zeruv {

// Readable test failures.
inline void PrintTo(const ProfileShareOutcome& outcome, std::ostream* out)
{
    *out << outcome.userActionType << "/" << outcome.userActionValue << " to "
         << outcome.shareTargetApp.value_or("no target") << (outcome.completed ? ", completed" : ", not completed");
}

namespace {

using ::testing::ElementsAre;

// A target known only by its identifier.
class Target final : public ShareActivity {
public:
    // Only activityType matters to the filter; the title repeats the type, the icon is empty and
    // perform always reports success.
    explicit Target(std::string_view type) : type_(type) {}

    std::string activityType() const override { return type_; }
    std::string title() const override { return type_; }
    EncodedImage icon() const override { return {}; }
    bool perform(const ShareItem& /*item*/) override { return true; }

private:
    std::string type_;
};

// Reduces activities to their types so the filtered list can be compared in order with
// ElementsAre.
std::vector<std::string> typesOf(const std::vector<std::shared_ptr<ShareActivity>>& activities)
{
    std::vector<std::string> types;
    for (const auto& activity : activities) types.push_back(activity->activityType());
    return types;
}

TEST(ProfileShareSheetTest, OffersEveryTargetButThePlatformsPrintingFilingAndPostingOnesInTheirOrder)
{
    // Platform types and app identifiers mixed in no particular order, to show the filter keeps
    // the input order of what it lets through.
    const std::vector<std::string_view> platformTargets{
        ShareActivityType::saveToCameraRoll,
        ShareActivityType::message,
        ShareActivityType::print,
        ShareActivityType::assignToContact,
        "com.example.chat",
        ShareActivityType::addToReadingList,
        ShareActivityType::postToFlickr,
        ShareActivityType::postToVimeo,
        ShareActivityType::copyToPasteboard,
        ShareActivityType::postToFacebook,
        ShareActivityType::postToTwitter,
        ShareActivityType::postToWeibo,
        ShareActivityType::mail,
        "com.example.mail",
        ShareActivityType::openInIBooks,
        ShareActivityType::postToTencentWeibo,
        ShareActivityType::markupAsPDF,
    };
    std::vector<std::shared_ptr<ShareActivity>> activities;
    for (const auto type : platformTargets) activities.push_back(std::make_shared<Target>(type));

    // Only message, pasteboard copy and the two app identifiers survive; the platform's own mail
    // type is dropped while com.example.mail is kept, so the filter matches whole type strings,
    // not names that look alike.
    EXPECT_THAT(typesOf(ProfileShareSheet::offeredActivities(activities)),
                ElementsAre(ShareActivityType::message, "com.example.chat", ShareActivityType::copyToPasteboard,
                            "com.example.mail"));
}

TEST(ProfileShareSheetTest, TheOutcomeNamesTheInteractionByWhetherTheTargetTookTheShare)
{
    struct Case {
        const char* name;
        std::optional<std::string> target;
        bool completed;
        ProfileShareOutcome expected;
    };
    // A target that did not take the share counts as a cancel but still names the target, while a
    // cancel without a target leaves shareTargetApp empty.
    const Case cases[] = {
        {"shared to a target", "com.example.chat", true, {"select", "activity_type", "com.example.chat", true}},
        {"a target that did not take it",
         "com.example.chat",
         false,
         {"cancel", "cancel_button", "com.example.chat", false}},
        {"cancelled", std::nullopt, false, {"cancel", "cancel_button", std::nullopt, false}},
    };
    for (const auto& c : cases) {
        // The case name is streamed after the check so a failure says which row broke.
        EXPECT_EQ(ProfileShareSheet::outcome(c.target, c.completed), c.expected) << c.name;
    }
}

} // namespace
} // namespace zeruv
