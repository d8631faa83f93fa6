/*
 * The screen's view as a record of what it was told, for checks in tests. Changes to the tagline,
 * whisper and gamepad views also go to the shared Journal, so their order can be compared with
 * flows and navigation. Scroll completions are stored and never run here; the test calls them.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "doubles/child_flow_doubles.h"
#include "foundations/node/leak_tracked_node.h"
#include "profile_detail/view/profile_detail_view.h"

namespace zeruv::testing {

// The screen's view as a record of what it was told. Child views are held as a real view would.
class SpyView final : public ProfileDetailView, public LeakTrackedNode {
public:
    // One animateContentOffset call. The completion waits here until the test runs it.
    struct Scroll {
        Point offset;
        std::chrono::milliseconds duration;
        std::function<void()> completion;
    };

    explicit SpyView(Journal& journal) : journal_(journal) {}

    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}

    // Weak, so the view does not keep the screen's receiver alive.
    void setReceiver(std::weak_ptr<ProfileDetailReceiver> newReceiver) override { receiver = std::move(newReceiver); }
    void animateContentOffset(Point offset, std::chrono::milliseconds duration,
                              std::function<void()> completion) override
    {
        // Nothing moves and the completion is not run; scrolls.back().completion() ends the
        // animation.
        scrolls.push_back({offset, duration, std::move(completion)});
    }

    void setSections(std::vector<std::shared_ptr<ViewControllable>> newSections) override
    {
        // Each call replaces the whole list.
        sections = std::move(newSections);
    }
    void insertTaglineView(std::shared_ptr<ViewControllable> view) override
    {
        journal_.push_back("insert tagline view");
        tagline = std::move(view);
    }
    void removeTaglineView(const std::shared_ptr<ViewControllable>& view) override
    {
        journal_.push_back("remove tagline view");
        // The journal line is written either way, but the slot is cleared only if the same view is
        // removed; removing a different view leaves the current one.
        if (tagline == view) {
            tagline.reset();
        }
    }
    void insertWhisperView(std::shared_ptr<ViewControllable> view, bool animated) override
    {
        // The animated flag is recorded only in the journal text.
        journal_.push_back(animated ? "insert whisper view animated" : "insert whisper view");
        whisper = std::move(view);
    }
    void removeWhisperView(const std::shared_ptr<ViewControllable>& view) override
    {
        journal_.push_back("remove whisper view");
        if (whisper == view) {
            whisper.reset();
        }
    }
    void addGamepadView(std::shared_ptr<ViewControllable> view) override
    {
        journal_.push_back("add gamepad view");
        gamepad = std::move(view);
    }
    void removeGamepadView(const std::shared_ptr<ViewControllable>& view) override
    {
        journal_.push_back("remove gamepad view");
        if (gamepad == view) {
            gamepad.reset();
        }
    }
    void setGamepadContainerHeight(double height) override
    {
        // The height is cut to an integer: 120.7 is logged as "gamepad height 120".
        journal_.push_back("gamepad height " + std::to_string(static_cast<int>(height)));
    }

    // Both handles are ignored; only the call is logged.
    void setUpCardTransition(const ViewHandle& /*cardView*/, const ImageHandle& /*image*/) override
    {
        journal_.push_back("set up card transition");
    }
    void finishAppearing() override { journal_.push_back("finish appearing"); }
    void showPhotos() override { journal_.push_back("show photos"); }
    void hidePhotos() override { journal_.push_back("hide photos"); }
    void prepareToAppear() override { journal_.push_back("prepare to appear"); }

    // Tests lock this to act as the view sending events to the screen.
    std::weak_ptr<ProfileDetailReceiver> receiver;
    std::vector<Scroll> scrolls;
    std::vector<std::shared_ptr<ViewControllable>> sections;
    // Held strongly, like a real view holding its subviews, until the matching remove call.
    std::shared_ptr<ViewControllable> tagline;
    std::shared_ptr<ViewControllable> whisper;
    std::shared_ptr<ViewControllable> gamepad;

private:
    Journal& journal_;
};

} // namespace zeruv::testing
