#pragma once

#include <memory>
#include <mutex>

#include "cli/trace/trace_writer.h"
#include "section_contract/profile_section_builder.h"

namespace zeruv::cli {

// Stands in for a section the module does not make itself: each section it builds starts with
// the loaded flag the scenario gives; the scenario tells its listener the rest.
class StandInSectionBuilder final : public ProfileSectionBuilder {
public:
    StandInSectionBuilder(TraceWriter& trace, ProfileSectionType type, bool initiallyLoaded);

    ProfileSectionBuildResult build(std::weak_ptr<ProfileSectionListener> listener, const std::string& userID) override;

    // The listener of the section built last, while it lives.
    std::shared_ptr<ProfileSectionListener> listener();

private:
    TraceWriter& trace_;
    const ProfileSectionType type_;
    const bool initiallyLoaded_;
    std::mutex mutex_;
    std::weak_ptr<ProfileSectionListener> listener_;
};

} // namespace zeruv::cli
