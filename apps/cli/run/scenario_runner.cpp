/*
 * Plays a scenario against the profile detail screen in virtual time and writes what happens as a
 * trace. runScenario makes one ScenarioRun, whose run() builds a HeadlessHost, starts the screen,
 * schedules the scenario's publications on the manual main queue, plays the timeline's steps in
 * order at their times, ends the screen, tears everything down and writes a count of nodes still
 * alive. The first problem found, with its place in the scenario, is kept and returned; after it
 * no further step or publication is made.
 */
#include "cli/run/scenario_runner.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "adapters/host_kit/in_memory_user_data_manager.h"
#include "cli/host/delivery.h"
#include "cli/host/fixed_whisper_info_view_model.h"
#include "cli/host/tracing_listener.h"
#include "cli/host/viewer_change.h"
#include "cli/run/headless_host.h"
#include "cli/standins/named_view.h"
#include "cli/trace/trace_json.h"
#include "foundations/node/leak_tracker.h"
#include "profile_detail/builder/profile_detail_builder_imp.h"
#include "section_contract/data/profile_detail_config_data_manager_imp.h"
#include "sections/instagram/instagram_collection_listener.h"

namespace zeruv::cli {

namespace {

// Gathers one lambda per alternative into a single callable for std::visit; C++20 deduces its
// bases from the lambdas.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

// One run: the screen, the host around it and the clock, for the length of `run()`.
class ScenarioRun {
public:
    // Members start in declaration order, so the trace's time and main-thread checks read a queue
    // that already exists, and the log sink, which writes log entries as "log" lines, captures a
    // trace that is already built.
    ScenarioRun(const Scenario& scenario, std::ostream& out)
        : scenario_(scenario), queue_(std::make_shared<ManualMainQueue>()),
          trace_(
              out, [queue = queue_] { return queue->now(); }, [queue = queue_] { return queue->isMainThread(); }),
          logSink_([this](const LogEntry& entry) { trace_.write("log", traceJson(entry)); })
    {}

    std::expected<void, RunFailure> run()
    {
        {
            // The tracker spans the whole screen and its teardown, so the leaks line counts the
            // nodes left after host, flow and queue are gone; it is written even when the run
            // failed.
            const LeakTracker leaks;
            playScreen();
            trace_.write("leaks", {{"alive", leaks.aliveNodes()}});
        }
        // The failure, if any, is returned only after the trace is complete.
        if (failure_) return std::unexpected(*failure_);
        return {};
    }

private:
    void playScreen()
    {
        host_ = std::make_shared<HeadlessHost>(scenario_, trace_, queue_);
        user_ = std::make_shared<InMemoryUserDataManager>();
        listener_ = std::make_shared<TracingListener>(trace_);
        // A viewer change that cannot be stored is recorded as a failure, but the screen is still
        // built and ended so the trace shows the start; no timeline step or publication runs after
        // it.
        if (auto stored = applyViewerChange(host_->viewer(), scenario_.host.viewer); !stored) {
            fail("/host/viewer", stored.error().description());
        }
        buildAndStart();
        // Publications due at one moment are made together, in the order the scenario lists them,
        // before the main queue runs: like deliveries that reach a host within one turn of its run loop.
        std::map<Milliseconds, std::vector<const Publication*>> moments;
        // std::map orders the moments by time, and each moment keeps its publications in scenario
        // order. For example publications at 100, 100 and 250 ms give two timers: one at 100 ms
        // making the first two, one at 250 ms making the third.
        for (const auto& publication : scenario_.publications) moments[publication.at].push_back(&publication);
        for (auto& [at, publications] : moments) {
            // Delays are measured from the queue's time after the screen has started.
            const auto delay = std::chrono::nanoseconds(at) - queue_->now();
            // Moving the vector out leaves the map's keys, which are all that is read below.
            publicationTimers_.push_back(queue_->schedule(delay, [this, publications = std::move(publications)] {
                for (const auto* publication : publications) publish(*publication);
            }));
        }
        // Steps run in scenario order and stop at the first failure.
        for (std::size_t index = 0; index < scenario_.timeline.size() && !failure_; ++index) {
            play(index, scenario_.timeline[index]);
        }
        // After the last step the clock moves on to the last publication's moment, so publications
        // due after the timeline are still made.
        if (!failure_ && !moments.empty()) advanceTo(moments.rbegin()->first);
        // Ends the screen unless an End step already did.
        if (flow_) endScreen();
        // Teardown drops the publication timers first, then the listener, user and host, and
        // drains the queue last so work queued by teardown runs before leaks are counted.
        publicationTimers_.clear();
        listener_.reset();
        user_.reset();
        host_.reset();
        queue_->drain();
    }

