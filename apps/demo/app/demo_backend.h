#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "demo/app/record_delivery.h"
#include "demo/fixtures/demo_profile.h"
#include "demo/host/profile_screen.h"

namespace zeruv {

// One profile on screen, and the delivery of its records while they come.
struct DemoShowing {
    DemoShowing(const std::shared_ptr<QtHost>& host, const ProfileDetailConfig& config,
                std::weak_ptr<ProfileDetailListener> listener, const ProfileDetailUser& profile)
        : screen(host, config, std::move(listener), profile)
    {}

    ProfileScreen screen;
    // Declared after the screen, so that it stops before the screen goes.
    std::optional<RecordDelivery> records{};
};

// The demo's backend: opens a profile's screen and delivers what a server would, the profile at
// once and each record `recordsDelay` after the one before, from a thread of its own. A bio that
// fails first does so on the first showing only; later showings find the records the host kept.
// Used on the main thread.
class DemoBackend {
public:
    DemoBackend(std::shared_ptr<QtHost> host, std::chrono::milliseconds recordsDelay);

    QtHost& host() const { return *host_; }

    std::unique_ptr<DemoShowing> open(const DemoProfile& profile, const ProfileDetailConfig& config,
                                      std::weak_ptr<ProfileDetailListener> listener);

private:
    std::vector<RecordDelivery::Step> recordSteps(const DemoProfile& profile) const;

    const std::shared_ptr<QtHost> host_;
    const std::chrono::milliseconds recordsDelay_;
    std::set<std::string> shown_;
};

} // namespace zeruv
