/*
 * Makes a new share sheet controller for each share. Every sheet gets the same main queue,
 * activity provider and image service that the factory was constructed with.
 */
#pragma once

#include <memory>
#include <utility>

#include "sections/share/profile_share_view_factory.h"
#include "sections/share/qt/profile_share_view_controller.h"

namespace zeruv {

// Makes a Qt share sheet for each share, offering the platform's targets. Call it on the main
// thread.
class ProfileShareQtViewFactory final : public ProfileShareViewFactory {
public:
    ProfileShareQtViewFactory(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ShareActivityProvider> activities,
                              std::shared_ptr<ImageService> imageService)
        : mainQueue_(std::move(mainQueue)), activities_(std::move(activities)), imageService_(std::move(imageService))
    {}

    ProfileShareView makeView(std::shared_ptr<ShareProfileItemSource> itemSource,
                              ProfileShareViewState viewState) override
    {
        // The view state is passed on as is, though the controller's constructor leaves it unused.
        auto controller = std::make_shared<ProfileShareViewController>(mainQueue_, activities_, imageService_,
                                                                       std::move(itemSource), viewState);
        // The same controller fills both parts of the returned view, so the two parts share
        // ownership of one object.
        return {controller, controller};
    }

private:
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<ShareActivityProvider> activities_;
    const std::shared_ptr<ImageService> imageService_;
};

} // namespace zeruv
