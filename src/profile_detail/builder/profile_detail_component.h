/*
 * Declares the scope object of one profile detail screen. It is the Component over the host's
 * dependency and also the dependency of five children: section plugin list, tagline plugin,
 * whisper plugin, photo viewer and share sheet. One object therefore answers all their lookups.
 * The builder takes the shared subjects from it to connect worker, context and plugins, and makes
 * the child components through it. Only the profile source is stored here; everything else comes
 * from the parent or from values shared within the component.
 */
#pragma once

#include <memory>
#include <optional>

#include "foundations/node/component.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/passthrough_subject.h"
#include "host/result.h"
#include "profile_detail/builder/profile_detail_dependency.h"
#include "profile_detail/plugins/profile_section_plugin_list_component.h"
#include "profile_detail/plugins/profile_section_plugin_list_dependency.h"
#include "section_contract/data/profile_detail_config_data_manager.h"
#include "section_contract/data/profile_detail_user.h"
#include "section_contract/data/profile_detail_user_data_manager.h"
#include "sections/instagram/instagram_photo_viewer_dependency.h"
#include "sections/share/profile_share_dependency.h"
#include "sections/share/profile_share_intent.h"
#include "sections/tagline/profile_tagline_plugin_component.h"
#include "sections/tagline/profile_tagline_plugin_dependency.h"
#include "sections/whisper/profile_whisper_plugin_component.h"
#include "sections/whisper/profile_whisper_plugin_dependency.h"

