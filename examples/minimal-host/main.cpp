// A host application around one profile detail screen: the module's ready-made host services with
// the host's own records kept in memory, its Qt views and its GStreamer audio. With
// `--screenshot FILE` it saves the shown screen as a PNG and quits.
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "adapters/gstreamer/audio_av_player_service_factory_imp.h"
#include "adapters/host_kit/in_memory_host_records.h"
#include "adapters/host_kit/in_memory_user_data_manager.h"
#include "adapters/host_kit/profile_detail_host_dependency.h"
#include "adapters/host_kit/viewer_storage.h"
#include "adapters/qt/presentation/qt_presentation.h"
#include "adapters/qt/qt_main_queue.h"
#include "adapters/qt/share/desktop_share_activities.h"
#include "adapters/sqlite/sqlite_value_store.h"
#include "foundations/streams/passthrough_subject.h"
#include "host/audio/in_memory_audio_session.h"
#include "profile_detail/builder/profile_detail_builder_imp.h"
#include "section_contract/data/profile_detail_config_data_manager_imp.h"
#include "views/qt/photo_carousel/photo_carousel_view.h"
#include "views/qt/settle_layout.h"
#include "views/qt/view_controller.h"

namespace {

using namespace zeruv;

// What the viewer decides: closing quits, the rest is printed.
class QuitOnClose final : public ProfileDetailListener {
    void profileDetailDidTapClose() override { QApplication::quit(); }
    void profileDetailDidCompleteReport() override { std::puts("reported"); }
    void profileDetailDidTapRewind() override { std::puts("rewind"); }
    void profileDetailDidTapPass() override { std::puts("pass"); }
    void profileDetailDidTapZing() override { std::puts("zing"); }
    void profileDetailDidTapLike() override { std::puts("like"); }
    void profileDetailDidTapBoost() override { std::puts("boost"); }
};

// A host without a server: share links never come, the rest is printed.
class OfflineBackend final : public ProfileDetailDataManager {
    AnyPublisher<Result<CreateShareLinkResponse>> requestShareLink(const std::string&) override
    {
        return PassthroughSubject<Result<CreateShareLinkResponse>>();
    }
    void pageViewPhoto(const std::optional<std::string>&, int index) override { std::printf("photo %d\n", index); }
    void updateUser(const std::optional<std::string>&, const std::string&) override {}
};

class PrintedAnalytics final : public AnalyticsService {
    void send(const AnalyticsEvent& event) override
    {
        std::printf("event %.*s\n", static_cast<int>(event.typeName().size()), event.typeName().data());
    }
    void send(const AnalyticsEvent& event, const AnalyticsProperties&) override { send(event); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(390, 844);
    const auto mainQueue = std::make_shared<QtMainQueue>();

    // The host's services: its own, the module's views and audio, and the ready defaults.
    ProfileDetailHostServices services(mainQueue, "viewer");
    services.analyticsService = std::make_shared<PrintedAnalytics>();
    services.profileDetailDataManager = std::make_shared<OfflineBackend>();
    // The profiles' records, published below as they arrive.
    const InMemoryHostRecords records;
    records.serve(services);
    // The viewer's own data, in a SQLite store: in memory here, a file in a real application.
    ViewerStorage(SqliteValueStore::open(":memory:"), "viewer").serve(services);
    services.audioAVPlayerServiceFactory = std::make_shared<AudioAVPlayerServiceFactoryImp>(
        std::make_shared<InMemoryAudioSession>(), mainQueue, AllowedAudioSchemes{"file", "https"});
    services.presentation = qtPresentation(services, window, std::make_shared<DesktopShareActivities>());
    ProfileDetailBuilderImp builder(std::make_shared<ProfileDetailHostDependency>(services));

    // The profile to show, with a photo drawn for it.
    QTemporaryDir photos;
    QImage photo(400, 500, QImage::Format_RGB32);
    photo.fill(QColor(0x2a, 0x9d, 0x8f));
    photo.save(photos.filePath("ada.png"));
    const auto photoURL = *Url::parse("file://" + photos.filePath("ada.png").toStdString());
    const auto profile = std::make_shared<InMemoryUserDataManager>();
    profile->publish(ProfileDetailUser{
        .userID = "ada", .firstName = "Ada", .sortedMediaAssets = {{.url = photoURL, .width = 400, .height = 500}}});
    ProfileDetailUserInfo identity;
    identity.firstName = "Ada";
    identity.job = "Engineer";
    identity.distanceInMiles = 3;
    records.info->records.publish("ada", identity);
    records.bio->records.publish("ada",
                                 std::optional<std::string>("Writes programs for engines that do not exist yet."));

    const auto carousel = std::make_shared<PhotoCarouselView>(mainQueue, services.imageService);
    carousel->setPhotos({photoURL});
    const auto listener = std::make_shared<QuitOnClose>();
    // Opened from the recommendations, with the share button and the action buttons.
    ProfileDetailConfig config{};
    config.shareProfile = true;
    config.passButtonAvailable = true;
    const auto flow = builder.build(
        listener, profile, GetProfileDetailConfigAction(std::make_shared<ProfileDetailConfigDataManagerImp>(config)),
        ViewHandle(carousel), nullptr);
    flow->start();
    auto* const layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&std::dynamic_pointer_cast<ViewController>(flow->viewControllable())->view());
    window.show();

    const auto arguments = QApplication::arguments();
    const bool screenshot = arguments.size() == 3 && arguments[1] == "--screenshot";
    if (screenshot) settleLayout(window);
    const int status = screenshot ? (window.grab().save(arguments[2]) ? 0 : 1) : QApplication::exec();
    flow->end();
    return status;
}
