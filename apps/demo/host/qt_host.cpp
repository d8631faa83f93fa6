/*
 * Assembles the desktop host: one main queue and one viewer storage, then one
 * ProfileDetailHostDependency filled from the settings and shared by every screen. The constructor
 * creates the queue and storage before it calls makeDependency, which hands both, with the
 * in-memory records, to a ProfileDetailHostServices. It then adds analytics, configuration, audio,
 * the optional replacements, motion and viewer settings, and finally presentation over the window.
 */
#include "demo/host/qt_host.h"

#include <utility>

#include "adapters/gstreamer/audio_av_player_service_factory_imp.h"
#include "adapters/qt/presentation/qt_presentation.h"
#include "adapters/qt/qt_main_queue.h"
#include "demo/host/demo_profile_detail_data_manager.h"
#include "demo/host/logging_analytics_service.h"
#include "host/app_kit/fixed_motion_settings.h"
#include "host/audio/in_memory_audio_session.h"
#include "host/config/in_memory_config_service.h"
#include "views/qt/photo_carousel/photo_carousel_view.h"

namespace zeruv {

namespace {

// Copies every switch into a new in-memory service, key for key; the keys are not checked against
// anything here.
std::shared_ptr<InMemoryConfigService> makeConfigService(const QtHostSettings& settings)
{
    auto service = std::make_shared<InMemoryConfigService>();
    for (const auto& [key, value] : settings.switches) service->setValue(key, value);
    return service;
}

} // namespace

// Members are built in declaration order, not list order: mainQueue_, records_ and viewer_ exist
// before makeDependency reads them. The settings are moved only once viewer_ has already read
// viewerStore and currentUserID.
QtHost::QtHost(QtHostSettings settings)
    : mainQueue_(std::make_shared<QtMainQueue>()),
      viewer_(std::make_shared<ViewerStorage>(settings.viewerStore, settings.currentUserID)),
      dependency_(makeDependency(std::move(settings)))
{}

QtHost::~QtHost() = default;

std::shared_ptr<ProfileDetailHostDependency> QtHost::makeDependency(QtHostSettings settings) const
{
    ProfileDetailHostServices services(mainQueue_, settings.currentUserID);
    // When no analytics service is given, events go to the logging service.
    services.analyticsService =
        settings.analytics ? std::move(settings.analytics) : std::make_shared<LoggingAnalyticsService>();
    services.configService = makeConfigService(settings);
    services.profileDetailDataManager = std::make_shared<DemoProfileDetailDataManager>(mainQueue_);
    // Both fill their own services in, so they must be built before this call.
    records_.serve(services);
    viewer_->serve(services);
    services.audioAVPlayerServiceFactory =
        std::make_shared<AudioAVPlayerServiceFactoryImp>(std::make_shared<InMemoryAudioSession>(), mainQueue_,
                                                         AllowedAudioSchemes{"file", "https"}, settings.audioOutput);
    // An unset clock or image service leaves whatever services already holds.
    if (settings.clock) services.clock = std::move(settings.clock);
    if (settings.images) services.imageService = std::move(settings.images);
    if (settings.instagramCollection) services.instagramCollectionPlugin = std::move(settings.instagramCollection);
    services.motionSettings = std::make_shared<FixedMotionSettings>(settings.reducesMotion);
    services.setViewer(settings.locale, settings.timeZone, std::move(settings.translations));
    // Takes services as they stand at this point, so it comes last. The window must be set, since
    // it is dereferenced here.
    services.presentation = qtPresentation(services, *settings.window, std::move(settings.shareActivities));
    return std::make_shared<ProfileDetailHostDependency>(std::move(services));
}

std::shared_ptr<MainQueue> QtHost::mainQueue() const
{
    return mainQueue_;
}

std::shared_ptr<PhotoCarouselView> QtHost::makePhotoCarousel() const
{
    // The carousel loads images through the dependency's image service, which is settings.images
    // when that was set.
    return std::make_shared<PhotoCarouselView>(mainQueue_, dependency_->imageService());
}

} // namespace zeruv
