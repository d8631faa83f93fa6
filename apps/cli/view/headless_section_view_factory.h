/*
 * Declares one factory that implements the four section view factory interfaces at once,
 * overloading makeView by section. Callers reach an overload through whichever interface they
 * hold. The analytics, design-system, theme and image parameters stay in the signatures because
 * the overrides must match those interfaces.
 */
#pragma once

#include <memory>

#include "cli/trace/trace_writer.h"
#include "experiences/profile_experiences_view_factory.h"
#include "foundations/streams/main_queue.h"
#include "interests/profile_interests_view_factory.h"
#include "profile_info/section/profile_info_view_factory.h"
#include "sections/bio/profile_bio_view_factory.h"

namespace zeruv::cli {

// Makes the headless views of the sections the module makes itself, but for the audio ones. Style
// and images are of no use without a toolkit, so the views take only what they render.
class HeadlessSectionViewFactory final : public ProfileInfoViewFactory,
                                         public ProfileBioViewFactory,
                                         public ProfileInterestsViewFactory,
                                         public ProfileExperiencesViewFactory {
public:
    // The factory holds the trace by reference, so the trace must outlive it.
    HeadlessSectionViewFactory(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue);

    // Builds the info section's view from viewState alone.
    ProfileInfoView makeView(std::shared_ptr<ProfileInfoAnalytics> analytics, std::shared_ptr<const VOV> vov,
                             bool isDeprecatedDesignSystemCoverageEnabled,
                             std::shared_ptr<const ProfileThemeConfig> themeConfig,
                             AnyPublisher<ProfileInfoViewState> viewState) override;
    // Builds the bio section's view from viewState, delivered on the main queue.
    ProfileBioView makeView(std::shared_ptr<ProfileBioAnalytics> analytics, std::shared_ptr<const VOV> vov,
                            bool isDeprecatedDesignSystemCoverageEnabled,
                            std::shared_ptr<const ProfileThemeConfig> themeConfig,
                            AnyPublisher<ProfileBioViewState> viewState) override;
    // Builds the interests section's view from viewState, delivered on the main queue.
    ProfileInterestsView makeView(std::shared_ptr<ProfileInterestsAnalytics> analytics, std::shared_ptr<const VOV> vov,
                                  bool isDeprecatedDesignSystemCoverageEnabled,
                                  std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                  AnyPublisher<ProfileInterestsViewState> viewState) override;
    // Builds the experiences section's view from viewState and the localizer; imageService is
    // ignored.
    ProfileExperiencesView makeView(std::shared_ptr<ProfileExperiencesAnalytics> analytics,
                                    std::shared_ptr<ImageService> imageService, std::shared_ptr<const VOV> vov,
                                    bool isDeprecatedDesignSystemCoverageEnabled,
                                    std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                    std::shared_ptr<const Localizer> localizer,
                                    AnyPublisher<ProfileExperiencesViewState> viewState) override;

private:
    // Not owned by the factory.
    TraceWriter& trace_;
    // Passed to every view except the info view.
    const std::shared_ptr<MainQueue> mainQueue_;
};

} // namespace zeruv::cli
