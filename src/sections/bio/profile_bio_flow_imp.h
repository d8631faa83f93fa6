#pragma once

#include <memory>

#include "foundations/node/abstract_flow.h"
#include "profile_detail/sections/profile_section_flow.h"
#include "sections/bio/profile_bio_flow_interface.h"
#include "sections/bio/profile_bio_view_controllable.h"

namespace zeruv {

// The bio section in the screen's column: its view, and its context active while attached.
class ProfileBioFlowImp final : public AbstractFlow<Context, ProfileBioViewControllable>,
                                public ProfileSectionFlow,
                                public ProfileBioFlowInterface {
public:
    ProfileBioFlowImp(std::shared_ptr<Context> context, std::shared_ptr<ProfileBioViewControllable> viewController)
        : AbstractFlow(std::move(context), std::move(viewController))
    {}

    [[nodiscard]] ProfileSectionType sectionType() const override { return ProfileSectionType::bio; }
};

} // namespace zeruv
