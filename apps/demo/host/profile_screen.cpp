/*
 * Builds and starts one profile detail screen. The given profile is published first, the flow is
 * built over the host's carousel, and the carousel is then fed the profile's image URLs. end()
 * cancels that subscription before ending the flow; the destructor calls it too.
 */
#include "demo/host/profile_screen.h"

#include <vector>

#include "foundations/streams/map.h"
#include "foundations/streams/receive_on.h"
#include "profile_detail/builder/profile_detail_builder_imp.h"
#include "section_contract/data/get_profile_detail_config_action.h"
#include "section_contract/data/profile_detail_config_data_manager_imp.h"
#include "views/qt/photo_carousel/photo_carousel_view.h"
#include "views/qt/view_controller.h"

namespace zeruv {

namespace {

// Keeps only image assets, in their sorted order; no profile gives an empty list.
std::vector<Url> photoURLs(const std::optional<ProfileDetailUser>& user)
{
    std::vector<Url> urls;
    if (!user) return urls;
    for (const auto& asset : user->sortedMediaAssets) {
        if (asset.kind == MediaAsset::Kind::image) urls.push_back(asset.url);
    }
    return urls;
}

} // namespace

ProfileScreen::ProfileScreen(const std::shared_ptr<QtHost>& host, ProfileDetailConfig config,
                             std::weak_ptr<ProfileDetailListener> listener, std::optional<ProfileDetailUser> profile)
    : carousel_(host->makePhotoCarousel())
{
    // Published before the flow is built, so parts decided during the build see the profile.
    user_->publish(profile);
    ProfileDetailBuilderImp builder(host->dependency());
    flow_ = builder.build(std::move(listener), user_,
                          GetProfileDetailConfigAction(std::make_shared<ProfileDetailConfigDataManagerImp>(config)),
                          ViewHandle(carousel_), nullptr);
    flow_->start();
    // Always through the main queue, behind the screen's own first look at the profile, so that the
    // screen knows whose photo the carousel reports as viewed first.
    photos_ = user_->observeUser()
                  .map(photoURLs)
                  .receiveOn(host->mainQueue())
                  .sink(std::weak_ptr(carousel_), [](PhotoCarouselView& carousel, const std::vector<Url>& photos) {
                      carousel.setPhotos(photos);
                  });
}

ProfileScreen::~ProfileScreen()
{
    end();
}

QWidget& ProfileScreen::view() const
{
    // The flow's view controller must be a ViewController for its widget to be returned.
    return std::dynamic_pointer_cast<ViewController>(flow_->viewControllable())->view();
}

void ProfileScreen::end()
{
    // A second call returns at once, so an explicit end() followed by destruction tears down only
    // once.
    if (ended_) return;
    ended_ = true;
    // The carousel stops following the profile before the flow ends.
    photos_.cancel();
    flow_->end();
}

} // namespace zeruv
