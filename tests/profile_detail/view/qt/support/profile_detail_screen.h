/*
 * Builds the profile detail Qt view the way a host does, through ProfileDetailQtViewFactory. It
 * uses doubles for the main queue, images, motion settings and tap actions, plus a real photo
 * carousel. The controller is made in the constructor body, after every member is set up, so the
 * factory receives the queue, services, carousel and states publisher it needs. A test calls
 * show() and sends a state through `states`. What the screen asks of the outside world is then
 * read from `receiver`.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QSize>

#include "audio/anthem/qt/support/controlled_image_service.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/style/default_vov.h"
#include "profile_detail/view/profile_detail_receiver.h"
#include "profile_detail/view/qt/profile_detail_content_view.h"
#include "profile_detail/view/qt/profile_detail_page_view.h"
#include "profile_detail/view/qt/profile_detail_qt_view_factory.h"
#include "profile_detail/view/qt/profile_detail_view_controller.h"
#include "profile_info/map_translation_bundle.h"
#include "support/app_kit_doubles.h"
#include "views/qt/photo_carousel/photo_carousel_view.h"

namespace zeruv::testing {

// Keeps every call in order: "close", "share", "report", "photo <index>".
class RecordingReceiver final : public ProfileDetailReceiver {
public:
    // Each override appends one entry in call order, so a test compares the whole sequence.
    void close() override { calls.emplace_back("close"); }
    void share() override { calls.emplace_back("share"); }
    void report() override { calls.emplace_back("report"); }
    void photoPageViewed(int index) override { calls.push_back("photo " + std::to_string(index)); }

    std::vector<std::string> calls;
};

struct ProfileDetailScreenOptions {
    // Passed to the factory as isDeprecatedDesignSystemCoverageEnabled.
    bool designTokens = false;
    // Passed as the first argument of the ProfileThemeConfig.
    bool onRecs = false;
    // Translations of the "Localized" table by key; the English defaults otherwise.
    std::map<std::string, std::string, std::less<>> translations{};
};

// The screen's Qt view as a host makes it, through the factory, over a real photo carousel, on a
// manual main queue; view states go in through `states`.
struct ProfileDetailScreen {
    // Options are taken by value so the translations map can be moved into the bundle rather than
    // copied.
    explicit ProfileDetailScreen(ProfileDetailScreenOptions options = {})
        : themeConfig(std::make_shared<ProfileThemeConfig>(options.onRecs, std::nullopt)),
          bundle(std::make_shared<MapTranslationBundle>(std::move(options.translations)))
    {
        // The Localizer reads from the same bundle the options filled, with an en_US locale.
        ProfileDetailQtViewFactory factory(queue, std::make_shared<Localizer>(bundle, icu::Locale("en_US")),
                                           icu::Locale("en_US"));
        // Cast from what makeView returns to ProfileDetailViewController, so the tests can call
        // page(), setReceiver() and the section and gamepad setters.
        controller = std::dynamic_pointer_cast<ProfileDetailViewController>(
            factory.makeView({.actions = tapActions,
                              .vov = vov,
                              .isDeprecatedDesignSystemCoverageEnabled = options.designTokens,
                              .themeConfig = themeConfig,
                              .motion = motion,
                              .analytics = nullptr,
                              .pageView = ViewHandle(carousel),
                              .viewState = states.asPublisher()}));
        controller->setReceiver(receiver);
    }

    // Ada's profile, sharing offered.
    static ProfileDetailViewState ada(bool loadingShareLink = false)
    {
        // No photo and no visible sections; loadingShareLink is the only field a caller chooses.
        return {.firstName = "Ada",
                .loadingShareLink = loadingShareLink,
                .photo = std::nullopt,
                .shareProfile = true,
                .visibleSections = {}};
    }

    // const, because it changes the view through the controller pointer and not the struct.
    // processEvents lets the resize and show take effect before measuring.
    void show(QSize size = {375, 812}) const
    {
        controller->view().resize(size);
        controller->view().show();
        QApplication::processEvents();
    }

    ProfileDetailPageView& page() const { return controller->page(); }
    ProfileDetailContentView& content() const { return controller->page().content(); }

    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<ControlledImageService> images = std::make_shared<ControlledImageService>();
    const std::shared_ptr<SwitchableMotionSettings> motion = std::make_shared<SwitchableMotionSettings>();
    const std::shared_ptr<CountingTapActionService> tapActions = std::make_shared<CountingTapActionService>();
    const std::shared_ptr<DefaultVOV> vov = std::make_shared<DefaultVOV>();
    const std::shared_ptr<ProfileThemeConfig> themeConfig;
    const std::shared_ptr<MapTranslationBundle> bundle;
    const std::shared_ptr<PhotoCarouselView> carousel = std::make_shared<PhotoCarouselView>(queue, images);
    // Holds the latest state, so the view gets the current value even when a state was sent before
    // the view subscribed.
    const CurrentValueSubject<std::optional<ProfileDetailViewState>> states{std::nullopt};
    const std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
    // Not const, since it can only be assigned in the constructor body once the factory has run.
    std::shared_ptr<ProfileDetailViewController> controller;
};

} // namespace zeruv::testing
