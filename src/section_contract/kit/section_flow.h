#pragma once

#include <memory>
#include <utility>

#include "foundations/node/abstract_flow.h"
#include "foundations/node/context.h"
#include "foundations/node/view_controllable.h"
#include "section_contract/profile_section_flow.h"

namespace zeruv {

// A section in the screen's column: its view, and its context, active while the section is
// attached. The part that follows the section's data lives in the context and the workers, which
// this flow owns: it lasts as long as the section, attached or not.
template <ProfileSectionType type>
class SectionFlow final : public AbstractFlow<Context, ViewControllable>, public ProfileSectionFlow {
public:
    SectionFlow(std::shared_ptr<Context> context, std::shared_ptr<ViewControllable> viewController)
        : AbstractFlow(std::move(context), std::move(viewController))
    {}

    [[nodiscard]] ProfileSectionType sectionType() const override { return type; }
};

} // namespace zeruv
