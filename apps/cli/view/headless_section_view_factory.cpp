/*
 * Makes the headless views for the info, bio, interests and experiences sections. Each overload
 * ignores its analytics, design-system, theme and image arguments. It builds a view from the trace
 * and the view-state stream, and for all but info also from the main queue. Each overload returns
 * the new view as both parts of the pair its section expects.
 */
#include "cli/view/headless_section_view_factory.h"

#include <utility>

#include "cli/view/headless_profile_bio_view.h"
#include "cli/view/headless_profile_experiences_view.h"
#include "cli/view/headless_profile_info_view.h"
#include "cli/view/headless_profile_interests_view.h"

namespace zeruv::cli {

// One main queue is shared by every view this factory makes.
HeadlessSectionViewFactory::HeadlessSectionViewFactory(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue)
    : trace_(trace), mainQueue_(std::move(mainQueue))
{}

// Only viewState is used; the other arguments exist to match the interface.
ProfileInfoView HeadlessSectionViewFactory::makeView(std::shared_ptr<ProfileInfoAnalytics> /*analytics*/,
                                                     std::shared_ptr<const VOV> /*vov*/,
                                                     bool /*isDeprecatedDesignSystemCoverageEnabled*/,
                                                     std::shared_ptr<const ProfileThemeConfig> /*themeConfig*/,
                                                     AnyPublisher<ProfileInfoViewState> viewState)
{
    // The info view is the only one here built without the main queue.
    auto view = std::make_shared<HeadlessProfileInfoView>(trace_, std::move(viewState));
    return {view, view};
}

ProfileBioView HeadlessSectionViewFactory::makeView(std::shared_ptr<ProfileBioAnalytics> /*analytics*/,
                                                    std::shared_ptr<const VOV> /*vov*/,
                                                    bool /*isDeprecatedDesignSystemCoverageEnabled*/,
                                                    std::shared_ptr<const ProfileThemeConfig> /*themeConfig*/,
                                                    AnyPublisher<ProfileBioViewState> viewState)
{
    // The state stream is moved into the view; the factory keeps nothing of it.
    auto view = std::make_shared<HeadlessProfileBioView>(trace_, mainQueue_, std::move(viewState));
    return {view, view};
}

ProfileInterestsView HeadlessSectionViewFactory::makeView(std::shared_ptr<ProfileInterestsAnalytics> /*analytics*/,
                                                          std::shared_ptr<const VOV> /*vov*/,
                                                          bool /*isDeprecatedDesignSystemCoverageEnabled*/,
                                                          std::shared_ptr<const ProfileThemeConfig> /*themeConfig*/,
                                                          AnyPublisher<ProfileInterestsViewState> viewState)
{
    // Same pattern as bio: trace, main queue and the moved state stream.
    auto view = std::make_shared<HeadlessProfileInterestsView>(trace_, mainQueue_, std::move(viewState));
    return {view, view};
}

// Experiences is the only section here whose view receives the localizer as well as the state
// stream.
ProfileExperiencesView HeadlessSectionViewFactory::makeView(std::shared_ptr<ProfileExperiencesAnalytics> /*analytics*/,
                                                            std::shared_ptr<ImageService> /*imageService*/,
                                                            std::shared_ptr<const VOV> /*vov*/,
                                                            bool /*isDeprecatedDesignSystemCoverageEnabled*/,
                                                            std::shared_ptr<const ProfileThemeConfig> /*themeConfig*/,
                                                            std::shared_ptr<const Localizer> localizer,
                                                            AnyPublisher<ProfileExperiencesViewState> viewState)
{
    // The localizer and the state stream are both moved into the view, which owns them from here
    // on.
    auto view = std::make_shared<HeadlessProfileExperiencesView>(trace_, mainQueue_, std::move(localizer),
                                                                 std::move(viewState));
    return {view, view};
}

} // namespace zeruv::cli
