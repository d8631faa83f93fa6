#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundations/node/abstract_flow.h"
#include "foundations/streams/any_publisher.h"
#include "foundations/streams/current_value_subject.h"
#include "host/files/file_manager.h"
#include "host/gamepad/gamepad_module_bridging_builder.h"
#include "host/localization/translation_bundle.h"
#include "host/navigation/modal_window.h"
#include "host/navigation/view_controllable_navigator.h"
#include "host/reporting/reporting_view_controllable_factory.h"
#include "host/reporting/user_report_builder.h"
#include "host/whisper/whisper_info_view_model.h"
#include "profile_detail/context/loaded_sections.h"
#include "profile_detail/context/profile_detail_context_interface.h"
#include "profile_detail/flow/profile_detail_flow.h"
#include "profile_detail/flow/profile_detail_flow_interface.h"
#include "profile_detail/plugins/profile_section_plugin_list.h"
#include "profile_detail/view/profile_detail_view_controllable.h"
#include "sections/instagram/instagram_photo_viewer_builder.h"
#include "sections/share/profile_share_builder.h"
#include "sections/tagline/profile_tagline_plugin.h"
#include "sections/whisper/profile_whisper_plugin.h"

namespace zeruv {

// The screen's children: its sections (started only while visible, in plugin order), the tagline
// and note cards, the action-button row, and the share sheet, reporting screen, Instagram photo
// viewer and alerts it presents.
class ProfileDetailFlowImp final : public AbstractFlow<ProfileDetailContextInterface, ProfileDetailViewControllable>,
                                   public ProfileDetailFlow,
                                   public ProfileDetailFlowInterface,
                                   public std::enable_shared_from_this<ProfileDetailFlowImp> {
public:
    // What the flow makes its children with. `whisperViewModel` may be null; nothing else may.
    struct Children {
        std::shared_ptr<ProfileSectionPluginList> profileSectionPluginList;
        CurrentValueSubject<LoadedSections> loadedSectionsSubject;
        std::shared_ptr<InstagramPhotoViewerBuilder> instagramPhotoViewerBuilder;
        std::shared_ptr<ProfileShareBuilder> profileShareBuilder;
        std::shared_ptr<UserReportBuilder> reportingBuilder;
        std::shared_ptr<ReportingViewControllableFactory> reportingViewControllableFactory;
        std::shared_ptr<FileManager> fileManager;
        std::shared_ptr<ModalWindow> modalWindow;
        std::shared_ptr<ViewControllableNavigator> viewControllableNavigator;
        std::shared_ptr<ProfileTaglinePlugin> profileTaglinePlugin;
        std::shared_ptr<ProfileWhisperPlugin> profileWhisperPlugin;
        std::shared_ptr<WhisperInfoViewModel> whisperViewModel;
        std::shared_ptr<GamepadModuleBridgingBuilder> gamepadBuilder;
        AnyPublisher<GamepadModuleBridgingConfig> gamepadConfig;
        std::shared_ptr<TranslationBundle> translationBundle;
    };

    ProfileDetailFlowImp(std::shared_ptr<ProfileDetailContextInterface> context,
                         std::shared_ptr<ProfileDetailViewControllable> viewController, Children children);

    // ProfileDetailFlow: forwarded to the view.
    void setUpCardTransition(const ViewHandle& cardView, const ImageHandle& image) override;
    void finishAppearing() override;
    void showPhotos() override;
    void hidePhotos() override;
    void prepareToAppear() override;
    void finishDisappearing() override {}

    // ProfileDetailFlowInterface.
    void loadSections(const std::string& userID) override;
    std::vector<ProfileSectionType> updateVisibleSections(const std::set<ProfileSectionType>& loaded) override;
    // Each child at most once; detaching takes its view away first.
    void attachTagline() override;
    void detachTagline() override;
    void attachWhisper() override;
    void detachWhisper() override;
    void attachGamepad() override;
    void detachGamepad() override;
    // A viewer already shown is dismissed first; the new one covers the whole screen.
    void showInstagramPhotoViewer(std::optional<Url> photoURL) override;
    void dismissInstagramPhotoViewer() override;
    // Gathers the report's files first; once they are there, the share sheet (if shown) goes and
    // the reporting screen comes. Does nothing while a reporting screen is shown.
    void openReporting(const std::string& userID) override;
    void dismissReporting(std::function<void()> completion) override;
    // A share sheet already shown is dismissed first, then the new one comes.
    void presentShare(const ProfileShareIntent& intent) override;
    void detachShare() override;
    void showShareError(bool isProfileHidden) override;

protected:
    // The user's sections end with the screen, shown or not, and stop following their data.
    void willEnd() override;

private:
    void presentNewShare(const ProfileShareIntent& intent);
    void presentReporting(const std::string& userID, const ReportAttachments& attachments);
    // Ends a presented child once the navigator has taken its view away.
    void dismissAndDetach(const std::shared_ptr<ViewControllableFlow>& child, std::function<void()> completion);

    const Children children_;
    std::vector<std::shared_ptr<ProfileSectionFlow>> loadedSectionFlows_;
};

} // namespace zeruv
