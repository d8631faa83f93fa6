#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundations/node/abstract_context.h"
#include "foundations/node/abstract_flow.h"
#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/view_controllable.h"
#include "host/gamepad/gamepad_module_bridging_builder.h"
#include "host/reporting/user_report_builder.h"
#include "section_contract/profile_section_builder.h"
#include "sections/instagram/instagram_photo_viewer_builder.h"
#include "sections/share/profile_share_builder.h"
#include "sections/tagline/profile_tagline_builder.h"
#include "sections/whisper/profile_whisper_builder.h"

namespace zeruv::testing {

// What happened to several objects, in order ("tagline started", "remove tagline view", ...).
using Journal = std::vector<std::string>;

// A view that accepts children and keeps none, for fake flows that need a view.
class StubView final : public ViewControllable, public LeakTrackedNode {
public:
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}
};

// Writes "<name> started" and "<name> ended" as its flow starts and ends.
class JournalingContext final : public AbstractContext {
public:
    // The base is built from an empty argument; only the two lifecycle hooks below add behaviour.
    JournalingContext(std::string name, Journal& journal)
        : AbstractContext({}), name_(std::move(name)), journal_(journal)
    {}

protected:
    // Called as the flow becomes active; these hooks are the only way a fake flow writes to the
    // journal.
    void didBecomeActive() override { journal_.push_back(name_ + " started"); }
    void willResignActive() override { journal_.push_back(name_ + " ended"); }

private:
    std::string name_;
    Journal& journal_;
};

// A child of the screen of the kind `FlowInterface` names, with nothing inside.
template <class FlowInterface>
class FakeChildFlow : public AbstractFlow<JournalingContext, StubView>, public FlowInterface {
public:
    // A new context and a new StubView are made for each flow, so no two fakes share state.
    FakeChildFlow(std::string name, Journal& journal)
        : AbstractFlow(std::make_shared<JournalingContext>(std::move(name), journal), std::make_shared<StubView>())
    {}
};

class FakeSectionFlow final : public FakeChildFlow<ProfileSectionFlow> {
public:
    // The journal name joins the type's string form, " of ", and the user ID, so sections built
    // for different users can be told apart in the journal.
    FakeSectionFlow(ProfileSectionType type, const std::string& userID, Journal& journal)
        : FakeChildFlow(std::string(toString(type)) + " of " + userID, journal), type_(type)
    {}

    [[nodiscard]] ProfileSectionType sectionType() const override { return type_; }

private:
    ProfileSectionType type_;
};

// Makes sections of one type that start out with content or without, as told.
class FakeSectionBuilder final : public ProfileSectionBuilder {
public:
    // One entry per build call, in call order.
    struct Build {
        std::weak_ptr<ProfileSectionListener> listener;
        std::string userID;
        // Held weakly so the builder does not keep the section alive; it expires once the screen
        // lets go of it.
        std::weak_ptr<FakeSectionFlow> flow;
    };

    FakeSectionBuilder(ProfileSectionType type, bool startsVisible, Journal& journal)
        : type_(type), startsVisible_(startsVisible), journal_(journal)
    {}

    // Each call makes a new flow, and the flag given to the constructor is returned unchanged as
    // its starting visibility.
    ProfileSectionBuildResult build(std::weak_ptr<ProfileSectionListener> listener, const std::string& userID) override
    {
        auto flow = std::make_shared<FakeSectionFlow>(type_, userID, journal_);
        builds.push_back({std::move(listener), userID, flow});
        return {flow, startsVisible_};
    }

    [[nodiscard]] ProfileSectionType type() const { return type_; }

    // As the last section built would: tells its listener whether it has content.
    void reportLoaded(bool isLoaded) const
    {
        // Only the most recent build's listener is told. At least one build must have happened
        // first, and nothing is sent once that listener is gone.
        if (const auto listener = builds.back().listener.lock()) {
            listener->didUpdateSectionVisibility(type_, isLoaded);
        }
    }

    // Public so tests can read the user IDs and reach the listeners directly.
    std::vector<Build> builds;

private:
    ProfileSectionType type_;
    bool startsVisible_;
    Journal& journal_;
};

