/*
 * Writes one "whisperCard" trace line when a note card is made. The line holds the view model's
 * text, or null when there is no view model; nothing is traced after that.
 */
#include "cli/view/headless_profile_whisper_view.h"

namespace zeruv::cli {

HeadlessProfileWhisperView::HeadlessProfileWhisperView(TraceWriter& trace, const WhisperInfoViewModel* viewModel)
{
    nlohmann::ordered_json note = nullptr;
    if (viewModel) note = viewModel->text();
    trace.write("whisperCard", {{"note", std::move(note)}});
}

ProfileWhisperView HeadlessProfileWhisperViewFactory::makeView(std::shared_ptr<ImageService> /*imageService*/,
                                                               std::shared_ptr<WhisperInfoViewModel> viewModel)
{
    // The view gets only a raw pointer, reads it in its constructor and does not keep it.
    auto view = std::make_shared<HeadlessProfileWhisperView>(trace_, viewModel.get());
    return {view, view};
}

} // namespace zeruv::cli
