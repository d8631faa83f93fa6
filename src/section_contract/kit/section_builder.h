#pragma once

#include <memory>
#include <string>
#include <utility>

#include "foundations/node/abstract_builder.h"
#include "section_contract/kit/section_flow.h"
#include "section_contract/profile_section_builder.h"

namespace zeruv {

// What a section is built for: its listener (may be empty) and the user it shows.
template <class Listener>
struct SectionBuildDependency {
    std::weak_ptr<Listener> listener;
    std::string userID;
};

// Makes a section for a listener of its own kind.
template <class Listener>
class SectionBuilder {
public:
    virtual ~SectionBuilder() = default;

    // The section, not yet started, and whether the screen shows it at once. `listener` is held
    // weakly and may be empty.
    virtual ProfileSectionBuildResult build(std::weak_ptr<Listener> listener, const std::string& userID) = 0;
};

// What every section's builder shares: a component per section made from `Dependency`, and as a
// builder of the screen it passes the screen's listener on only when that listener also listens
// to this kind of section. A section says what it makes in build(component, dependency), ending
// with assemble(), and brings the public build() overloads into its scope.
template <class ComponentT, class Dependency, class Listener>
class SectionBuilderBase
    : public AbstractBuilder<ComponentT, ProfileSectionBuildResult, SectionBuildDependency<Listener>>,
      public SectionBuilder<Listener>,
      public ProfileSectionBuilder {
public:
    // Every section's component gets `dependency` as its parent.
    explicit SectionBuilderBase(std::shared_ptr<Dependency> dependency)
        : AbstractBuilder<ComponentT, ProfileSectionBuildResult, SectionBuildDependency<Listener>>(
              [dependency = std::move(dependency)] { return std::make_shared<ComponentT>(dependency); })
    {}

    ProfileSectionBuildResult build(std::weak_ptr<Listener> listener, const std::string& userID) override
    {
        return this->buildWithDynamicDependency(SectionBuildDependency<Listener>{std::move(listener), userID});
    }

    ProfileSectionBuildResult build(std::weak_ptr<ProfileSectionListener> listener, const std::string& userID) override
    {
        return build(std::weak_ptr<Listener>(std::dynamic_pointer_cast<Listener>(listener.lock())), userID);
    }

protected:
    // Ties a section's context and view together and makes its flow. A context that reports its
    // content starts following it here, for `listener`, and the section is shown at once exactly
    // when its data has content already: one that has heard nothing yet waits out of the column
    // rather than standing in it empty. Any other section starts out of the column.
    template <class ContextT, class View>
    static ProfileSectionBuildResult assemble(const std::shared_ptr<ContextT>& context, const View& view,
                                              std::weak_ptr<Listener> listener)
    {
        view.presentable->setReceiver(context);
        bool isShown = false;
        if constexpr (requires { context->followContent(listener); }) {
            isShown = context->followContent(std::move(listener));
        }
        return {std::make_shared<SectionFlow<ContextT::sectionType>>(context, view.viewControllable), isShown};
    }
};

} // namespace zeruv
