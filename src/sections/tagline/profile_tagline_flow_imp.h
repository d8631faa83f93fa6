#pragma once

#include <memory>
#include <utility>

#include "foundations/node/abstract_flow.h"
#include "foundations/node/context.h"
#include "sections/tagline/profile_tagline_flow.h"
#include "sections/tagline/profile_tagline_view_controllable.h"

namespace zeruv {

// The tagline card: its view, and its context, active while the card is attached. It routes
// nowhere.
class ProfileTaglineFlowImp final : public AbstractFlow<Context, ProfileTaglineViewControllable>,
                                    public ProfileTaglineFlow {
public:
    ProfileTaglineFlowImp(std::shared_ptr<Context> context,
                          std::shared_ptr<ProfileTaglineViewControllable> viewController)
        : AbstractFlow(std::move(context), std::move(viewController))
    {}
};

} // namespace zeruv
