/*
 * Tests when the whisper plugin offers its builder. The cases expect it when the profile was
 * opened from likesYou or likeNotification, the whisper switch is on, and the suppression provider
 * does not suppress. When offered, it is the dependency's own builder. Each case builds its own
 * dependency and plugin, because the open-from value comes from a config handed to the data
 * manager when it is constructed.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "doubles/child_flow_doubles.h"
#include "doubles/counting_config_service.h"
#include "doubles/host_doubles.h"
#include "profile_detail/data/profile_detail_config_data_manager_imp.h"
#include "section_contract/config/profile_detail.h"
#include "sections/whisper/profile_whisper_plugin_imp.h"
#include "support/profile_detail_fixtures.h"

using namespace zeruv;
using namespace zeruv::testing;

namespace {

class WhisperDependency final : public ProfileWhisperPluginDependency {
public:
    explicit WhisperDependency(Journal& journal) : whisper(std::make_shared<FakeWhisperBuilder>(journal)) {}

    std::shared_ptr<ConfigProtocol> configService() const override { return config; }
    std::shared_ptr<WhisperSuppressionProvider> whisperSuppressionProvider() const override { return suppression; }
    std::shared_ptr<ProfileWhisperBuilder> profileWhisperBuilder() const override { return whisper; }

    const std::shared_ptr<CountingConfigService> config = std::make_shared<CountingConfigService>();
    const std::shared_ptr<FakeWhisperSuppression> suppression = std::make_shared<FakeWhisperSuppression>();
    const std::shared_ptr<FakeWhisperBuilder> whisper;
};

struct WhisperCase {
    const char* name;
    ProfileDetailOpenFrom openFrom;
    bool switchOn;
    bool suppressed;
    bool expectEnabled;
};

class WhisperPluginTest : public ::testing::TestWithParam<WhisperCase> {};

TEST_P(WhisperPluginTest, OffersTheNoteWhenOpenedFromALikeWhileSwitchedOnAndNotHeldBack)
{
    const auto& param = GetParam();
    Journal journal;
    const auto dependency = std::make_shared<WhisperDependency>(journal);
    auto config = fixtures::sampleConfig();
    // sampleConfig opens from starlist, so each row overrides that here, before the data manager
    // is built from the config.
    config.openFrom = param.openFrom;
    dependency->config->set(ProfileDetail::isWhisperEnabled(), param.switchOn);
    dependency->suppression->suppresses = param.suppressed;
    ProfileWhisperPluginImp plugin{std::make_shared<ProfileWhisperPluginComponent>(
        dependency, std::make_shared<ProfileDetailConfigDataManagerImp>(config))};

    const auto builder = plugin.create();

    EXPECT_EQ(builder.has_value(), param.expectEnabled);
    if (builder) {
        // Pointer equality: the plugin passes on the dependency's builder instance.
        EXPECT_EQ(*builder, dependency->whisper);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhisperPluginTest,
    ::testing::Values(WhisperCase{"likes_you", ProfileDetailOpenFrom::likesYou, true, false, true},
                      WhisperCase{"like_notification", ProfileDetailOpenFrom::likeNotification, true, false, true},
                      WhisperCase{"held_back", ProfileDetailOpenFrom::likesYou, true, true, false},
                      WhisperCase{"from_recs", ProfileDetailOpenFrom::recs, true, false, false},
                      WhisperCase{"from_matches", ProfileDetailOpenFrom::matches, true, false, false},
                      WhisperCase{"switched_off", ProfileDetailOpenFrom::likeNotification, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
