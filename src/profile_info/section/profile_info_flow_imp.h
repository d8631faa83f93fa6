#pragma once

#include <memory>

#include "foundations/node/abstract_flow.h"
#include "profile_detail/sections/profile_section_flow.h"
#include "profile_info/section/profile_info_flow_interface.h"
#include "profile_info/section/profile_info_view_controllable.h"

namespace zeruv {

// The identity section in the screen's column: its view, and its context active while attached.
class ProfileInfoFlowImp final : public AbstractFlow<Context, ProfileInfoViewControllable>,
                                 public ProfileSectionFlow,
                                 public ProfileInfoFlowInterface {
public:
    ProfileInfoFlowImp(std::shared_ptr<Context> context, std::shared_ptr<ProfileInfoViewControllable> viewController)
        : AbstractFlow(std::move(context), std::move(viewController))
    {}

    [[nodiscard]] ProfileSectionType sectionType() const override { return ProfileSectionType::info; }
};

} // namespace zeruv
