#pragma once

#include <memory>

#include "adapters/host_kit/in_memory_user_data_manager.h"
#include "demo/host/qt_host.h"
#include "foundations/streams/any_cancellable.h"
#include "profile_detail/context/profile_detail_listener.h"
#include "profile_detail/flow/profile_detail_flow.h"
#include "section_contract/config/profile_detail_config.h"

class QWidget;

namespace zeruv {

class PhotoCarouselView;

// One profile detail screen as the demo host opens it: built through the module's entry builder
// over the host's photo carousel, which follows the profile's photos, and started. A host opening a
// card knows its profile already and gives it here, so that the parts decided as the screen is
// built (the tagline) see it; later versions of it come through profile(), from any thread. Ending
// the screen (or destroying it) tears it down; used on the main thread.
class ProfileScreen {
public:
    ProfileScreen(const std::shared_ptr<QtHost>& host, ProfileDetailConfig config,
                  std::weak_ptr<ProfileDetailListener> listener, std::optional<ProfileDetailUser> profile);
    ~ProfileScreen();
    ProfileScreen(const ProfileScreen&) = delete;
    ProfileScreen& operator=(const ProfileScreen&) = delete;

    // Where the application publishes the profile shown.
    InMemoryUserDataManager& profile() const { return *user_; }
    // The screen's view, for the window to show.
    QWidget& view() const;
    ProfileDetailFlow& flow() const { return *flow_; }
    // Idempotent.
    void end();

private:
    const std::shared_ptr<InMemoryUserDataManager> user_ = std::make_shared<InMemoryUserDataManager>();
    const std::shared_ptr<PhotoCarouselView> carousel_;
    AnyCancellable photos_;
    std::shared_ptr<ProfileDetailFlow> flow_;
    bool ended_ = false;
};

} // namespace zeruv
