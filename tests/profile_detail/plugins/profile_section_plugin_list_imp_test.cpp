/*
 * Tests that the section plugin list creates one builder per enabled section, in a fixed order.
 * Tests flip config switches and the Instagram plugin on a test dependency, then map each created
 * builder back to a section type. The module makes real builders, while the Instagram one is a
 * FakeSectionBuilder handed out by a fake plugin. The fixture calls createAll on every read, so a
 * test can change switches between reads and see the effect.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/anthem/profile_anthem_builder_imp.h"
#include "audio/spotify/spotify_builder_imp.h"
#include "doubles/audio_sections_doubles.h"
#include "doubles/child_flow_doubles.h"
#include "doubles/counting_config_service.h"
#include "doubles/own_sections_doubles.h"
#include "doubles/viewer_sections_doubles.h"
#include "experiences/data/experiences_theme_data_manager_imp.h"
#include "experiences/profile_experiences_builder_imp.h"
#include "foundations/streams/just.h"
#include "host/domain/spotify.h"
#include "interests/profile_interests_builder_imp.h"
#include "section_contract/data/profile_detail_config_data_manager_imp.h"
#include "profile_detail/plugins/profile_section_plugin_list_imp.h"
#include "profile_info/section/profile_info_builder_imp.h"
#include "section_contract/config/profile_detail.h"
#include "sections/bio/profile_bio_builder_imp.h"
#include "support/profile_detail_fixtures.h"
#include "theme/app_theme_data_manager_imp.h"
#include "theme/fake_theme_context.h"

using ::testing::ElementsAreArray;
using namespace zeruv;
using namespace zeruv::testing;

namespace {

using Type = ProfileSectionType;

class FakeInstagramCollectionPlugin final : public InstagramCollectionPlugin {
public:
    // Returns nothing while disabled and otherwise whatever builder was assigned, so the fake
    // alone decides whether the Instagram section appears.
    std::optional<std::shared_ptr<ProfileSectionBuilder>> create(const std::monostate& /*state*/) override
    {
        if (!isEnabled) {
            return std::nullopt;
        }
        return builder;
    }

    bool isEnabled = false;
    std::shared_ptr<ProfileSectionBuilder> builder;
};

class SectionsDependency final
    : public WithViewerSections<WithAudioSections<WithOwnSections<ProfileSectionPluginListDependency>>> {
public:
    explicit SectionsDependency(Journal& journal)
        : instagramBuilder(std::make_shared<FakeSectionBuilder>(Type::instagram, true, journal))
    {
        // Done in the body because instagram, declared before instagramBuilder, is already
        // constructed by then. It wires the fake plugin to hand out this builder.
        instagram->builder = instagramBuilder;
    }

    std::shared_ptr<ConfigProtocol> configService() const override { return config; }
    std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin() const override { return instagram; }
    AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const override
    {
        // Publishes a single empty user, so the sections know no user data.
        return Just(std::optional<ProfileDetailUser>());
    }
    std::shared_ptr<AppThemeDataManager> appThemeDataManager() const override
    {
        // Each call makes a fresh manager, but every manager shares the same FakeThemeContext.
        return std::make_shared<AppThemeDataManagerImp>(themes);
    }
    std::shared_ptr<ExperiencesThemeDataManager> experiencesThemeDataManager() const override
    {
        return std::make_shared<ExperiencesThemeDataManagerImp>(themes);
    }

    const std::shared_ptr<CountingConfigService> config = std::make_shared<CountingConfigService>();
    const std::shared_ptr<FakeThemeContext> themes = std::make_shared<FakeThemeContext>();
    const std::shared_ptr<FakeInstagramCollectionPlugin> instagram = std::make_shared<FakeInstagramCollectionPlugin>();
    const std::shared_ptr<FakeSectionBuilder> instagramBuilder;
};

