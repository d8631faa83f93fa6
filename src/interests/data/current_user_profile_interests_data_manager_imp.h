#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/storage/user_defaults.h"
#include "interests/data/current_user_profile_interests_data_manager.h"

namespace zeruv {

// Reads the interests the host application keeps in the user defaults under `interestsKey`: a
// JSON object in the form of `Interests`. Every get() reads the store again.
class CurrentUserProfileInterestsDataManagerImp final : public CurrentUserProfileInterestsDataManager {
public:
    CurrentUserProfileInterestsDataManagerImp(std::shared_ptr<UserDefaults> userDefaults, std::string interestsKey);

    // Nothing stored, or a stored value that is not an object, reads as no list; an object that
    // is not `Interests` reads as no list and is logged with the whole stored value.
    AnyPublisher<std::optional<std::vector<Interest>>> get() override;

private:
    static std::optional<std::vector<Interest>> parseInterestsJSON(const nlohmann::json& dictionary);

    const std::shared_ptr<UserDefaults> userDefaults_;
    const std::string interestsKey_;
};

} // namespace zeruv
