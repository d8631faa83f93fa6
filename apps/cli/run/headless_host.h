#pragma once

#include <memory>

#include "adapters/host_kit/in_memory_host_records.h"
#include "adapters/host_kit/profile_detail_host_dependency.h"
#include "adapters/host_kit/viewer_storage.h"
#include "cli/host/scripted_profile_detail_data_manager.h"
#include "cli/scenario/scenario.h"
#include "cli/standins/stand_in_children.h"
#include "cli/standins/stand_in_section_builder.h"
#include "cli/trace/trace_writer.h"
#include "cli/view/headless_audio_view_factory.h"
#include "cli/view/headless_instagram_photo_viewer_view.h"
#include "cli/view/headless_profile_share_view.h"
#include "cli/view/headless_view_factory.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/config/in_memory_config_service.h"

namespace zeruv::cli {

// The host application around the screen in a headless run: in-memory services set up from the
// scenario, the viewer's stored data in memory, players of the scenario's previews on the virtual
// clock, recording presentation, and stand-ins for the parts the module does not make itself. Everything it writes goes
// to `trace`, which must outlive it.
class HeadlessHost {
public:
    HeadlessHost(const Scenario& scenario, TraceWriter& trace, std::shared_ptr<ManualMainQueue> mainQueue);

    // What the screen is built over.
    std::shared_ptr<ProfileDetailDependency> dependency() const { return dependency_; }

    // What the scenario drives directly.
    InMemoryConfigService& config() const { return *configService_; }
    ScriptedProfileDetailDataManager& dataManager() const { return *dataManager_; }
    InMemoryInfoDataManager& infoDataManager() const { return *records_.info; }
    InMemoryBioDataManager& bioDataManager() const { return *records_.bio; }
    InMemoryAnthemDataManager& anthemDataManager() const { return *records_.anthem; }
    InMemoryShareUserDataManager& shareUserDataManager() const { return *records_.share; }
    InMemoryShareCurrentUserDataManager& shareCurrentUserDataManager() const { return *records_.shareViewer; }
    ViewerStorage& viewer() const { return *viewer_; }
    const HeadlessViewFactory& views() const { return *viewFactory_; }
    const HeadlessAudioViewFactory& audioViews() const { return *audioViewFactory_; }
    // The stand-in of a section the module does not make itself; null for the module's own and for
    // a stand-in the scenario does not offer.
    StandInSectionBuilder* section(ProfileSectionType type) const;
    const HeadlessProfileShareViewFactory& shareSheets() const { return *shareSheets_; }
    const StandInUserReportBuilder& reporting() const { return *userReportBuilder_; }
    const HeadlessInstagramPhotoViewerViewFactory& photoViewers() const { return *photoViewers_; }
    const StandInGamepadBuilder& actionButtons() const { return *gamepadBuilder_; }

private:
    std::shared_ptr<ProfileDetailHostDependency> makeDependency(const Scenario& scenario, TraceWriter& trace,
                                                                std::shared_ptr<ManualMainQueue> mainQueue) const;

    const std::shared_ptr<InMemoryConfigService> configService_;
    const std::shared_ptr<ScriptedProfileDetailDataManager> dataManager_;
    const InMemoryHostRecords records_;
    const std::shared_ptr<ViewerStorage> viewer_;
    const std::shared_ptr<HeadlessViewFactory> viewFactory_;
    const std::shared_ptr<HeadlessAudioViewFactory> audioViewFactory_;
    const std::shared_ptr<StandInUserReportBuilder> userReportBuilder_;
    const std::shared_ptr<StandInGamepadBuilder> gamepadBuilder_;
    const std::shared_ptr<HeadlessProfileShareViewFactory> shareSheets_;
    const std::shared_ptr<HeadlessInstagramPhotoViewerViewFactory> photoViewers_;
    const std::shared_ptr<StandInSectionBuilder> instagram_; // null when not offered
    const std::shared_ptr<ProfileDetailHostDependency> dependency_;
};

} // namespace zeruv::cli
