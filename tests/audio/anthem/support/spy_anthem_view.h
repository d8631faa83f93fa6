/*
 * Stands in for the anthem section's view. The factory makes a SpyAnthemView for each request and
 * records the arguments it was given. Tests then read back the last view's receiver, or the view
 * state it would show. The record holds each view only weakly, so reading through it works only
 * while something else keeps that view alive.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "audio/anthem/profile_anthem_view_factory.h"
#include "foundations/node/leak_tracked_node.h"

namespace zeruv::testing {

// A view of the anthem section that only remembers its receiver.
class SpyAnthemView final : public ViewControllable, public ProfileAnthemPresentable, public LeakTrackedNode {
public:
    // Keeps the receiver weakly, so the spy does not extend its life.
    void setReceiver(std::weak_ptr<ProfileAnthemReceiver> newReceiver) override { receiver = std::move(newReceiver); }
    // Children are ignored; the spy has no hierarchy.
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}

    std::weak_ptr<ProfileAnthemReceiver> receiver;
};

// Makes spy views and remembers what each was made with; views weakly.
class SpyAnthemViewFactory final : public ProfileAnthemViewFactory {
public:
    struct Made {
        std::weak_ptr<SpyAnthemView> view;
        std::shared_ptr<ImageService> imageService;
        std::shared_ptr<const VOV> vov;
        bool isDeprecatedDesignSystemCoverageEnabled;
        AnyPublisher<std::optional<ProfileAnthemViewState>> viewState;
    };

    ProfileAnthemView makeView(std::shared_ptr<ImageService> imageService, std::shared_ptr<const VOV> vov,
                               bool isDeprecatedDesignSystemCoverageEnabled,
                               AnyPublisher<std::optional<ProfileAnthemViewState>> viewState) override
    {
        auto view = std::make_shared<SpyAnthemView>();
        made.push_back({view, std::move(imageService), std::move(vov), isDeprecatedDesignSystemCoverageEnabled,
                        std::move(viewState)});
        return {view, view};
    }

    // The view state the view made last would render now.
    std::optional<ProfileAnthemViewState> currentViewState() const
    {
        if (made.empty()) return std::nullopt;
        std::optional<ProfileAnthemViewState> current;
        // Subscribes to the last view's publisher, copies whatever it emits during the
        // subscription, and ends the subscription when the handle goes out of scope. If the
        // publisher emits nothing on subscribing, the result stays nullopt.
        const auto reading =
            made.back().viewState.sink([&](const std::optional<ProfileAnthemViewState>& state) { current = state; });
        return current;
    }

    // Requires that a view was made and is still alive. Returns null once its receiver has been
    // released.
    std::shared_ptr<ProfileAnthemReceiver> receiver() const { return made.back().view.lock()->receiver.lock(); }

    std::vector<Made> made;
};

} // namespace zeruv::testing
