#pragma once

#include "profile_detail/view/profile_detail_presentable.h"
#include "profile_detail/view/profile_detail_view_controllable.h"

namespace zeruv {

// The screen's view: one object that the context presents through and the flow places children in.
class ProfileDetailView : public ProfileDetailPresentable, public ProfileDetailViewControllable {};

} // namespace zeruv
