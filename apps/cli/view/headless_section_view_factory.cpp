#include "cli/view/headless_section_view_factory.h"

#include <utility>

#include "cli/view/headless_profile_bio_view.h"
#include "cli/view/headless_profile_info_view.h"

namespace zeruv::cli {

HeadlessSectionViewFactory::HeadlessSectionViewFactory(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue)
    : trace_(trace), mainQueue_(std::move(mainQueue))
{}

ProfileInfoView HeadlessSectionViewFactory::makeView(std::shared_ptr<ProfileInfoAnalytics> /*analytics*/,
                                                     std::shared_ptr<const VOV> /*vov*/,
                                                     bool /*isDeprecatedDesignSystemCoverageEnabled*/,
                                                     std::shared_ptr<const ProfileThemeConfig> /*themeConfig*/,
                                                     AnyPublisher<ProfileInfoViewState> viewState)
{
    auto view = std::make_shared<HeadlessProfileInfoView>(trace_, std::move(viewState));
    return {view, view};
}

ProfileBioView HeadlessSectionViewFactory::makeView(std::shared_ptr<ProfileBioAnalytics> /*analytics*/,
                                                    std::shared_ptr<const VOV> /*vov*/,
                                                    bool /*isDeprecatedDesignSystemCoverageEnabled*/,
                                                    std::shared_ptr<const ProfileThemeConfig> /*themeConfig*/,
                                                    AnyPublisher<ProfileBioViewState> viewState)
{
    auto view = std::make_shared<HeadlessProfileBioView>(trace_, mainQueue_, std::move(viewState));
    return {view, view};
}

} // namespace zeruv::cli
