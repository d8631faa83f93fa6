/*
 * Headless profile screen view. Every call from the screen's logic is written through traceCall as
 * a "view" line, and view states are written as "viewState" lines while subscribed. appear() and
 * disappear() open and drop the view-state subscription and pass the on-screen flag down to the
 * section views. setSections keeps that flag in step when the column changes. Inserted tagline,
 * whisper and gamepad views are held in children_ until they are removed.
 */
#include "cli/view/headless_profile_detail_view.h"

#include <algorithm>
#include <utility>

#include "cli/standins/named_view.h"
#include "cli/trace/trace_json.h"
#include "cli/view/headless_section_view.h"

namespace zeruv::cli {

HeadlessProfileDetailView::HeadlessProfileDetailView(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue,
                                                     std::shared_ptr<ProfileDetailAnalytics> analytics,
                                                     AnyPublisher<std::optional<ProfileDetailViewState>> viewState)
    : trace_(trace), mainQueue_(std::move(mainQueue)), analytics_(std::move(analytics)),
      viewState_(std::move(viewState))
{}

namespace {

// Sections made by the module render only while on screen; stand-ins have nothing to render.
void setOnScreen(const std::shared_ptr<ViewControllable>& section, bool isOnScreen)
{
    if (auto* view = dynamic_cast<HeadlessSectionView*>(section.get())) {
        isOnScreen ? view->appear() : view->disappear();
    }
}

bool contains(const std::vector<std::shared_ptr<ViewControllable>>& views,
              const std::shared_ptr<ViewControllable>& view)
{
    // Compares pointers, so two distinct views with equal content count as different.
    return std::find(views.begin(), views.end(), view) != views.end();
}

} // namespace

void HeadlessProfileDetailView::appear()
{
    traceCall("appear");
    isOnScreen_ = true;
    // There is no receiveOn here, so states are rendered on the thread that delivers them. The new
    // subscription replaces any earlier one.
    viewStateSubscription_ = viewState_.sink(
        weak_from_this(), [](HeadlessProfileDetailView& self, const std::optional<ProfileDetailViewState>& state) {
            self.render(state);
        });
    for (const auto& section : sections_) setOnScreen(section, true);
}

void HeadlessProfileDetailView::disappear()
{
    traceCall("disappear");
    isOnScreen_ = false;
    // Replacing the subscription with an empty one is how rendering stops.
    viewStateSubscription_ = AnyCancellable();
    for (const auto& section : sections_) setOnScreen(section, false);
}

void HeadlessProfileDetailView::setReceiver(std::weak_ptr<ProfileDetailReceiver> receiver)
{
    receiver_ = std::move(receiver);
}

void HeadlessProfileDetailView::animateContentOffset(Point offset, std::chrono::milliseconds duration,
                                                     std::function<void()> completion)
{
    traceCall("animateContentOffset", [&] {
        return nlohmann::ordered_json{{"offset", {{"x", offset.x}, {"y", offset.y}}}, {"durationMs", duration.count()}};
    });
    // The completion runs after the animation's duration, in the main queue's time. Its handle is
    // stored in animations_ alongside the earlier ones.
    mainQueue_->schedule(duration, std::move(completion)).store(animations_);
}

void HeadlessProfileDetailView::addChild(ViewControllable& child)
{
    traceCall("addChild", child);
}

void HeadlessProfileDetailView::removeChild(ViewControllable& child)
{
    traceCall("removeChild", child);
}

void HeadlessProfileDetailView::setSections(std::vector<std::shared_ptr<ViewControllable>> sections)
{
    // An identical list, with the same views in the same order, writes nothing and changes no
    // section's on-screen state.
    if (sections == sections_) return;
    const auto previous = std::exchange(sections_, std::move(sections));
    traceCall("setSections", [&] {
        nlohmann::ordered_json names = nlohmann::ordered_json::array();
        for (const auto& section : sections_) names.push_back(viewName(*section));
        return nlohmann::ordered_json{{"sections", names}};
    });
    // Off screen, the new sections are only recorded, and appear() later puts them all on screen.
    if (!isOnScreen_) return;
    // Only the difference is applied, with removals before arrivals. Going from [A, B] to [B, C]
    // takes A off screen and puts C on, while B is left untouched.
    for (const auto& section : previous) {
        if (!contains(sections_, section)) setOnScreen(section, false);
    }
    for (const auto& section : sections_) {
        if (!contains(previous, section)) setOnScreen(section, true);
    }
}

void HeadlessProfileDetailView::insertTaglineView(std::shared_ptr<ViewControllable> tagline)
{
    traceCall("insertTaglineView", *tagline);
    children_.push_back(std::move(tagline));
}

void HeadlessProfileDetailView::removeTaglineView(const std::shared_ptr<ViewControllable>& tagline)
{
    traceCall("removeTaglineView", *tagline);
    // Removes every entry holding this same pointer. A view that was never inserted leaves
    // children_ unchanged, though the call is still traced.
    std::erase(children_, tagline);
}

void HeadlessProfileDetailView::insertWhisperView(std::shared_ptr<ViewControllable> whisper, bool animated)
{
    traceCall("insertWhisperView", [&] {
        return nlohmann::ordered_json{{"view", viewName(*whisper)}, {"animated", animated}};
    });
    children_.push_back(std::move(whisper));
}

void HeadlessProfileDetailView::removeWhisperView(const std::shared_ptr<ViewControllable>& whisper)
{
    traceCall("removeWhisperView", *whisper);
    std::erase(children_, whisper);
}

void HeadlessProfileDetailView::addGamepadView(std::shared_ptr<ViewControllable> gamepad)
{
    traceCall("addGamepadView", *gamepad);
    children_.push_back(std::move(gamepad));
}

void HeadlessProfileDetailView::removeGamepadView(const std::shared_ptr<ViewControllable>& gamepad)
{
    traceCall("removeGamepadView", *gamepad);
    std::erase(children_, gamepad);
}

void HeadlessProfileDetailView::setGamepadContainerHeight(double height)
{
    traceCall("setGamepadContainerHeight", [&] { return nlohmann::ordered_json{{"height", height}}; });
}

void HeadlessProfileDetailView::setUpCardTransition(const ViewHandle& /*cardView*/, const ImageHandle& /*image*/)
{
    traceCall("setUpCardTransition");
}

void HeadlessProfileDetailView::finishAppearing()
{
    traceCall("finishAppearing");
}

void HeadlessProfileDetailView::showPhotos()
{
    traceCall("showPhotos");
}

void HeadlessProfileDetailView::hidePhotos()
{
    traceCall("hidePhotos");
}

void HeadlessProfileDetailView::prepareToAppear()
{
    traceCall("prepareToAppear");
}

void HeadlessProfileDetailView::render(const std::optional<ProfileDetailViewState>& state)
{
    // The state goes through traceJsonOrNull, so an absent state still produces a line.
    trace_.write("viewState", [&] { return nlohmann::ordered_json{{"viewState", traceJsonOrNull(state)}}; });
}

void HeadlessProfileDetailView::traceCall(const char* call)
{
    // An empty object, so the line carries only its call.
    traceCall(call, [] { return nlohmann::ordered_json::object(); });
}

void HeadlessProfileDetailView::traceCall(const char* call, const ViewControllable& view)
{
    traceCall(call, [&] { return nlohmann::ordered_json{{"view", viewName(view)}}; });
}

} // namespace zeruv::cli