// The module makes every section itself but the Instagram one, which is the dependency's.
ProfileSectionType typeOf(const ProfileSectionBuilder& builder)
{
    if (dynamic_cast<const ProfileInfoBuilderImp*>(&builder)) return Type::info;
    if (dynamic_cast<const ProfileInterestsBuilderImp*>(&builder)) return Type::interests;
    if (dynamic_cast<const ProfileBioBuilderImp*>(&builder)) return Type::bio;
    if (dynamic_cast<const ProfileExperiencesBuilderImp*>(&builder)) return Type::experiences;
    if (dynamic_cast<const ProfileAnthemBuilderImp*>(&builder)) return Type::anthem;
    if (dynamic_cast<const SpotifyBuilderImp*>(&builder)) return Type::spotify;
    // Any other builder must be a FakeSectionBuilder. Otherwise the reference dynamic_cast throws
    // std::bad_cast, which fails the test instead of yielding a wrong type.
    return dynamic_cast<const FakeSectionBuilder&>(builder).type();
}

class ProfileSectionPluginListImpTest : public ::testing::Test {
protected:
    std::vector<ProfileSectionType> createdTypes()
    {
        std::vector<ProfileSectionType> types;
        for (const auto& builder : list.createAll()) types.push_back(typeOf(*builder));
        return types;
    }

    Journal journal;
    const std::shared_ptr<SectionsDependency> dependency = std::make_shared<SectionsDependency>(journal);
    // The list is built over the dependency and a config data manager holding sampleConfig, so the
    // switches set on dependency->config are what the list reads.
    ProfileSectionPluginListImp list{std::make_shared<ProfileSectionPluginListComponent>(
        dependency, std::make_shared<ProfileDetailConfigDataManagerImp>(fixtures::sampleConfig()))};
};

// One row of the switch table. name becomes the test name, the four flags set the interests,
// experiences, music and Instagram switches, and expected is the order the sections should be
// created in.
struct SwitchCase {
    const char* name;
    bool interests;
    bool experiences;
    bool music;
    bool instagram;
    std::vector<ProfileSectionType> expected;
};

class SectionSwitchesTest : public ProfileSectionPluginListImpTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SectionSwitchesTest, OffersTheEnabledSectionsInColumnOrder)
{
    const auto& param = GetParam();
    dependency->config->set(ProfileDetail::isInterestsSectionEnabled(), param.interests);
    dependency->config->set(ProfileDetail::isExperiencesSectionEnabled(), param.experiences);
    // The music switch governs two sections, anthem and spotify, as the music row shows.
    dependency->config->set(Spotify::isEnabled(), param.music);
    dependency->instagram->isEnabled = param.instagram;

    EXPECT_THAT(createdTypes(), ElementsAreArray(param.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SectionSwitchesTest,
    ::testing::Values(SwitchCase{"all_off", false, false, false, false, {Type::info, Type::bio}},
                      SwitchCase{"instagram_only", false, false, false, true, {Type::info, Type::bio, Type::instagram}},
                      SwitchCase{"interests", true, false, false, false, {Type::info, Type::interests, Type::bio}},
                      SwitchCase{"experiences", false, true, false, false, {Type::info, Type::bio, Type::experiences}},
                      SwitchCase{
                          "music", false, false, true, false, {Type::info, Type::bio, Type::anthem, Type::spotify}},
                      SwitchCase{"all_on",
                                 true,
                                 true,
                                 true,
                                 true,
                                 {Type::info, Type::interests, Type::bio, Type::experiences, Type::anthem,
                                  Type::spotify, Type::instagram}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileSectionPluginListImpTest, ReadsTheSwitchesEachTimeTheSectionsAreCreated)
{
    // Before any switch is set, only info and bio are made. The second read then picks up the new
    // settings without rebuilding the list.
    EXPECT_THAT(createdTypes(), ElementsAreArray({Type::info, Type::bio}));

    dependency->config->set(ProfileDetail::isInterestsSectionEnabled(), true);
    dependency->instagram->isEnabled = true;

    EXPECT_THAT(createdTypes(), ElementsAreArray({Type::info, Type::interests, Type::bio, Type::instagram}));
}

} // namespace