    void buildAndStart()
    {
        ProfileDetailBuilderImp builder(host_->dependency());
        // The flow gets the run's listener and user data manager, a config action over the
        // scenario's config, a named view for the photo carousel, and a whisper info view model
        // only when the scenario asks for a whisper note.
        flow_ = builder.build(
            listener_, user_,
            GetProfileDetailConfigAction(std::make_shared<ProfileDetailConfigDataManagerImp>(scenario_.config)),
            ViewHandle(std::make_shared<NamedView>("photoCarousel")),
            scenario_.host.whisperNote ? std::make_shared<FixedWhisperInfoViewModel>() : nullptr);
        // Anything build() traces comes before "built", and anything start() traces comes after
        // "started".
        trace_.write("flow", {{"event", "built"}});
        trace_.write("flow", {{"event", "started"}});
        flow_->start();
        // A view is told it appears only if the factory made one; draining then lets work queued
        // by starting run before the first step.
        if (const auto view = host_->views().view()) view->appear();
        queue_->drain();
    }

    void endScreen()
    {
        // The view disappears before the flow ends; resetting flow_ makes a later End step fail
        // and stops playScreen ending the screen twice.
        if (const auto view = host_->views().view()) view->disappear();
        trace_.write("flow", {{"event", "ended"}});
        flow_->end();
        flow_.reset();
        queue_->drain();
    }

    void play(std::size_t index, const TimelineStep& step)
    {
        // Advancing can fire publications that fail, so the failure is checked again before the
        // step is traced.
        advanceTo(step.at);
        if (failure_) return;
        trace_.write("step", {{"index", index}, {"step", step.source}});
        // A step that finds nothing to act on fails at its own place in the scenario; the queue is
        // drained either way so the step's effects settle before the next.
        if (auto problem = perform(step.action)) fail(step.place, std::move(*problem));
        queue_->drain();
    }