// Remembers every flow it made and the listener it was given, the last one last.
template <class FlowInterface, class Listener>
class RecordingChildBuilder {
public:
    explicit RecordingChildBuilder(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

    // Index i of flows and of listeners come from the same call.
    std::vector<std::weak_ptr<FakeChildFlow<FlowInterface>>> flows;
    std::vector<std::weak_ptr<Listener>> listeners;

protected:
    // Shared by every builder below: all flows from one builder get the same name, so their
    // journal lines look the same.
    std::shared_ptr<FakeChildFlow<FlowInterface>> make(std::weak_ptr<Listener> listener)
    {
        auto flow = std::make_shared<FakeChildFlow<FlowInterface>>(name_, journal_);
        flows.push_back(flow);
        listeners.push_back(std::move(listener));
        return flow;
    }

private:
    std::string name_;
    Journal& journal_;
};

class FakeTaglineBuilder final : public ProfileTaglineBuilder,
                                 public RecordingChildBuilder<ProfileTaglineFlow, ProfileTaglineListener> {
public:
    explicit FakeTaglineBuilder(Journal& journal) : RecordingChildBuilder("tagline", journal) {}

    // No arguments beyond the listener are recorded.
    std::shared_ptr<ProfileTaglineFlow> build(std::weak_ptr<ProfileTaglineListener> listener) override
    {
        return make(std::move(listener));
    }
};

class FakeWhisperBuilder final : public ProfileWhisperBuilder,
                                 public RecordingChildBuilder<ProfileWhisperFlow, ProfileWhisperListener> {
public:
    explicit FakeWhisperBuilder(Journal& journal) : RecordingChildBuilder("whisper", journal) {}

    std::shared_ptr<ProfileWhisperFlow> build(std::weak_ptr<ProfileWhisperListener> listener,
                                              std::shared_ptr<WhisperInfoViewModel> viewModel) override
    {
        // The view model is kept strongly, so the test holds it even after the flow is released.
        viewModels.push_back(std::move(viewModel));
        return make(std::move(listener));
    }

    std::vector<std::shared_ptr<WhisperInfoViewModel>> viewModels;
};

class FakeShareBuilder final : public ProfileShareBuilder,
                               public RecordingChildBuilder<ProfileShareFlow, ProfileShareListener> {
public:
    explicit FakeShareBuilder(Journal& journal) : RecordingChildBuilder("share", journal) {}

    std::shared_ptr<ProfileShareFlow> build(std::weak_ptr<ProfileShareListener> listener,
                                            const ProfileShareIntent& shareIntent) override
    {
        // A copy is kept, so intents stay readable whatever happens to the caller's object.
        intents.push_back(shareIntent);
        return make(std::move(listener));
    }

    std::vector<ProfileShareIntent> intents;
};

class FakePhotoViewerBuilder final
    : public InstagramPhotoViewerBuilder,
      public RecordingChildBuilder<InstagramPhotoViewerFlow, InstagramPhotoViewerListener> {
public:
    explicit FakePhotoViewerBuilder(Journal& journal) : RecordingChildBuilder("photo viewer", journal) {}

    std::shared_ptr<InstagramPhotoViewerFlow> build(std::weak_ptr<InstagramPhotoViewerListener> listener,
                                                    std::optional<Url> photoURL) override
    {
        // Kept as given, nullopt included, in the same order as flows.
        photoURLs.push_back(std::move(photoURL));
        return make(std::move(listener));
    }

    std::vector<std::optional<Url>> photoURLs;
};

class FakeReportBuilder final : public UserReportBuilder,
                                public RecordingChildBuilder<UserReportFlow, UserReportListener> {
public:
    // The report builder's extra arguments, one entry per call, in call order.
    struct Build {
        std::string userID;
        ReportAttachments attachments;
        std::shared_ptr<ReportingViewControllableFactory> viewFactory;
    };

    explicit FakeReportBuilder(Journal& journal) : RecordingChildBuilder("report", journal) {}

    std::shared_ptr<UserReportFlow> build(std::weak_ptr<UserReportListener> listener, const std::string& userID,
                                          const ReportAttachments& attachments,
                                          std::shared_ptr<ReportingViewControllableFactory> viewFactory) override
    {
        // The view factory is held strongly, so the test can check which one the screen passed in.
        builds.push_back({userID, attachments, std::move(viewFactory)});
        return make(std::move(listener));
    }

    std::vector<Build> builds;
};

class FakeGamepadFlow final : public FakeChildFlow<GamepadModuleBridgingFlow> {
public:
    // The height is fixed at construction and reported through height().
    FakeGamepadFlow(double height, Journal& journal) : FakeChildFlow("gamepad", journal), height_(height) {}

    [[nodiscard]] double height() const override { return height_; }

private:
    double height_;
};

class FakeGamepadBuilder final : public GamepadModuleBridgingBuilder {
public:
    // Every gamepad flow this builder makes reports the same height.
    FakeGamepadBuilder(double height, Journal& journal) : height_(height), journal_(journal) {}

    // Not built on RecordingChildBuilder, because it also keeps the config publisher and makes
    // FakeGamepadFlow, whose constructor takes a height.
    std::shared_ptr<GamepadModuleBridgingFlow> build(std::weak_ptr<GamepadModuleBridgingListener> listener,
                                                     AnyPublisher<GamepadModuleBridgingConfig> config) override
    {
        auto flow = std::make_shared<FakeGamepadFlow>(height_, journal_);
        flows.push_back(flow);
        listeners.push_back(std::move(listener));
        configs.push_back(std::move(config));
        return flow;
    }

    std::vector<std::weak_ptr<FakeGamepadFlow>> flows;
    std::vector<std::weak_ptr<GamepadModuleBridgingListener>> listeners;
    // Each config publisher is held strongly, so a test can subscribe to it later.
    std::vector<AnyPublisher<GamepadModuleBridgingConfig>> configs;

private:
    double height_;
    Journal& journal_;
};

class StubReportingViewFactory final : public ReportingViewControllableFactory {
public:
    // Returns the root itself, so the container is the very view that was passed in.
    std::shared_ptr<ViewControllable> makeContainer(std::shared_ptr<ViewControllable> root) override { return root; }
};

} // namespace zeruv::testing
