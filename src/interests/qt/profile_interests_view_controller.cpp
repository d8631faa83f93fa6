/*
 * Builds the interests section on demand. viewDidLoad gives the root a white background and an
 * empty column. viewWillAppear subscribes to view states delivered on the main queue, and each new
 * state tears down the previous divider and grid and builds fresh ones. A state with interests
 * gets a divider bound to its colour token and a pill grid in a fixed style; when the state's flag
 * is set, the grid's colours and font are then bound to design tokens. Leaving the screen drops
 * only the state subscription, so the content and its token bindings stay as they are.
 */
#include "interests/qt/profile_interests_view_controller.h"

#include <utility>

#include <QBoxLayout>
#include <QPalette>

#include "host/app_kit/vorrel.h"
#include "interests/profile_preview_interests_view_model.h"
#include "views/qt/brand_font.h"
#include "views/qt/qt_color.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

namespace {

// The grid's style when tokens are not followed, and the starting point that token updates
// overwrite one field at a time.
PillsStyle fixedPillsStyle()
{
    return {
        .insets = QMargins(2, 7, 0, 0),
        .itemSpacing = 8,
        .background = Color::clear(),
        .font = brandFont({12, FontWeight::bold}),
        .textInsetOffset = -0.5,
        .borderWidth = 1,
        .plain = {.background = Color::white(),
                  .border = Vorrel::lightestGray().withAlpha(0.5),
                  .text = Vorrel::lightestGray()},
        .selected = {.background = Color::white(), .border = Vorrel::red(), .text = Vorrel::red()},
    };
}

// Which token styles which colour of the grid.
struct PillColorToken {
    VOVColorKey key;
    PillsStyle::Colors PillsStyle::*colors;
    Color PillsStyle::Colors::*color;
};

// Each entry pairs a token with two pointers to members: the first picks the plain or selected
// colours, the second picks the background, border or text within them. One loop can then write
// any of the six colours.
constexpr PillColorToken pillColorTokens[] = {
    {VOVColorKey::alibiBackground, &PillsStyle::plain, &PillsStyle::Colors::background},
    {VOVColorKey::alibiBorder, &PillsStyle::plain, &PillsStyle::Colors::border},
    {VOVColorKey::alibiText, &PillsStyle::plain, &PillsStyle::Colors::text},
    {VOVColorKey::alibiBackgroundActive, &PillsStyle::selected, &PillsStyle::Colors::background},
    {VOVColorKey::alibiBorderActive, &PillsStyle::selected, &PillsStyle::Colors::border},
    {VOVColorKey::alibiTextActive, &PillsStyle::selected, &PillsStyle::Colors::text},
};

} // namespace

ProfileInterestsViewController::ProfileInterestsViewController(
    std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ProfileInterestsAnalytics> /*analytics*/,
    std::shared_ptr<const VOV> vov, bool /*isDeprecatedDesignSystemCoverageEnabled*/,
    std::shared_ptr<const ProfileThemeConfig> /*themeConfig*/,
    AnyPublisher<ProfileInterestsViewState> viewStatePublisher)
    : mainQueue_(std::move(mainQueue)), vov_(std::move(vov)), viewStatePublisher_(std::move(viewStatePublisher))
{}

void ProfileInterestsViewController::viewDidLoad()
{
    auto& root = view();
    auto colors = root.palette();
    colors.setColor(QPalette::Window, toQColor(Color::white()));
    root.setPalette(colors);
    root.setAutoFillBackground(true);
    auto* column = new QVBoxLayout(&root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
}

void ProfileInterestsViewController::viewWillAppear()
{
    sinkOnMainQueue(viewStatePublisher_, mainQueue_, weakSelf<ProfileInterestsViewController>(),
                    [](ProfileInterestsViewController& controller, const ProfileInterestsViewState& state) {
                        controller.setViewState(state);
                    })
        .store(cancellables_);
}

void ProfileInterestsViewController::viewDidDisappear()
{
    cancellables_ = {};
}

void ProfileInterestsViewController::setViewState(const ProfileInterestsViewState& state)
{
    // A repeated state returns early, so the grid is not rebuilt and its bindings are not
    // subscribed again.
    if (viewState_ == state) return;
    viewState_ = state;
    // The bindings are cancelled before the widgets they write to are deleted. Deleting content_
    // also deletes the divider and grid it parents, and their QPointers then read null.
    contentBindings_ = {};
    delete content_.data();
    // Without interests nothing new is built, so the section stays empty.
    if (state.interests.empty()) return;

    // The view model only needs to live through the PillsView constructor, which reads the
    // interests once, so it can be a local.
    const ProfilePreviewInterestsViewModel viewModel(state.currentUserInterests, state.interests, state.appTheme,
                                                     state.highlightCommonPassion);
    content_ = new QWidget;
    dividerView_ = new DividerView(mainQueue_, vov_);
    dividerView_->bindColor(VOVColorKey::profileDivider).store(contentBindings_);
    pillsView_ = new PillsView(viewModel, fixedPillsStyle());
    // The token bindings start from fixedPillsStyle and replace its fields as the tokens emit.
    if (state.isDeprecatedDesignSystemCoverageEnabled) followPillTokens(*pillsView_);

    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, dividerTop, 0, 0);
    column->setSpacing(0);
    column->addWidget(dividerView_);
    column->addWidget(pillsView_);
    // The root's layout is the column made in viewDidLoad, so viewDidLoad must run before the
    // first state arrives.
    view().layout()->addWidget(content_);
}

void ProfileInterestsViewController::followPillTokens(PillsView& pills)
{
    // Held as a QPointer, which turns null once the grid is deleted along with its content.
    const QPointer<PillsView> grid(&pills);
    for (const auto& token : pillColorTokens) {
        sinkOnMainQueue(vov_->color(token.key), mainQueue_, grid, [token](PillsView& view, const Color& color) {
            auto style = view.pillsStyle();
            // For example, the alibiBorderActive entry writes style.selected.border.
            style.*token.colors.*token.color = color;
            view.setPillsStyle(std::move(style));
        }).store(contentBindings_);
    }
    // The font token replaces only the font; setPillsStyle is given the whole style each time.
    sinkOnMainQueue(vov_->font(VOVFontKey::alibi), mainQueue_, grid, [](PillsView& view, const FontStyle& font) {
        auto style = view.pillsStyle();
        style.font = brandFont(font);
        view.setPillsStyle(std::move(style));
    }).store(contentBindings_);
}

} // namespace zeruv
