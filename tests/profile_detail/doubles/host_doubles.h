#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "doubles/child_flow_doubles.h"
#include "host/app_service.h"
#include "host/domain/gamepad_style_data_provider.h"
#include "host/files/file_manager.h"
#include "host/localization/translation_bundle.h"
#include "host/navigation/modal_window.h"
#include "host/navigation/view_controllable_navigator.h"
#include "host/whisper/whisper_suppression_provider.h"
#include "profile_detail/context/profile_detail_listener.h"

namespace zeruv::testing {

// Records presentations and dismissals; their completions run when the test says the
// transitions have finished. Holds the views weakly, as a navigator that has finished would.
class RecordingNavigator final : public ViewControllableNavigator {
public:
    struct Call {
        // Also written to the journal as the whole entry, without the view.
        std::string kind; // "present" or "dismiss"
        // Weak, so a test can check whether anything else still holds the presented view.
        std::weak_ptr<ViewControllable> view;
        bool animated = false;
    };

    explicit RecordingNavigator(Journal& journal) : journal_(journal) {}

    void present(std::shared_ptr<ViewControllable> presented, bool animated, Completion completion) override
    {
        record("present", std::move(presented), animated, std::move(completion));
    }
    void dismiss(std::shared_ptr<ViewControllable> presented, bool animated, Completion completion) override
    {
        record("dismiss", std::move(presented), animated, std::move(completion));
    }

    // Runs the completions given so far, in order.
    void finishTransitions()
    {
        // The queue is emptied first, so any completion queued while these run waits for the next
        // call.
        auto pending = std::exchange(pending_, {});
        for (const auto& completion : pending) {
            completion();
        }
    }

    std::vector<Call> calls;

private:
    void record(std::string kind, std::shared_ptr<ViewControllable> view, bool animated, Completion completion)
    {
        journal_.push_back(kind);
        calls.push_back({std::move(kind), view, animated});
        // An empty completion is recorded as a call but never queued.
        if (completion) {
            pending_.push_back(std::move(completion));
        }
    }

    Journal& journal_;
    std::vector<Completion> pending_;
};

class RecordingModalWindow final : public ModalWindow {
public:
    void present(Alert alert) override { alerts.push_back(std::move(alert)); }

    std::vector<Alert> alerts;
};

// Holds every request until the test completes it.
class FakeFileManager final : public FileManager {
public:
    void prepareReportAttachments(const ReportAttachmentRequest& request,
                                  ReportAttachmentsCompletion completion) override
    {
        // The completion is not run; the test finishes request i by calling completions[i].
        requests.push_back(request);
        completions.push_back(std::move(completion));
    }

    std::vector<ReportAttachmentRequest> requests;
    std::vector<ReportAttachmentsCompletion> completions;
};

// Answers every lookup with its English default and remembers (key, default, table).
class RecordingTranslationBundle final : public TranslationBundle {
public:
    std::string localizedString(std::string_view key, std::string_view defaultValue,
                                std::string_view table) const override
    {
        // Mutable because the lookup is const. Each entry is (key, default, table).
        lookups.emplace_back(key, defaultValue, table);
        return std::string(defaultValue);
    }

    mutable std::vector<std::tuple<std::string, std::string, std::string>> lookups;
};

class FakeAppService final : public AppService {
public:
    // Returns whatever the test has set; the default is a value-initialised Rect.
    Rect statusBarFrame() const override { return frame; }

    Rect frame;
};

class FakeGamepadStyleProvider final : public GamepadStyleDataProvider {
public:
    GamepadStyle currentStyle() const override { return style; }

    // Tests set this field directly; it starts as filled.
    GamepadStyle style = GamepadStyle::filled;
};

class FakeWhisperSuppression final : public WhisperSuppressionProvider {
public:
    // The result can be changed between calls; it starts false.
    bool shouldSuppressWhisper() override { return suppresses; }

    bool suppresses = false;
};

// Writes each notification's name into the journal.
class SpyListener final : public ProfileDetailListener {
public:
    explicit SpyListener(Journal& journal) : journal_(journal) {}

    // Each notification becomes one fixed journal line, so notifications can be ordered against
    // view and navigator events.
    void profileDetailDidTapClose() override { journal_.push_back("listener close"); }
    void profileDetailDidCompleteReport() override { journal_.push_back("listener report completed"); }
    void profileDetailDidTapRewind() override { journal_.push_back("listener rewind"); }
    void profileDetailDidTapPass() override { journal_.push_back("listener pass"); }
    void profileDetailDidTapZing() override { journal_.push_back("listener zing"); }
    void profileDetailDidTapLike() override { journal_.push_back("listener like"); }
    void profileDetailDidTapBoost() override { journal_.push_back("listener boost"); }

private:
    Journal& journal_;
};

} // namespace zeruv::testing
