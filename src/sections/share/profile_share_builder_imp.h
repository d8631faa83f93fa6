#pragma once

#include <memory>

#include "foundations/node/abstract_builder.h"
#include "sections/share/profile_share_builder.h"
#include "sections/share/profile_share_component.h"
#include "sections/share/profile_share_dependency.h"

namespace zeruv {

// Wires one share sheet: its analytics under a new session, the worker, the host's view sharing
// the intent, context and flow. The flow is not started; the screen attaches it and presents its
// view.
class ProfileShareBuilderImp final : public AbstractBuilder<ProfileShareComponent, std::shared_ptr<ProfileShareFlow>,
                                                            std::weak_ptr<ProfileShareListener>, ProfileShareIntent>,
                                     public ProfileShareBuilder {
public:
    // Makes every sheet's component with `dependency` as its parent.
    explicit ProfileShareBuilderImp(std::shared_ptr<ProfileShareDependency> dependency);

    std::shared_ptr<ProfileShareFlow> build(std::weak_ptr<ProfileShareListener> listener,
                                            const ProfileShareIntent& shareIntent) override;

protected:
    std::shared_ptr<ProfileShareFlow> build(std::shared_ptr<ProfileShareComponent> component,
                                            std::weak_ptr<ProfileShareListener> listener) override;
};

} // namespace zeruv
