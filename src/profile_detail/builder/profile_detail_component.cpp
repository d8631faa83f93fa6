/*
 * Implements the scope of one profile detail screen. Values built through shared(...) are made on
 * first request and reused for the rest of the component's life. As a result, the worker, context,
 * view and plugins meet on one share subject, one profile subject, one observation per remote
 * switch and one of each theme data manager. The three child components are instead made new on
 * every call, each with this component as parent. Most of the remaining methods hand back whatever
 * the host's dependency returns.
 */
#include "profile_detail/builder/profile_detail_component.h"

#include <utility>

#include "experiences/data/experiences_theme_data_manager_imp.h"
#include "foundations/streams/serialized.h"
#include "section_contract/config/profile_detail.h"
#include "theme/app_theme_data_manager_imp.h"

namespace zeruv {

namespace {

// A remote switch as the screen follows it, and the observation that keeps it current.
struct ObservedSwitch {
    // Starts false, then holds the latest value the service reported.
    CurrentValueSubject<bool> value;
    // Stored beside the value, so the subscription lasts as long as the shared switch does.
    AnyCancellable observation;
};

// Mirrors one boolean key into a subject. Callers keep the result through shared, so each key is
// observed once per component.
ObservedSwitch observeSwitch(ConfigProtocol& configService, const ConfigKey<bool>& key)
{
    // Gives observers false at once, before the service's first report.
    const CurrentValueSubject<bool> value(false);
    // The service reports on the thread that sets the switch: one at a time, ending on the last.
    auto observation = configService.observe(key).serialized().sink([value](const bool& isOn) { value.send(isOn); });
    return {value, std::move(observation)};
}

} // namespace

// Stores the only per-screen input. Every other lookup goes to the parent or to a shared value.
ProfileDetailComponent::ProfileDetailComponent(std::shared_ptr<ProfileDetailDependency> parent,
                                               std::shared_ptr<ProfileDetailUserDataManager> dynamicDependency)
    : Component(std::move(parent)), profileDetailUserDataManager_(std::move(dynamicDependency))
{}

PassthroughSubject<Result<ProfileShareIntent>> ProfileDetailComponent::shareIntentSubject() const
{
    // No initial value: an outcome reaches only those subscribed when it is sent.
    return shared([] { return PassthroughSubject<Result<ProfileShareIntent>>(); });
}

CurrentValueSubject<std::optional<ProfileDetailUser>> ProfileDetailComponent::profileDetailUserSubject() const
{
    // Starts as nullopt, so every observer must cope with having no profile until one is
    // published.
    return shared([] { return CurrentValueSubject<std::optional<ProfileDetailUser>>(std::nullopt); });
}

AnyPublisher<bool> ProfileDetailComponent::taglineEnabledPublisher() const
{
    // The switch is built once per component, and every call returns a publisher over that same
    // subject rather than starting a second observation.
    return shared([this] { return observeSwitch(*configService(), ProfileDetail::isTaglineEnabled()); })
        .value.asPublisher();
}

AnyPublisher<bool> ProfileDetailComponent::whisperEnabledPublisher() const
{
    // Same as the tagline switch, with the whisper key and its own observation.
    return shared([this] { return observeSwitch(*configService(), ProfileDetail::isWhisperEnabled()); })
        .value.asPublisher();
}

std::shared_ptr<ProfileSectionPluginListComponent> ProfileDetailComponent::profileSectionPluginListComponent(
    std::shared_ptr<ProfileDetailConfigDataManager> configDataManager) const
{
    // Made new on each call, with this component as parent and the given config source. Nothing
    // here is shared between calls.
    return std::make_shared<ProfileSectionPluginListComponent>(asParent(this), std::move(configDataManager));
}

std::shared_ptr<ProfileTaglinePluginComponent> ProfileDetailComponent::profileTaglinePluginComponent() const
{
    // Also made new per call; it needs only this scope as its parent.
    return std::make_shared<ProfileTaglinePluginComponent>(asParent(this));
}

std::shared_ptr<ProfileWhisperPluginComponent> ProfileDetailComponent::profileWhisperPluginComponent(
    std::shared_ptr<ProfileDetailConfigDataManager> configDataManager) const
{
    // Like the section list, tied to the config source passed in.
    return std::make_shared<ProfileWhisperPluginComponent>(asParent(this), std::move(configDataManager));
}

std::shared_ptr<ConfigProtocol> ProfileDetailComponent::configService() const
{
    // The host's service, which is also the one both switch observations subscribe to.
    return parent()->configService();
}

std::shared_ptr<InstagramCollectionPlugin> ProfileDetailComponent::instagramCollectionPlugin() const
{
    return parent()->instagramCollectionPlugin();
}

std::shared_ptr<ProfileTaglineViewFactory> ProfileDetailComponent::profileTaglineViewFactory() const
{
    return parent()->profileTaglineViewFactory();
}

std::shared_ptr<WhisperSuppressionProvider> ProfileDetailComponent::whisperSuppressionProvider() const
{
    return parent()->whisperSuppressionProvider();
}

std::shared_ptr<ProfileWhisperViewFactory> ProfileDetailComponent::profileWhisperViewFactory() const
{
    return parent()->profileWhisperViewFactory();
}

std::shared_ptr<const icu::Calendar> ProfileDetailComponent::calendar() const
{
    return parent()->calendar();
}

std::shared_ptr<const ClockProtocol> ProfileDetailComponent::clock() const
{
    return parent()->clock();
}

std::shared_ptr<ProfileDetailInfoDataManager> ProfileDetailComponent::profileDetailInfoDataManager() const
{
    return parent()->profileDetailInfoDataManager();
}

icu::Locale ProfileDetailComponent::locale() const
{
    // Returned by value, unlike the shared pointers around it.
    return parent()->locale();
}

std::shared_ptr<const icu::TimeZone> ProfileDetailComponent::timeZone() const
{
    return parent()->timeZone();
}

std::shared_ptr<const Localizer> ProfileDetailComponent::localizer() const
{
    return parent()->localizer();
}

std::shared_ptr<ProfileInfoViewFactory> ProfileDetailComponent::profileInfoViewFactory() const
{
    return parent()->profileInfoViewFactory();
}

std::shared_ptr<ProfileDetailBioDataManager> ProfileDetailComponent::profileDetailBioDataManager() const
{
    return parent()->profileDetailBioDataManager();
}

std::shared_ptr<ProfileBioViewFactory> ProfileDetailComponent::profileBioViewFactory() const
{
    return parent()->profileBioViewFactory();
}

std::shared_ptr<const VOV> ProfileDetailComponent::vov() const
{
    return parent()->vov();
}

bool ProfileDetailComponent::isDeprecatedDesignSystemCoverageEnabled() const
{
    // Forwarded unchanged, so children pick the same style path as the screen's own view.
    return parent()->isDeprecatedDesignSystemCoverageEnabled();
}

std::shared_ptr<const ProfileThemeConfig> ProfileDetailComponent::themeConfig() const
{
    return parent()->themeConfig();
}

std::shared_ptr<ImageService> ProfileDetailComponent::imageService() const
{
    return parent()->imageService();
}

std::shared_ptr<ProfileDetailAnthemDataManager> ProfileDetailComponent::profileDetailAnthemDataManager() const
{
    return parent()->profileDetailAnthemDataManager();
}

std::shared_ptr<AudioAVPlayerServiceFactory> ProfileDetailComponent::audioAVPlayerServiceFactory() const
{
    return parent()->audioAVPlayerServiceFactory();
}

std::shared_ptr<ProfileAnthemViewFactory> ProfileDetailComponent::profileAnthemViewFactory() const
{
    return parent()->profileAnthemViewFactory();
}

std::shared_ptr<SpotifyViewFactory> ProfileDetailComponent::spotifyViewFactory() const
{
    return parent()->spotifyViewFactory();
}

AnyPublisher<std::optional<ProfileDetailUser>> ProfileDetailComponent::profileDetailUserPublisher() const
{
    // The shared profile subject as a read-only publisher: children can follow the profile but not
    // replace it.
    return profileDetailUserSubject().asPublisher();
}

std::shared_ptr<CurrentUserProfileInterestsDataManager>
ProfileDetailComponent::currentUserProfileInterestsDataManager() const
{
    return parent()->currentUserProfileInterestsDataManager();
}

std::shared_ptr<AppThemeDataManager> ProfileDetailComponent::appThemeDataManager() const
{
    // Built once per screen over the host's theme context, unlike the neighbouring methods that
    // return the host's own instance.
    return shared([this] { return std::make_shared<AppThemeDataManagerImp>(parent()->themeContext()); });
}

std::shared_ptr<ProfileInterestsViewFactory> ProfileDetailComponent::profileInterestsViewFactory() const
{
    return parent()->profileInterestsViewFactory();
}

std::shared_ptr<CurrentUserExperiencesSeriesDataManager>
ProfileDetailComponent::currentUserExperiencesSeriesDataManager() const
{
    return parent()->currentUserExperiencesSeriesDataManager();
}

std::shared_ptr<ExperiencesThemeDataManager> ProfileDetailComponent::experiencesThemeDataManager() const
{
    // Like the app theme manager: one per screen, over the host's theme context.
    return shared([this] { return std::make_shared<ExperiencesThemeDataManagerImp>(parent()->themeContext()); });
}

std::shared_ptr<ProfileExperiencesViewFactory> ProfileDetailComponent::profileExperiencesViewFactory() const
{
    return parent()->profileExperiencesViewFactory();
}

std::shared_ptr<ViewControllableNavigator> ProfileDetailComponent::viewControllableNavigator() const
{
    return parent()->viewControllableNavigator();
}

std::shared_ptr<InstagramPhotoViewerViewFactory> ProfileDetailComponent::instagramPhotoViewerViewFactory() const
{
    return parent()->instagramPhotoViewerViewFactory();
}

std::shared_ptr<AnalyticsService> ProfileDetailComponent::analyticsService() const
{
    return parent()->analyticsService();
}

std::shared_ptr<MainQueue> ProfileDetailComponent::mainQueue() const
{
    // The host's queue; the builder passes that same host queue to the worker and the context.
    return parent()->mainQueue();
}

std::shared_ptr<ProfileShareUserDataManager> ProfileDetailComponent::profileShareUserDataManager() const
{
    return parent()->profileShareUserDataManager();
}

std::shared_ptr<ProfileShareCurrentUserDataManager> ProfileDetailComponent::profileShareCurrentUserDataManager() const
{
    return parent()->profileShareCurrentUserDataManager();
}

std::shared_ptr<ProfileShareViewFactory> ProfileDetailComponent::profileShareViewFactory() const
{
    // Like the other pass-throughs, it returns whatever the host's dependency returns, with
    // nothing cached here.
    return parent()->profileShareViewFactory();
}

} // namespace zeruv
