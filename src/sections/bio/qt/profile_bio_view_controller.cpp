/*
 * Drives the bio view through its lifecycle. viewDidLoad builds the label in a column with no
 * spacing and 20-point insets at top and bottom, styled by the flag. viewWillAppear follows view
 * states on the main queue, and viewDidDisappear drops that subscription, so the label changes
 * only while it is on screen.
 */
#include "sections/bio/qt/profile_bio_view_controller.h"

#include <utility>

#include <QBoxLayout>

#include "views/qt/brand_font.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

ProfileBioViewController::ProfileBioViewController(std::shared_ptr<MainQueue> mainQueue,
                                                   std::shared_ptr<ProfileBioAnalytics> analytics,
                                                   std::shared_ptr<const VOV> vov,
                                                   bool isDeprecatedDesignSystemCoverageEnabled,
                                                   std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                                   AnyPublisher<ProfileBioViewState> viewStatePublisher)
    : mainQueue_(std::move(mainQueue)), analytics_(std::move(analytics)), vov_(std::move(vov)),
      isDeprecatedDesignSystemCoverageEnabled_(isDeprecatedDesignSystemCoverageEnabled),
      themeConfig_(std::move(themeConfig)), viewStatePublisher_(std::move(viewStatePublisher))
{}

void ProfileBioViewController::viewDidLoad()
{
    auto& root = view();
    root.setAutoFillBackground(false);
    bioLabel_ = new VOVLabel(mainQueue_, vov_);
    bioLabel_->setObjectName(QStringLiteral("bioLabel"));
    bioLabel_->setWordWrap(true);
    styleBioLabel();

    // Installing the layout on the root and adding the label to it reparents the label to the
    // root, and under Qt the root then owns and deletes it.
    auto* column = new QVBoxLayout(&root);
    column->setContentsMargins(0, verticalInset, 0, verticalInset);
    column->setSpacing(0);
    column->addWidget(bioLabel_);
}

void ProfileBioViewController::styleBioLabel()
{
    if (isDeprecatedDesignSystemCoverageEnabled_) {
        // These bindings go into labelBindings_ rather than cancellables_, so the label keeps
        // following tokens after the view disappears.
        bioLabel_->bindTextColor(VOVColorKey::profileLabelSecondary).store(labelBindings_);
        bioLabel_->bindFont(VOVFontKey::profileBio).store(labelBindings_);
        return;
    }
    bioLabel_->setTextColor(themeConfig_->primaryTextColor());
    auto font = bioLabel_->font();
    // With the flag off, the fixed 18 goes through scaledPixelSize before it is set as the font's
    // pixel size.
    font.setPixelSize(scaledPixelSize(fixedFontSize));
    bioLabel_->setFont(font);
}

void ProfileBioViewController::viewWillAppear()
{
    sinkOnMainQueue(viewStatePublisher_, mainQueue_, weakSelf<ProfileBioViewController>(),
                    [](ProfileBioViewController& controller, const ProfileBioViewState& state) {
                        // No bio sets an empty string, which clears the label.
                        controller.bioLabel_->setText(state.bio ? QString::fromStdString(*state.bio) : QString());
                    })
        .store(cancellables_);
}

void ProfileBioViewController::viewDidDisappear()
{
    // Resetting here ends the subscription, so the next viewWillAppear subscribes afresh instead
    // of adding a second sink.
    cancellables_ = {};
}

} // namespace zeruv
