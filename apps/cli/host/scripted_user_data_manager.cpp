/*
 * Backs observing, synchronous reading and publishing with one CurrentValueSubject, so getUserSync
 * returns the last published profile, or nullopt before any publish.
 */
#include "cli/host/scripted_user_data_manager.h"

namespace zeruv::cli {

AnyPublisher<std::optional<ProfileDetailUser>> ScriptedUserDataManager::observeUser()
{
    return user_.asPublisher();
}

std::optional<ProfileDetailUser> ScriptedUserDataManager::getUserSync()
{
    return user_.value();
}

void ScriptedUserDataManager::publish(const std::optional<ProfileDetailUser>& user)
{
    user_.send(user);
}

} // namespace zeruv::cli