    // What went wrong, if the action found nothing to act on.
    std::optional<std::string> perform(const Action& action)
    {
        return std::visit(
            Overloaded{
                [&](const action::Wait& wait) -> std::optional<std::string> {
                    // Waiting moves virtual time on, which can fire due publications and any other
                    // work scheduled on the queue.
                    queue_->advance(wait.duration);
                    return std::nullopt;
                },
                [&](const action::TapClose&) { return onReceiver([](ProfileDetailReceiver& r) { r.close(); }); },
                [&](const action::TapShare&) { return onReceiver([](ProfileDetailReceiver& r) { r.share(); }); },
                [&](const action::TapReport&) { return onReceiver([](ProfileDetailReceiver& r) { r.report(); }); },
                [&](const action::ViewPhoto& view) {
                    return onReceiver([&](ProfileDetailReceiver& r) { r.photoPageViewed(view.index); });
                },
                [&](const action::TapActionButton& tap) {
                    return unless(host_->actionButtons().tap(tap.button), "no action-button row is attached");
                },
                [&](const action::TapInstagramPhoto& tap) -> std::optional<std::string> {
                    // A listener that is absent or not an InstagramCollectionListener counts as no
                    // section built.
                    const auto listener = std::dynamic_pointer_cast<InstagramCollectionListener>(
                        host_->section(ProfileSectionType::instagram)->listener());
                    if (!listener) return "no Instagram section has been built";
                    listener->instagramCollectionDidSelectPhoto(tap.index);
                    return std::nullopt;
                },
                [&](const action::DismissPhotoViewer&) {
                    return unless(host_->photoViewers().tapDismiss(), "no Instagram photo viewer is attached");
                },
                [&](const action::ShareLinkSucceeds& answer) {
                    // answerShareLink returning false means no request was waiting.
                    return unless(
                        host_->dataManager().answerShareLink(CreateShareLinkResponse{answer.link}, answer.thread),
                        "no share-link request is waiting");
                },
                [&](const action::ShareLinkFails& answer) {
                    return unless(host_->dataManager().answerShareLink(std::unexpected(answer.error), answer.thread),
                                  "no share-link request is waiting");
                },
                [&](const action::ShareTo& choice) {
                    // The sheet's own answer is the result, so it can report its own problem.
                    return onShareSheet(
                        [&](HeadlessProfileShareView& sheet) { return sheet.shareTo(choice.target, choice.taken); });
                },
                [&](const action::CancelSharing&) {
                    return onShareSheet([](HeadlessProfileShareView& sheet) { return sheet.cancel(); });
                },
                [&](const action::CancelReport&) {
                    return unless(host_->reporting().cancel(), "no reporting screen is attached");
                },
                [&](const action::CompleteReport&) {
                    return unless(host_->reporting().complete(), "no reporting screen is attached");
                },
                [&](const action::FailReport& failure) {
                    return unless(host_->reporting().fail(failure.error), "no reporting screen is attached");
                },
                [&](const action::SetSwitch& change) -> std::optional<std::string> {
                    // A switch change is delivered on the step's named thread and never fails.
                    deliverOn(change.thread, [&] { host_->config().setValue(change.key, change.value); });
                    return std::nullopt;
                },
                [&](const action::TrackProfileOpen& track) {
                    return onAnalytics(
                        [&](ProfileDetailAnalyticsProvider& p) { p.trackRecsProfileOpenForUser(track.property); });
                },
                [&](const action::TrackProfileClose& track) {
                    return onAnalytics([&](ProfileDetailAnalyticsProvider& p) {
                        p.trackRecsProfileCloseForUser(track.userId, track.exitMethod, track.didZingCurrentUser);
                    });
                },
                [&](const action::TrackMyProfileView&) {
                    return onAnalytics([](ProfileDetailAnalyticsProvider& p) { p.trackMyProfileView(); });
                },
                [&](const action::TapAnthemPlay&) {
                    return onAnthemView([](HeadlessProfileAnthemView& view) { return view.tapPlay(); });
                },
                [&](const action::TapAnthemStop&) {
                    return onAnthemView([](HeadlessProfileAnthemView& view) { return view.tapStop(); });
                },
                [&](const action::End&) -> std::optional<std::string> {
                    if (!flow_) return "the screen has already ended";
                    endScreen();
                    return std::nullopt;
                },
            },
            action);
    }

    template <class Tap>
    std::optional<std::string> onReceiver(Tap&& tap)
    {
        // A missing view and a view without a receiver both read as an ended screen.
        const auto view = host_->views().view();
        const auto receiver = view ? view->receiver() : nullptr;
        if (!receiver) return "the screen has ended";
        tap(*receiver);
        return std::nullopt;
    }

    template <class Tap>
    std::optional<std::string> onAnthemView(Tap&& tap)
    {
        const auto view = host_->audioViews().anthemView();
        // A tap that returns false reads the same as a missing anthem view.
        return unless(view && tap(*view), "no anthem section is on screen");
    }

    template <class Act>
    std::optional<std::string> onShareSheet(Act&& act)
    {
        const auto sheet = host_->shareSheets().sheet();
        if (!sheet) return "no share sheet is shown";
        return act(*sheet);
    }

    template <class Track>
    std::optional<std::string> onAnalytics(Track&& track)
    {
        const auto view = host_->views().view();
        if (!view) return "the screen has ended";
        // Tracking goes to the analytics provider of the screen's view.
        track(view->analytics().provider());
        return std::nullopt;
    }

    static std::optional<std::string> unless(bool done, const char* problem)
    {
        // Turns a done flag into no problem, or the given message when false.
        return done ? std::nullopt : std::optional<std::string>(problem);
    }

