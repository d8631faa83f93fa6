#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundations/streams/main_queue.h"
#include "profile_detail/data/profile_detail_data_manager.h"

namespace zeruv {

// The demo's backend for the shown profile: share links are made up from the user's id after a
// short wait, as a server would answer; photo views and stored links are logged.
class DemoProfileDetailDataManager final : public ProfileDetailDataManager {
public:
    explicit DemoProfileDetailDataManager(std::shared_ptr<MainQueue> mainQueue) : mainQueue_(std::move(mainQueue)) {}

    AnyPublisher<Result<CreateShareLinkResponse>> requestShareLink(const std::string& userID) override;
    void pageViewPhoto(const std::optional<std::string>& userID, int index) override;
    void updateUser(const std::optional<std::string>& userID, const std::string& shareLink) override;

    // How long the made-up server takes to answer.
    static constexpr MainQueue::Duration shareLinkDelay = std::chrono::milliseconds(600);

private:
    const std::shared_ptr<MainQueue> mainQueue_;
    std::mutex mutex_;
    std::vector<AnyCancellable> pendingAnswers_;
};

} // namespace zeruv
