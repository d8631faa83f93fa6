/*
 * Opens profile screens and schedules the records a server would send. The first time a user ID is
 * opened, its showing gets a RecordDelivery. That delivery publishes info, then an optional bio
 * failure, then bio, anthem and share records through the host. Later openings of the same ID get
 * no delivery.
 */
#include "demo/app/demo_backend.h"

#include <utility>

namespace zeruv {

DemoBackend::DemoBackend(std::shared_ptr<QtHost> host, std::chrono::milliseconds recordsDelay)
    : host_(std::move(host)), recordsDelay_(recordsDelay)
{}

std::unique_ptr<DemoShowing> DemoBackend::open(const DemoProfile& profile, const ProfileDetailConfig& config,
                                               std::weak_ptr<ProfileDetailListener> listener)
{
    auto showing = std::make_unique<DemoShowing>(host_, config, std::move(listener), profile.user);
    // insert's second member is false for an ID already shown, so the steps, including the failing
    // bio, run only once per backend.
    if (shown_.insert(profile.user.userID).second) showing->records.emplace(recordSteps(profile));
    return showing;
}

std::vector<RecordDelivery::Step> DemoBackend::recordSteps(const DemoProfile& profile) const
{
    const auto host = host_;
    const auto& userID = profile.user.userID;
    std::vector<RecordDelivery::Step> steps;
    const auto add = [&](std::chrono::milliseconds after, std::function<void()> run) {
        steps.push_back({after, std::move(run)});
    };
    // Each step copies the host pointer, the user ID and its record, so it stays valid when it
    // runs later on the delivery's own thread.
    add(recordsDelay_, [host, userID, info = profile.info] { host->infoRecords().records.publish(userID, info); });
    const auto& bio = profile.bio;
    if (bio.failFirst) {
        add(recordsDelay_, [host, userID, error = *bio.failFirst] {
            host->bioRecords().records.publish(userID, std::unexpected(error));
        });
    }
    // After a failure, the real bio waits bio.delay instead of recordsDelay. For example, with
    // recordsDelay 400 and delay 1000, the error comes 400 ms after info and the text comes 1000
    // ms after the error.
    add(bio.failFirst ? bio.delay : recordsDelay_,
        [host, userID, text = bio.text] { host->bioRecords().records.publish(userID, text); });
    add(recordsDelay_,
        [host, userID, anthem = profile.anthem] { host->anthemRecords().records.publish(userID, anthem); });
    // The share record follows the anthem with no wait.
    add(std::chrono::milliseconds(0),
        [host, userID, share = profile.share] { host->shareRecords().records.publish(userID, share); });
    return steps;
}

} // namespace zeruv