    void publish(const Publication& publication)
    {
        // Once the run has failed, publications still due are skipped.
        if (failure_) return;
        std::visit(
            Overloaded{
                [&](const UserPublication& value) {
                    // Each publication is delivered on the thread it names, and its trace line is
                    // written before the value goes out, so its effects follow it in the trace.
                    deliverOn(publication.thread, [&] {
                        trace_.write(
                            "publish",
                            {{"place", publication.place}, {"source", "user"}, {"value", traceJsonOrNull(value.user)}});
                        user_->publish(value.user);
                    });
                },
                [&](const SectionPublication& value) {
                    auto* const standIn = host_->section(value.section);
                    const auto listener = standIn ? standIn->listener() : nullptr;
                    // A section publication needs a built section; without one the run fails here
                    // and nothing is delivered.
                    if (!listener) {
                        fail(publication.place,
                             "no " + std::string(toString(value.section)) + " section has been built");
                        return;
                    }
                    deliverOn(publication.thread, [&] {
                        trace_.write("publish", {{"place", publication.place},
                                                 {"source", "section"},
                                                 {"section", toString(value.section)},
                                                 {"value", value.loaded}});
                        listener->didUpdateSectionVisibility(value.section, value.loaded);
                    });
                },
                [&](const InfoPublication& value) {
                    deliverOn(publication.thread, [&] {
                        tracePublish(publication, "info", value.userID, value.value);
                        host_->infoDataManager().records.publish(value.userID, value.value);
                    });
                },
                [&](const BioPublication& value) {
                    deliverOn(publication.thread, [&] {
                        tracePublish(publication, "bio", value.userID, value.value);
                        host_->bioDataManager().records.publish(value.userID, value.value);
                    });
                },
                [&](const AnthemPublication& value) {
                    deliverOn(publication.thread, [&] {
                        tracePublish(publication, "anthem", value.userID, value.value);
                        host_->anthemDataManager().records.publish(value.userID, value.value);
                    });
                },
                [&](const ShareUserPublication& value) {
                    deliverOn(publication.thread, [&] {
                        tracePublish(publication, "shareUser", value.userID, value.value);
                        host_->shareUserDataManager().records.publish(value.userID, value.value);
                    });
                },
                [&](const ShareViewerPublication& value) {
                    deliverOn(publication.thread, [&] {
                        trace_.write("publish", {{"place", publication.place},
                                                 {"source", "shareViewer"},
                                                 {"value", traceJson(value.value)}});
                        host_->shareCurrentUserDataManager().record.send(value.value);
                    });
                },
                [&](const ViewerPublication& value) {
                    deliverOn(publication.thread, [&] {
                        trace_.write("publish",
                                     {{"place", publication.place}, {"source", "viewer"}, {"value", value.written}});
                        // A viewer change that cannot be stored fails the run at the publication's
                        // place.
                        if (auto stored = applyViewerChange(host_->viewer(), value.change); !stored) {
                            fail(publication.place, stored.error().description());
                        }
                    });
                },
            },
            publication.value);
    }

    // A data manager's result for a user: its value, or the failure's description.
    template <class Record>
    void tracePublish(const Publication& publication, const char* source, const std::string& userID,
                      const Result<std::optional<Record>>& result)
    {
        // A success writes the record under "value"; a failure writes its description under
        // "error" instead.
        nlohmann::ordered_json line = {{"place", publication.place}, {"source", source}, {"userID", userID}};
        if (result) {
            line["value"] = traceJsonOrNull(*result);
        } else {
            line["error"] = result.error().description();
        }
        trace_.write("publish", line);
    }

    void advanceTo(Milliseconds time)
    {
        // Time only moves forward: for a step at 200 ms when the queue stands at 300 ms, nothing
        // advances and due work is drained, so the step runs at 300 ms.
        const std::chrono::nanoseconds target = time;
        if (target > queue_->now()) {
            queue_->advance(target - queue_->now());
        } else {
            queue_->drain();
        }
    }

    void fail(const std::string& place, std::string message)
    {
        // Only the first failure is kept; later ones are ignored.
        if (!failure_) failure_ = RunFailure{place, std::move(message)};
    }

    const Scenario& scenario_;
    const std::shared_ptr<ManualMainQueue> queue_;
    TraceWriter trace_;
    ScopedLogSink logSink_;
    std::shared_ptr<HeadlessHost> host_;
    std::shared_ptr<InMemoryUserDataManager> user_;
    std::shared_ptr<TracingListener> listener_;
    std::shared_ptr<ProfileDetailFlow> flow_;
    std::vector<AnyCancellable> publicationTimers_;
    std::optional<RunFailure> failure_;
};

} // namespace

std::string describe(const RunFailure& failure)
{
    // Example: place "/timeline/3" and message "the screen has ended" give "/timeline/3: the
    // screen has ended".
    return failure.place + ": " + failure.message;
}

std::expected<void, RunFailure> runScenario(const Scenario& scenario, std::ostream& out)
{
    // Each call plays on a fresh run with its own queue and trace writer.
    return ScenarioRun(scenario, out).run();
}

} // namespace zeruv::cli
