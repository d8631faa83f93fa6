#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "doubles/subscription_counter.h"
#include "foundations/streams/passthrough_subject.h"
#include "profile_detail/data/profile_detail_data_manager.h"
#include "section_contract/data/profile_detail_user_data_manager.h"

namespace zeruv::testing {

// Publishes the profiles the test sends, to the subscribers present at that moment.
class FakeUserDataManager final : public ProfileDetailUserDataManager {
public:
    AnyPublisher<std::optional<ProfileDetailUser>> observeUser() override
    {
        // Wrapped by counted together with liveObservers, so tests can see whether the screen
        // still observes users.
        return counted(users.asPublisher(), liveObservers);
    }
    // Returns the last published value, or nullopt before any publish.
    std::optional<ProfileDetailUser> getUserSync() override { return current; }

    // Makes `user` the current profile and publishes it.
    void publish(const std::optional<ProfileDetailUser>& user)
    {
        // Set before sending, so a subscriber that calls getUserSync while handling the value sees
        // the new profile.
        current = user;
        users.send(user);
    }

    std::optional<ProfileDetailUser> current;
    PassthroughSubject<std::optional<ProfileDetailUser>> users;
    const std::shared_ptr<std::atomic<int>> liveObservers = std::make_shared<std::atomic<int>>(0);
};

// Records the screen's requests; each share-link request waits until the test answers it.
class FakeProfileDetailDataManager final : public ProfileDetailDataManager {
public:
    struct ShareLinkRequest {
        std::string userID;
        PassthroughSubject<Result<CreateShareLinkResponse>> answer;
    };

    AnyPublisher<Result<CreateShareLinkResponse>> requestShareLink(const std::string& userID) override
    {
        // Each request gets its own subject. The test answers request i through
        // shareLinkRequests[i].answer.
        shareLinkRequests.push_back({userID, {}});
        return shareLinkRequests.back().answer;
    }
    void pageViewPhoto(const std::optional<std::string>& userID, int index) override
    {
        // Both are stored exactly as given, including a missing user ID.
        pageViews.emplace_back(userID, index);
    }
    void updateUser(const std::optional<std::string>& userID, const std::string& shareLink) override
    {
        userUpdates.emplace_back(userID, shareLink);
    }

    std::vector<ShareLinkRequest> shareLinkRequests;
    std::vector<std::pair<std::optional<std::string>, int>> pageViews;
    std::vector<std::pair<std::optional<std::string>, std::string>> userUpdates;
};

} // namespace zeruv::testing
