#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "section_contract/profile_section_type.h"

namespace zeruv::testing {

// One report of a section listener; the thread it came on does not take part in comparisons.
struct SectionReport {
    ProfileSectionType type;
    bool isLoaded;
    std::thread::id thread{};

    bool operator==(const SectionReport& other) const { return type == other.type && isLoaded == other.isLoaded; }
};

inline void PrintTo(const SectionReport& report, std::ostream* out)
{
    *out << toString(report.type) << (report.isLoaded ? " loaded" : " not loaded");
}

// Remembers every report a section makes, from any thread.
template <class Listener>
class SpySectionListener final : public Listener {
public:
    void didUpdateSectionVisibility(ProfileSectionType type, bool isLoaded) override
    {
        const std::lock_guard lock(mutex_);
        reports_.push_back({type, isLoaded, std::this_thread::get_id()});
    }

    std::vector<SectionReport> reports() const
    {
        const std::lock_guard lock(mutex_);
        return reports_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<SectionReport> reports_;
};

// Keeps only the last report. Takes a little while over each, as a real listener does, so that
// reports of overlapping deliveries would have time to cross.
template <class Listener>
class LastReportListener final : public Listener {
public:
    void didUpdateSectionVisibility(ProfileSectionType /*type*/, bool isLoaded) override
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(2);
        while (std::chrono::steady_clock::now() < until) {}
        const std::lock_guard lock(mutex_);
        last_ = isLoaded;
    }

    std::optional<bool> last() const
    {
        const std::lock_guard lock(mutex_);
        return last_;
    }

private:
    mutable std::mutex mutex_;
    std::optional<bool> last_;
};

} // namespace zeruv::testing
