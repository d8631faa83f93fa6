/*
 * Reads the signed-in user's interests from the user defaults on every get() and returns them as a
 * publisher with one value. Only a stored object is decoded. A decoding failure is logged and
 * reads as no list.
 */
#include "interests/data/current_user_profile_interests_data_manager_imp.h"

#include <utility>

#include "foundations/streams/just.h"
#include "foundations/streams/log.h"
#include "host/domain/domain_json.h"

namespace zeruv {

CurrentUserProfileInterestsDataManagerImp::CurrentUserProfileInterestsDataManagerImp(
    std::shared_ptr<UserDefaults> userDefaults, std::string interestsKey)
    : userDefaults_(std::move(userDefaults)), interestsKey_(std::move(interestsKey))
{}

AnyPublisher<std::optional<std::vector<Interest>>> CurrentUserProfileInterestsDataManagerImp::get()
{
    const auto stored = userDefaults_->object(interestsKey_);
    std::optional<std::vector<Interest>> interests;
    // A stored array or scalar is skipped without logging, and reads as none.
    if (stored && stored->is_object()) interests = parseInterestsJSON(*stored);
    return Just(std::move(interests));
}

std::optional<std::vector<Interest>>
CurrentUserProfileInterestsDataManagerImp::parseInterestsJSON(const nlohmann::json& dictionary)
{
    try {
        // Any JSON exception raised while decoding Interests is caught below and turned into none.
        return dictionary.get<Interests>().interests;
    } catch (const nlohmann::json::exception&) {
        log(4, [&] {
            return AnyLoggable{"Can't parse interestsJSON: " +
                               dictionary.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
        });
        return std::nullopt;
    }
}

} // namespace zeruv
