#pragma once

#include <memory>

#include "cli/trace/trace_writer.h"
#include "foundations/streams/main_queue.h"
#include "profile_info/section/profile_info_view_factory.h"
#include "sections/bio/profile_bio_view_factory.h"

namespace zeruv::cli {

// Makes the headless views of the sections the module makes itself. Style is of no use without a
// toolkit, so the views take only what they render.
class HeadlessSectionViewFactory final : public ProfileInfoViewFactory, public ProfileBioViewFactory {
public:
    HeadlessSectionViewFactory(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue);

    ProfileInfoView makeView(std::shared_ptr<ProfileInfoAnalytics> analytics, std::shared_ptr<const VOV> vov,
                             bool isDeprecatedDesignSystemCoverageEnabled,
                             std::shared_ptr<const ProfileThemeConfig> themeConfig,
                             AnyPublisher<ProfileInfoViewState> viewState) override;
    ProfileBioView makeView(std::shared_ptr<ProfileBioAnalytics> analytics, std::shared_ptr<const VOV> vov,
                            bool isDeprecatedDesignSystemCoverageEnabled,
                            std::shared_ptr<const ProfileThemeConfig> themeConfig,
                            AnyPublisher<ProfileBioViewState> viewState) override;

private:
    TraceWriter& trace_;
    const std::shared_ptr<MainQueue> mainQueue_;
};

} // namespace zeruv::cli
