/*
 * Holds the scope of one share sheet. Each service accessor forwards to the parent dependency on
 * every call. The component itself keeps only the intent this sheet shares, fixed at construction.
 * The builder reads its services and intent from here.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "foundations/node/component.h"
#include "sections/share/profile_share_dependency.h"
#include "sections/share/profile_share_intent.h"

namespace zeruv {

// The scope of one share sheet: the screen's dependency and the intent this sheet shares.
class ProfileShareComponent : public Component<ProfileShareDependency> {
public:
    // The intent is moved in and stored const, so setResponse can never be called on it here.
    ProfileShareComponent(std::shared_ptr<ProfileShareDependency> parent, ProfileShareIntent dynamicDependency)
        : Component(std::move(parent)), shareIntent_(std::move(dynamicDependency))
    {}

    // Nothing is cached: if the parent returns a new object on each call, so does this.
    [[nodiscard]] std::shared_ptr<AnalyticsService> analyticsService() const { return parent()->analyticsService(); }
    [[nodiscard]] AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const
    {
        return parent()->profileDetailUserPublisher();
    }
    [[nodiscard]] std::shared_ptr<ProfileShareUserDataManager> profileShareUserDataManager() const
    {
        return parent()->profileShareUserDataManager();
    }
    [[nodiscard]] std::shared_ptr<ProfileShareCurrentUserDataManager> profileShareCurrentUserDataManager() const
    {
        return parent()->profileShareCurrentUserDataManager();
    }
    [[nodiscard]] std::shared_ptr<ViewControllableNavigator> viewControllableNavigator() const
    {
        return parent()->viewControllableNavigator();
    }
    [[nodiscard]] std::shared_ptr<MainQueue> mainQueue() const { return parent()->mainQueue(); }
    [[nodiscard]] std::shared_ptr<ProfileShareViewFactory> profileShareViewFactory() const
    {
        return parent()->profileShareViewFactory();
    }
    // The reference lives only as long as the component; callers that need the intent longer must
    // copy it, as the builder does.
    [[nodiscard]] const ProfileShareIntent& shareIntent() const { return shareIntent_; }

private:
    const ProfileShareIntent shareIntent_;
};

} // namespace zeruv
