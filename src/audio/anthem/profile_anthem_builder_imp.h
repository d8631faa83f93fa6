#pragma once

#include <memory>
#include <string>

#include "audio/anthem/profile_anthem_builder.h"
#include "audio/anthem/profile_anthem_component.h"
#include "foundations/node/abstract_builder.h"
#include "profile_detail/sections/profile_section_builder.h"

namespace zeruv {

struct ProfileAnthemBuildDependency {
    std::weak_ptr<ProfileAnthemListener> listener;
    std::string userID;
};

// Wires one anthem section: its own playback (a data manager over the host's players, on the
// component's currently-playing subject), the worker and analytics, the host's view, the context
// and the flow. As a section builder of the screen it takes the screen's section listener, and
// uses it only when that listener also is a ProfileAnthemListener.
class ProfileAnthemBuilderImp final
    : public AbstractBuilder<ProfileAnthemComponent, ProfileSectionBuildResult, ProfileAnthemBuildDependency>,
      public ProfileAnthemBuilder,
      public ProfileSectionBuilder {
public:
    // Makes every section's component with `dependency` as its parent.
    explicit ProfileAnthemBuilderImp(std::shared_ptr<ProfileAnthemDependency> dependency);

    ProfileSectionBuildResult build(std::weak_ptr<ProfileAnthemListener> listener, const std::string& userID) override;
    ProfileSectionBuildResult build(std::weak_ptr<ProfileSectionListener> listener, const std::string& userID) override;

protected:
    ProfileSectionBuildResult build(std::shared_ptr<ProfileAnthemComponent> component,
                                    ProfileAnthemBuildDependency dynamicBuildDependency) override;
};

} // namespace zeruv
