#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundations/node/abstract_presentable_context.h"
#include "sections/tagline/profile_tagline_presentable.h"
#include "sections/tagline/profile_tagline_receiver.h"

namespace zeruv {

// The tagline card's logic. It runs the card's workers while the card is attached and nothing
// more: the view follows the view states itself, and the card tells the screen nothing.
class ProfileTaglineContextImp final : public AbstractPresentableContext<ProfileTaglinePresentable>,
                                       public ProfileTaglineReceiver {
public:
    ProfileTaglineContextImp(std::shared_ptr<ProfileTaglinePresentable> presentable,
                             std::vector<std::shared_ptr<Worker>> workers)
        : AbstractPresentableContext(std::move(presentable), std::move(workers))
    {}
};

} // namespace zeruv