namespace zeruv {

// The scope of one profile detail screen: the host's dependency, the profile source of this
// screen, and what the screen's parts share. Each value below is made once per component.
class ProfileDetailComponent : public Component<ProfileDetailDependency>,
                               public ProfileSectionPluginListDependency,
                               public ProfileTaglinePluginDependency,
                               public ProfileWhisperPluginDependency,
                               public InstagramPhotoViewerDependency,
                               public ProfileShareDependency {
public:
    // The parent is shared by every screen the builder makes. The second argument is the one
    // per-screen input and is what profileDetailUserDataManager returns.
    ProfileDetailComponent(std::shared_ptr<ProfileDetailDependency> parent,
                           std::shared_ptr<ProfileDetailUserDataManager> dynamicDependency);

    // Returns the stored pointer itself, so the builder's observation action and any child asking
    // this scope read the same source.
    [[nodiscard]] std::shared_ptr<ProfileDetailUserDataManager> profileDetailUserDataManager() const override
    {
        return profileDetailUserDataManager_;
    }
    // Share-link outcomes, from the worker to the context.
    [[nodiscard]] PassthroughSubject<Result<ProfileShareIntent>> shareIntentSubject() const;
    // The profile every part of the screen observes; absent until the host publishes one.
    [[nodiscard]] CurrentValueSubject<std::optional<ProfileDetailUser>> profileDetailUserSubject() const;
    // The "is_tagline_card_enabled" and "is_whisper_note_enabled" switches: false until the
    // configuration service reports a value, then every value it reports.
    [[nodiscard]] AnyPublisher<bool> taglineEnabledPublisher() const;
    // Callers get publishers, so they can follow a switch but not set it.
    [[nodiscard]] AnyPublisher<bool> whisperEnabledPublisher() const;

    // Each of these three makes a new child scope per call, with this component as its parent; the
    // builder calls each once per screen.
    [[nodiscard]] std::shared_ptr<ProfileSectionPluginListComponent>
    profileSectionPluginListComponent(std::shared_ptr<ProfileDetailConfigDataManager> configDataManager) const;
    [[nodiscard]] std::shared_ptr<ProfileTaglinePluginComponent> profileTaglinePluginComponent() const;
    // Takes the config data manager so the whisper plugin reads the same configuration source as
    // this build.
    [[nodiscard]] std::shared_ptr<ProfileWhisperPluginComponent>
    profileWhisperPluginComponent(std::shared_ptr<ProfileDetailConfigDataManager> configDataManager) const;

    // For the children's scopes, from the host's dependency.
    [[nodiscard]] std::shared_ptr<ConfigProtocol> configService() const override;
    [[nodiscard]] std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin() const override;
    [[nodiscard]] std::shared_ptr<ProfileTaglineViewFactory> profileTaglineViewFactory() const override;
    [[nodiscard]] std::shared_ptr<WhisperSuppressionProvider> whisperSuppressionProvider() const override;
    [[nodiscard]] std::shared_ptr<ProfileWhisperViewFactory> profileWhisperViewFactory() const override;
    // Calendar, locale and time zone come as the host sets them for the viewer; this scope adds
    // nothing.
    [[nodiscard]] std::shared_ptr<const icu::Calendar> calendar() const override;
    [[nodiscard]] std::shared_ptr<const ClockProtocol> clock() const override;
    [[nodiscard]] std::shared_ptr<ProfileDetailInfoDataManager> profileDetailInfoDataManager() const override;
    // A value, not a pointer: each call returns its own copy of the host's locale.
    [[nodiscard]] icu::Locale locale() const override;
    [[nodiscard]] std::shared_ptr<const icu::TimeZone> timeZone() const override;
    [[nodiscard]] std::shared_ptr<const Localizer> localizer() const override;
    [[nodiscard]] std::shared_ptr<ProfileInfoViewFactory> profileInfoViewFactory() const override;
    [[nodiscard]] std::shared_ptr<ProfileDetailBioDataManager> profileDetailBioDataManager() const override;
    [[nodiscard]] std::shared_ptr<ProfileBioViewFactory> profileBioViewFactory() const override;
    // These three style inputs are the host's own, so every child styles itself as the main view
    // does.
    [[nodiscard]] std::shared_ptr<const VOV> vov() const override;
    [[nodiscard]] bool isDeprecatedDesignSystemCoverageEnabled() const override;
    [[nodiscard]] std::shared_ptr<const ProfileThemeConfig> themeConfig() const override;
    [[nodiscard]] std::shared_ptr<ImageService> imageService() const override;
    [[nodiscard]] std::shared_ptr<ProfileDetailAnthemDataManager> profileDetailAnthemDataManager() const override;
    [[nodiscard]] std::shared_ptr<AudioAVPlayerServiceFactory> audioAVPlayerServiceFactory() const override;
    [[nodiscard]] std::shared_ptr<ProfileAnthemViewFactory> profileAnthemViewFactory() const override;
    [[nodiscard]] std::shared_ptr<SpotifyViewFactory> spotifyViewFactory() const override;
    // The read side of profileDetailUserSubject, so a child sees the same profile the worker and
    // context do.
    [[nodiscard]] AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const override;
    [[nodiscard]] std::shared_ptr<CurrentUserProfileInterestsDataManager>
    currentUserProfileInterestsDataManager() const override;
    // Over the host's theme context, for this screen.
    [[nodiscard]] std::shared_ptr<AppThemeDataManager> appThemeDataManager() const override;
    // Forwarded, unlike the theme data managers around it, which this scope builds itself.
    [[nodiscard]] std::shared_ptr<ProfileInterestsViewFactory> profileInterestsViewFactory() const override;
    [[nodiscard]] std::shared_ptr<CurrentUserExperiencesSeriesDataManager>
    currentUserExperiencesSeriesDataManager() const override;
    // Over the host's theme context, for this screen.
    [[nodiscard]] std::shared_ptr<ExperiencesThemeDataManager> experiencesThemeDataManager() const override;
    // For the Instagram photo viewer and the share sheet.
    [[nodiscard]] std::shared_ptr<ViewControllableNavigator> viewControllableNavigator() const override;
    [[nodiscard]] std::shared_ptr<InstagramPhotoViewerViewFactory> instagramPhotoViewerViewFactory() const override;
    [[nodiscard]] std::shared_ptr<ProfileExperiencesViewFactory> profileExperiencesViewFactory() const override;
    // The host's service, which the builder also wraps for the screen's own analytics.
    [[nodiscard]] std::shared_ptr<AnalyticsService> analyticsService() const override;
    // The host's queue, the same one the builder gives the worker and the context.
    [[nodiscard]] std::shared_ptr<MainQueue> mainQueue() const override;
    [[nodiscard]] std::shared_ptr<ProfileShareUserDataManager> profileShareUserDataManager() const override;
    [[nodiscard]] std::shared_ptr<ProfileShareCurrentUserDataManager>
    profileShareCurrentUserDataManager() const override;
    // Last of the share sheet's lookups; all three come from the host unchanged.
    [[nodiscard]] std::shared_ptr<ProfileShareViewFactory> profileShareViewFactory() const override;

private:
    // Const: a component serves one profile source for its whole life.
    const std::shared_ptr<ProfileDetailUserDataManager> profileDetailUserDataManager_;
};

} // namespace zeruv
