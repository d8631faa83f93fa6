#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "foundations/streams/current_value_subject.h"
#include "section_contract/data/profile_detail_anthem_data_manager.h"

namespace zeruv::testing {

// The host's anthems by user. Every user starts with none; a new subscriber gets the current result
// at once, then every result published, on the publishing thread.
class FakeAnthemDataManager final : public ProfileDetailAnthemDataManager {
public:
    using Value = Result<std::optional<ProfileDetailAnthem>>;

    AnyPublisher<Value> observeAnthem(const std::string& userID) override { return subject(userID).asPublisher(); }

    void publish(const std::string& userID, const Value& value) { subject(userID).send(value); }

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
