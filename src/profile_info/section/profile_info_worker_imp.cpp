/*
 * Keeps the identity section's view state in step with one user's info record. make subscribes to
 * the record stream, and each present record is turned into a name, an age string and attribute
 * lines and sent as a new state. The attribute factories of the latest record are kept until the
 * worker stops, guarded by a mutex that update and willStop share.
 */
#include "profile_info/section/profile_info_worker_imp.h"

#include <utility>

namespace zeruv {

std::shared_ptr<ProfileInfoWorkerImp>
ProfileInfoWorkerImp::make(std::string userID, std::shared_ptr<const LocalizeAgeAction> localizeAge,
                           std::shared_ptr<const GetMatchAttributionImageAction> getMatchAttributionImage,
                           std::shared_ptr<ProfileInfoAttributePluginList> attributePluginList,
                           ObserveUserInfoAction observeUserInfo)
{
    // The worker is built with new and subscribed only once the shared pointer owns it, since
    // weak_from_this is empty inside the constructor.
    std::shared_ptr<ProfileInfoWorkerImp> worker(
        new ProfileInfoWorkerImp(std::move(userID), std::move(localizeAge), std::move(getMatchAttributionImage),
                                 std::move(attributePluginList), std::move(observeUserInfo)));
    worker->subscribe();
    return worker;
}

ProfileInfoWorkerImp::ProfileInfoWorkerImp(
    std::string userID, std::shared_ptr<const LocalizeAgeAction> localizeAge,
    std::shared_ptr<const GetMatchAttributionImageAction> getMatchAttributionImage,
    std::shared_ptr<ProfileInfoAttributePluginList> attributePluginList, ObserveUserInfoAction observeUserInfo)
    : SectionWorker(ProfileInfoViewState{}), userID_(std::move(userID)), localizeAge_(std::move(localizeAge)),
      getMatchAttributionImage_(std::move(getMatchAttributionImage)),
      attributePluginList_(std::move(attributePluginList)), observeUserInfo_(std::move(observeUserInfo))
{}

void ProfileInfoWorkerImp::willStop()
{
    const std::lock_guard lock(attributeFactoriesMutex_);
    attributeFactories_.clear();
}

void ProfileInfoWorkerImp::subscribe()
{
    followData(observeUserInfo_(userID_), weak_from_this(),
               [](ProfileInfoWorkerImp& worker, const Result<std::optional<ProfileDetailUserInfo>>& result) {
                   // Failures and an absent record send nothing, so update only receives a record
                   // that is present and may dereference it.
                   if (result && *result) worker.update(*result);
               });
}

void ProfileInfoWorkerImp::update(const std::optional<ProfileDetailUserInfo>& info)
{
    // New factories for every record, so that each record is read with the locale of its moment.
    auto factories = attributePluginList_->createAll();
    std::vector<ProfileInfoAttribute> attributes;
    for (const auto& factory : factories) {
        // A factory that yields nothing leaves no line, so the lines keep the plugin list's order
        // with the empty ones dropped.
        if (auto attribute = factory->makeAttribute(info)) attributes.push_back(std::move(*attribute));
    }
    {
        const std::lock_guard lock(attributeFactoriesMutex_);
        attributeFactories_ = std::move(factories);
    }
    // An absent first name gives an empty name; the badge and match attribution fields keep their
    // defaults here.
    sendViewState(ProfileInfoViewState{
        .name = info->firstName.value_or(""),
        .ageString = (*localizeAge_)(info->birthDate),
        .attributes = std::move(attributes),
    });
}

} // namespace zeruv
