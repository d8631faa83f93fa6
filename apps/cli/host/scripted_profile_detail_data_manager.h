#pragma once

#include <deque>
#include <mutex>

#include "cli/scenario/scenario.h"
#include "cli/trace/trace_writer.h"
#include "foundations/streams/future.h"
#include "profile_detail/data/profile_detail_data_manager.h"

namespace zeruv::cli {

// The host's requests for the shown profile. Records every call; share-link requests wait until
// the scenario answers them, oldest first.
class ScriptedProfileDetailDataManager final : public ProfileDetailDataManager {
public:
    explicit ScriptedProfileDetailDataManager(TraceWriter& trace);

    AnyPublisher<Result<CreateShareLinkResponse>> requestShareLink(const std::string& userID) override;
    void pageViewPhoto(const std::optional<std::string>& userID, int index) override;
    void updateUser(const std::optional<std::string>& userID, const std::string& shareLink) override;

    // Completes the oldest waiting request with `result` on `thread`; false when none waits.
    bool answerShareLink(const Result<CreateShareLinkResponse>& result, Delivery thread);

private:
    using Answer = Promise<Result<CreateShareLinkResponse>>;

    TraceWriter& trace_;
    std::mutex mutex_;
    std::deque<Answer> waiting_;
};

} // namespace zeruv::cli
