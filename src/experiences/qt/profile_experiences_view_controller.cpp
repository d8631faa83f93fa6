/*
 * Drives the experiences section from view states. viewDidLoad fills the view with an empty
 * vertical stack, and viewWillAppear subscribes to the state publisher on the main queue. Each new
 * state replaces the divider and the series view in that stack. viewDidDisappear drops the
 * subscription, so states are not applied while the section is off screen.
 */
#include "experiences/qt/profile_experiences_view_controller.h"

#include <utility>

#include <QBoxLayout>

#include "experiences/experiences_theme.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

ProfileExperiencesViewController::ProfileExperiencesViewController(
    std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ProfileExperiencesAnalytics> /*analytics*/,
    std::shared_ptr<ImageService> imageService, std::shared_ptr<const VOV> vov,
    bool /*isDeprecatedDesignSystemCoverageEnabled*/, std::shared_ptr<const ProfileThemeConfig> /*themeConfig*/,
    std::shared_ptr<const Localizer> localizer, AnyPublisher<ProfileExperiencesViewState> viewStatePublisher)
    : mainQueue_(std::move(mainQueue)), imageService_(std::move(imageService)), vov_(std::move(vov)),
      localizer_(std::move(localizer)), viewStatePublisher_(std::move(viewStatePublisher))
{}

void ProfileExperiencesViewController::viewDidLoad()
{
    // The margins are zeroed so the stack fills the controller's view edge to edge.
    stackView_ = new StackView(StackView::Axis::vertical);
    auto* edges = new QVBoxLayout(&view());
    edges->setContentsMargins(0, 0, 0, 0);
    edges->addWidget(stackView_);
}

void ProfileExperiencesViewController::viewWillAppear()
{
    // The subscription is stored in cancellables_, which viewDidDisappear empties; the views
    // already shown stay until the next state.
    sinkOnMainQueue(viewStatePublisher_, mainQueue_, weakSelf<ProfileExperiencesViewController>(),
                    [](ProfileExperiencesViewController& controller, const ProfileExperiencesViewState& state) {
                        controller.setViewState(state);
                    })
        .store(cancellables_);
}

void ProfileExperiencesViewController::viewDidDisappear()
{
    cancellables_ = {};
}

void ProfileExperiencesViewController::setViewState(const ProfileExperiencesViewState& state)
{
    if (viewState_ == state) return;
    viewState_ = state;
    // The binding is dropped before its divider is deleted.
    dividerBinding_ = {};
    // The QPointer members are null once their widgets are gone, and deleting null does nothing.
    delete dividerView_.data();
    delete experiencesView_.data();
    // A state without a series leaves the stack with neither view.
    if (!state.series) return;

    dividerView_ = new DividerView(mainQueue_, vov_);
    dividerBinding_ = dividerView_->bindColor(VOVColorKey::profileDivider);
    const auto theme = state.theme ? toExperiencesTheme(*state.theme) : ExperiencesTheme::defaultTheme();
    experiencesView_ =
        new ExperiencesProfileView(mainQueue_, imageService_, EpisodePages(*state.series, localizer_), theme);
    stackView_->setArrangedSubviews({dividerView_, experiencesView_});
}

} // namespace zeruv
