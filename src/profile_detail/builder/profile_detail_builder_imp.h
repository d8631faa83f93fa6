/*
 * Declares the concrete builder. It plugs ProfileDetailComponent into the generic builder, with
 * the profile source as the value that makes a component and ProfileDetailBuildDependency as what
 * the protected build receives alongside it.
 */
#pragma once

#include <memory>

#include "foundations/node/abstract_builder.h"
#include "profile_detail/builder/profile_detail_builder.h"
#include "profile_detail/builder/profile_detail_component.h"

namespace zeruv {

// The run-time arguments of one build besides the profile source, which goes to the component.
struct ProfileDetailBuildDependency {
    std::weak_ptr<ProfileDetailListener> listener;
    // Kept as an action: the gamepad worker observes through it, and its data manager scopes the
    // section list and whisper plugins.
    GetProfileDetailConfigAction observeConfig;
    ViewHandle pageView;
    std::shared_ptr<WhisperInfoViewModel> whisperViewModel;
};

// Also a ProfileDetailBuilder, so hosts see only the public build.
class ProfileDetailBuilderImp final
    : public AbstractBuilder<ProfileDetailComponent, std::shared_ptr<ProfileDetailFlow>, ProfileDetailBuildDependency,
                             std::shared_ptr<ProfileDetailUserDataManager>>,
      public ProfileDetailBuilder {
public:
    using AbstractBuilder::AbstractBuilder;
    // Makes every screen's component with `dependency` as its parent.
    explicit ProfileDetailBuilderImp(std::shared_ptr<ProfileDetailDependency> dependency);

    std::shared_ptr<ProfileDetailFlow> build(std::weak_ptr<ProfileDetailListener> listener,
                                             std::shared_ptr<ProfileDetailUserDataManager> profileDetailUserDataManager,
                                             GetProfileDetailConfigAction observeConfig, ViewHandle pageView,
                                             std::shared_ptr<WhisperInfoViewModel> whisperViewModel) override;

protected:
    // The base builder's step, which receives the component made from the profile source plus the
    // packed arguments.
    std::shared_ptr<ProfileDetailFlow> build(std::shared_ptr<ProfileDetailComponent> component,
                                             ProfileDetailBuildDependency dynamicBuildDependency) override;
};

} // namespace zeruv
