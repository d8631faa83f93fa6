#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "foundations/streams/current_value_subject.h"
#include "host/result.h"

namespace zeruv {

// The latest result published for each user, or no record before the first. Observers get the
// latest result at once, then every later one, on the thread that publishes it. Safe from any
// thread.
template <class Record>
class RecordStore {
public:
    using Value = Result<std::optional<Record>>;

    AnyPublisher<Value> observe(const std::string& userID) { return subject(userID).asPublisher(); }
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

} // namespace zeruv
