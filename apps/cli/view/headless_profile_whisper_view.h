#pragma once

#include <memory>

#include "cli/trace/trace_named.h"
#include "cli/trace/trace_writer.h"
#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/view_controllable.h"
#include "sections/whisper/profile_whisper_view_factory.h"

namespace zeruv::cli {

// The note card without a toolkit: when it is made, a "whisperCard" line says what note it shows.
class HeadlessProfileWhisperView final : public ViewControllable,
                                         public ProfileWhisperPresentable,
                                         public TraceNamed,
                                         private LeakTrackedNode {
public:
    HeadlessProfileWhisperView(TraceWriter& trace, const WhisperInfoViewModel* viewModel);

    // The card has no controls to report.
    void setReceiver(std::weak_ptr<ProfileWhisperReceiver> /*receiver*/) override {}
    std::string traceName() const override { return "whisper"; }
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}
};

class HeadlessProfileWhisperViewFactory final : public ProfileWhisperViewFactory {
public:
    explicit HeadlessProfileWhisperViewFactory(TraceWriter& trace) : trace_(trace) {}

    ProfileWhisperView makeView(std::shared_ptr<ImageService> imageService,
                                std::shared_ptr<WhisperInfoViewModel> viewModel) override;

private:
    TraceWriter& trace_;
};

} // namespace zeruv::cli
