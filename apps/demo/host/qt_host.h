#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "adapters/host_kit/in_memory_host_records.h"
#include "adapters/host_kit/profile_detail_host_dependency.h"
#include "adapters/host_kit/viewer_storage.h"
#include "host/audio/audio_output.h"
#include "host/share/share_activity_provider.h"
#include "host/storage/value_store.h"

class QWidget;

namespace zeruv {

class QtMainQueue;
class PhotoCarouselView;

struct QtHostSettings {
    // Where modal screens and alerts appear; must be set and outlive the host.
    QWidget* window = nullptr;
    std::string currentUserID = "viewer";
    icu::Locale locale = icu::Locale("en_US");
    std::string timeZone = "Etc/UTC";
    // The texts in the viewer's language.
    std::shared_ptr<TranslationBundle> translations;
    // Where the viewer's interests and series are kept.
    std::shared_ptr<ValueStore> viewerStore;
    // The targets the share sheet offers.
    std::shared_ptr<ShareActivityProvider> shareActivities;
    // Configuration switches by key.
    std::map<std::string, nlohmann::json, std::less<>> switches{};
    bool reducesMotion = false;
    AudioOutput audioOutput = AudioOutput::system;
    // Replace the device's own when set: the clock, images from files, analytics written to
    // standard error.
    std::shared_ptr<const ClockProtocol> clock{};
    std::shared_ptr<ImageService> images{};
    std::shared_ptr<AnalyticsService> analytics{};
    // The host's Instagram collection section; none when not set.
    std::shared_ptr<InstagramCollectionPlugin> instagramCollection{};
};

// The host application around the screen on the desktop: Qt views and presentation over the
// given window, GStreamer audio, images from files, the viewer's data in the given store, and the
// records of the profiles shown kept in memory, where the application publishes them from any
// thread. Lives on the Qt main thread.
class QtHost {
public:
    explicit QtHost(QtHostSettings settings);
    ~QtHost();

    // What the screens are built over.
    std::shared_ptr<ProfileDetailDependency> dependency() const { return dependency_; }
    std::shared_ptr<MainQueue> mainQueue() const;

    // The host's photo carousel for a screen (its page view), made on the main thread.
    std::shared_ptr<PhotoCarouselView> makePhotoCarousel() const;

    // What the application publishes for the profiles it shows.
    InMemoryInfoDataManager& infoRecords() const { return *records_.info; }
    InMemoryBioDataManager& bioRecords() const { return *records_.bio; }
    InMemoryAnthemDataManager& anthemRecords() const { return *records_.anthem; }
    InMemoryShareUserDataManager& shareRecords() const { return *records_.share; }
    InMemoryShareCurrentUserDataManager& shareViewer() const { return *records_.shareViewer; }
    ViewerStorage& viewer() const { return *viewer_; }

private:
    std::shared_ptr<ProfileDetailHostDependency> makeDependency(QtHostSettings settings) const;

    const std::shared_ptr<QtMainQueue> mainQueue_;
    const InMemoryHostRecords records_;
    const std::shared_ptr<ViewerStorage> viewer_;
    const std::shared_ptr<ProfileDetailHostDependency> dependency_;
};

} // namespace zeruv
