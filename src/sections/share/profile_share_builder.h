#pragma once

#include <memory>

#include "sections/share/profile_share_flow.h"
#include "sections/share/profile_share_intent.h"
#include "sections/share/profile_share_listener.h"

namespace zeruv {

// Makes the share sheet for one share. The sheet holds `listener` weakly.
class ProfileShareBuilder {
public:
    virtual ~ProfileShareBuilder() = default;

    virtual std::shared_ptr<ProfileShareFlow> build(std::weak_ptr<ProfileShareListener> listener,
                                                    const ProfileShareIntent& shareIntent) = 0;
};

} // namespace zeruv
