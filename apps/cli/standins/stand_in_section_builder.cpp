#include "cli/standins/stand_in_section_builder.h"

#include <string>

#include "cli/standins/stand_in_flow.h"

namespace zeruv::cli {

namespace {

class StandInSectionFlow final : public StandInFlow<ProfileSectionFlow> {
public:
    // The view's trace name is "section:" followed by the type's name, and the events carry the
    // section and user ID.
    StandInSectionFlow(TraceWriter& trace, ProfileSectionType type, const std::string& userID)
        : StandInFlow(trace, "section", {{"section", toString(type)}, {"userID", userID}},
                      std::make_shared<NamedView>("section:" + std::string(toString(type)))),
          type_(type)
    {}

    [[nodiscard]] ProfileSectionType sectionType() const override { return type_; }

private:
    const ProfileSectionType type_;
};

} // namespace

StandInSectionBuilder::StandInSectionBuilder(TraceWriter& trace, ProfileSectionType type, bool initiallyLoaded)
    : trace_(trace), type_(type), initiallyLoaded_(initiallyLoaded)
{}

ProfileSectionBuildResult StandInSectionBuilder::build(std::weak_ptr<ProfileSectionListener> listener,
                                                       const std::string& userID)
{
    {
        // The lock is released at the end of this block, so it is not held while the trace is
        // written.
        const std::lock_guard lock(mutex_);
        listener_ = std::move(listener);
    }
    trace_.write(
        "section",
        {{"section", toString(type_)}, {"userID", userID}, {"event", "built"}, {"initiallyLoaded", initiallyLoaded_}});
    // Every build gets a fresh flow; only the listener is shared state, and it is overwritten by
    // the latest build.
    return {std::make_shared<StandInSectionFlow>(trace_, type_, userID), initiallyLoaded_};
}

std::shared_ptr<ProfileSectionListener> StandInSectionBuilder::listener()
{
    const std::lock_guard lock(mutex_);
    return listener_.lock();
}

} // namespace zeruv::cli
