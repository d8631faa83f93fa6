#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cli/trace/trace_writer.h"
#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"
#include "profile_detail/analytics/profile_detail_analytics.h"
#include "profile_detail/context/profile_detail_view_state.h"
#include "profile_detail/view/profile_detail_view.h"

namespace zeruv::cli {

// The screen's view without a toolkit: it writes what it is told to the trace ("viewState" for
// every view state it renders, "view" for every other call) and hands the scenario's taps to its
// receiver. Animations take their duration in the main queue's time.
class HeadlessProfileDetailView final : public ProfileDetailView,
                                        public std::enable_shared_from_this<HeadlessProfileDetailView> {
public:
    HeadlessProfileDetailView(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue,
                              std::shared_ptr<ProfileDetailAnalytics> analytics,
                              AnyPublisher<std::optional<ProfileDetailViewState>> viewState);

    // On screen: renders every view state from now on, on whatever thread delivers it, and so do
    // the module's section views in its column.
    void appear();
    // Off screen: renders nothing more, nor do its sections.
    void disappear();

    // Where taps go; null once the screen's logic is gone.
    std::shared_ptr<ProfileDetailReceiver> receiver() const { return receiver_.lock(); }
    // The sections it lists, in column order.
    const std::vector<std::shared_ptr<ViewControllable>>& sections() const { return sections_; }
    // The screen's analytics, which the host may use too.
    ProfileDetailAnalytics& analytics() const { return *analytics_; }

    void setReceiver(std::weak_ptr<ProfileDetailReceiver> receiver) override;
    void animateContentOffset(Point offset, std::chrono::milliseconds duration,
                              std::function<void()> completion) override;

    void addChild(ViewControllable& child) override;
    void removeChild(ViewControllable& child) override;

    void setSections(std::vector<std::shared_ptr<ViewControllable>> sections) override;
    void insertTaglineView(std::shared_ptr<ViewControllable> tagline) override;
    void removeTaglineView(const std::shared_ptr<ViewControllable>& tagline) override;
    void insertWhisperView(std::shared_ptr<ViewControllable> whisper, bool animated) override;
    void removeWhisperView(const std::shared_ptr<ViewControllable>& whisper) override;
    void addGamepadView(std::shared_ptr<ViewControllable> gamepad) override;
    void removeGamepadView(const std::shared_ptr<ViewControllable>& gamepad) override;
    void setGamepadContainerHeight(double height) override;

    void setUpCardTransition(const ViewHandle& cardView, const ImageHandle& image) override;
    void finishAppearing() override;
    void showPhotos() override;
    void hidePhotos() override;
    void prepareToAppear() override;

private:
    void render(const std::optional<ProfileDetailViewState>& state);
    // Writes a "view" line of `call` with the fields `makeFields` makes, if the trace is written.
    template <std::invocable MakeFields>
    void traceCall(const char* call, MakeFields&& makeFields)
    {
        trace_.write("view", [&] {
            nlohmann::ordered_json line = {{"call", call}};
            line.update(std::invoke(std::forward<MakeFields>(makeFields)));
            return line;
        });
    }
    void traceCall(const char* call);
    void traceCall(const char* call, const ViewControllable& view);

    TraceWriter& trace_;
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<ProfileDetailAnalytics> analytics_;
    std::weak_ptr<ProfileDetailReceiver> receiver_;
    std::vector<std::shared_ptr<ViewControllable>> sections_;
    bool isOnScreen_ = false;
    std::vector<std::shared_ptr<ViewControllable>> children_; // tagline, note and action buttons
    const AnyPublisher<std::optional<ProfileDetailViewState>> viewState_;
    AnyCancellable viewStateSubscription_;
    CancellableSet animations_;
};

} // namespace zeruv::cli
