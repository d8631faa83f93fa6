/*
 * Tests when the tagline plugin offers its builder. The cases expect it for a known user whose
 * media hold no video, and only while the tagline switch is on. When offered, it is the
 * dependency's own builder instance. CountingConfigService counts reads, which lets the last test
 * show that the switch goes unread when there is no user.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "doubles/child_flow_doubles.h"
#include "doubles/counting_config_service.h"
#include "doubles/data_manager_doubles.h"
#include "section_contract/config/profile_detail.h"
#include "sections/tagline/profile_tagline_plugin_imp.h"

using namespace zeruv;
using namespace zeruv::testing;

namespace {

class TaglineDependency final : public ProfileTaglinePluginDependency {
public:
    explicit TaglineDependency(Journal& journal) : tagline(std::make_shared<FakeTaglineBuilder>(journal)) {}

    std::shared_ptr<ConfigProtocol> configService() const override { return config; }
    std::shared_ptr<ProfileDetailUserDataManager> profileDetailUserDataManager() const override { return users; }
    std::shared_ptr<ProfileTaglineBuilder> profileTaglineBuilder() const override { return tagline; }

    const std::shared_ptr<CountingConfigService> config = std::make_shared<CountingConfigService>();
    const std::shared_ptr<FakeUserDataManager> users = std::make_shared<FakeUserDataManager>();
    const std::shared_ptr<FakeTaglineBuilder> tagline;
};

ProfileDetailUser userWithMedia(bool hasVideo)
{
    // Both assets share one URL, and only the second asset's kind varies. The user therefore has a
    // video exactly when hasVideo is true.
    const auto url = *Url::parse("https://media/1");
    return ProfileDetailUser{
        .userID = "u1",
        .sortedMediaAssets = {MediaAsset{.kind = MediaAsset::Kind::image, .url = url},
                              MediaAsset{.kind = hasVideo ? MediaAsset::Kind::video : MediaAsset::Kind::image,
                                         .url = url}},
    };
}

struct TaglineCase {
    const char* name;
    std::optional<bool> userHasVideo; // absent: no profile is known
    bool switchOn;
    bool expectEnabled;
};

class TaglinePluginTest : public ::testing::TestWithParam<TaglineCase> {
protected:
    Journal journal;
    const std::shared_ptr<TaglineDependency> dependency = std::make_shared<TaglineDependency>(journal);
    ProfileTaglinePluginImp plugin{std::make_shared<ProfileTaglinePluginComponent>(dependency)};
};

TEST_P(TaglinePluginTest, OffersTheCardForAKnownProfileWithoutVideoWhileSwitchedOn)
{
    const auto& param = GetParam();
    if (param.userHasVideo) {
        // Only rows with a userHasVideo value give the fake a current user.
        dependency->users->current = userWithMedia(*param.userHasVideo);
    }
    dependency->config->set(ProfileDetail::isTaglineEnabled(), param.switchOn);

    const auto builder = plugin.create();

    EXPECT_EQ(builder.has_value(), param.expectEnabled);
    if (builder) {
        // Compares shared pointers, so the plugin must return the dependency's builder itself.
        EXPECT_EQ(*builder, dependency->tagline);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TaglinePluginTest,
                         ::testing::Values(TaglineCase{"no_profile", std::nullopt, true, false},
                                           TaglineCase{"switched_off", false, false, false},
                                           TaglineCase{"photos_only", false, true, true},
                                           TaglineCase{"with_video", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TaglinePluginWithoutProfileTest, DoesNotReadTheSwitch)
{
    Journal journal;
    const auto dependency = std::make_shared<TaglineDependency>(journal);
    ProfileTaglinePluginImp plugin{std::make_shared<ProfileTaglinePluginComponent>(dependency)};

    EXPECT_FALSE(plugin.create().has_value());
    // Zero reads shows that create checks the user first and returns before it would look the
    // switch up.
    EXPECT_EQ(dependency->config->reads, 0);
}

} // namespace
