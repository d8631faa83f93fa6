#pragma once

#include <memory>

#include <unicode/locid.h>

#include "foundations/streams/main_queue.h"
#include "host/localization/localizer.h"
#include "profile_detail/view/profile_detail_view_factory.h"

namespace zeruv {

// Makes the profile screen's Qt view (ProfileDetailViewController) from what the screen hands it
// and the host's platform: the main queue its widgets live on, and the localizer and locale of
// the share button's text. The page view must hold the host's photo carousel as a
// std::shared_ptr<PhotoCarouselView> (views/qt/photo_carousel/photo_carousel_view.h): the view
// places it at the top of the page, takes its callbacks and sets its motion setting, and keeps it
// while the view lives. The view sends no analytics of its own, so the analytics are not kept.
// Call it on the main thread.
class ProfileDetailQtViewFactory final : public ProfileDetailViewFactory {
public:
    ProfileDetailQtViewFactory(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const Localizer> localizer,
                               icu::Locale locale);

    std::shared_ptr<ProfileDetailView> makeView(ProfileDetailViewInputs inputs) override;

private:
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<const Localizer> localizer_;
    const icu::Locale locale_;
};

} // namespace zeruv
