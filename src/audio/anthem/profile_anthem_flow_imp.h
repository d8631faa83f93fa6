#pragma once

#include <memory>

#include "audio/anthem/profile_anthem_flow_interface.h"
#include "audio/anthem/profile_anthem_view_controllable.h"
#include "foundations/node/abstract_flow.h"
#include "profile_detail/sections/profile_section_flow.h"

namespace zeruv {

// The anthem section in the screen's column: its view, and its context active while attached.
class ProfileAnthemFlowImp final : public AbstractFlow<Context, ProfileAnthemViewControllable>,
                                   public ProfileSectionFlow,
                                   public ProfileAnthemFlowInterface {
public:
    ProfileAnthemFlowImp(std::shared_ptr<Context> context,
                         std::shared_ptr<ProfileAnthemViewControllable> viewController)
        : AbstractFlow(std::move(context), std::move(viewController))
    {}

    [[nodiscard]] ProfileSectionType sectionType() const override { return ProfileSectionType::anthem; }
};

} // namespace zeruv
