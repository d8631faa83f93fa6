#pragma once

#include <string>

namespace zeruv {

// A report the reporting module has sent.
struct UserReportCompletion {
    std::string reportedUserID;

    bool operator==(const UserReportCompletion&) const = default;
};

} // namespace zeruv
