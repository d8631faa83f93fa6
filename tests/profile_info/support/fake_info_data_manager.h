#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundations/streams/current_value_subject.h"
#include "profile_detail/doubles/subscription_counter.h"
#include "section_contract/data/profile_detail_info_data_manager.h"

namespace zeruv::testing {

// The host's info records by user. Every user starts with no record; a new subscriber gets the
// current result at once, then every result published, on the publishing thread.
class FakeInfoDataManager final : public ProfileDetailInfoDataManager {
public:
    using Value = Result<std::optional<ProfileDetailUserInfo>>;

    AnyPublisher<Value> observeInfo(const std::string& userID) override
    {
        return counted(subject(userID).asPublisher(), liveObservers);
    }

    void publish(const std::string& userID, const Value& value) { subject(userID).send(value); }

    const std::shared_ptr<std::atomic<int>> liveObservers = std::make_shared<std::atomic<int>>(0);

private:
    CurrentValueSubject<Value> subject(const std::string& userID)
    {
        const std::lock_guard lock(mutex_);
        return subjects_.try_emplace(userID, Value(std::nullopt)).first->second;
    }

    std::mutex mutex_;
    std::map<std::string, CurrentValueSubject<Value>> subjects_;
};

} // namespace zeruv::testing
