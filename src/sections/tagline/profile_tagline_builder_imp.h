#pragma once

#include <memory>
#include <variant>

#include "foundations/node/abstract_builder.h"
#include "sections/tagline/profile_tagline_builder.h"
#include "sections/tagline/profile_tagline_component.h"
#include "sections/tagline/profile_tagline_dependency.h"

namespace zeruv {

// Wires one tagline card, in a component of its own under `dependency`: worker and analytics, the
// host's view, context and flow.
class ProfileTaglineBuilderImp final
    : public AbstractBuilder<ProfileTaglineComponent, std::shared_ptr<ProfileTaglineFlow>, std::monostate>,
      public ProfileTaglineBuilder {
public:
    explicit ProfileTaglineBuilderImp(std::shared_ptr<ProfileTaglineDependency> dependency);

    std::shared_ptr<ProfileTaglineFlow> build(std::weak_ptr<ProfileTaglineListener> listener) override;

protected:
    std::shared_ptr<ProfileTaglineFlow> build(std::shared_ptr<ProfileTaglineComponent> component,
                                              std::monostate dependency) override;
};

} // namespace zeruv
