/*
 * Runs the identity section's Qt view: a top row of name, optional age and optional badge, above a
 * column of attribute lines. viewWillAppear subscribes to the state stream on the main queue. Each
 * state is stored and, once the view is loaded, rendered by rearranging the row and rebuilding
 * every line. viewDidDisappear drops the subscription and the line bindings. With the
 * design-system flag on, fonts and colours are bound to vov_; otherwise the code sets brand fonts
 * and theme colours directly.
 */
#include "profile_info/qt/profile_info_view_controller.h"

#include <utility>

#include <QBoxLayout>
#include <QPixmap>
#include <QPointer>

#include "views/qt/brand_font.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// A missing image sets an empty pixmap, which clears any earlier icon.
void showIcon(QLabel& imageView, const std::optional<QImage>& icon)
{
    imageView.setPixmap(icon ? QPixmap::fromImage(*icon) : QPixmap());
}

} // namespace

ProfileInfoViewController::ProfileInfoViewController(std::shared_ptr<MainQueue> mainQueue,
                                                     std::shared_ptr<ProfileInfoAnalytics> analytics,
                                                     std::shared_ptr<const VOV> vov,
                                                     bool isDeprecatedDesignSystemCoverageEnabled,
                                                     std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                                     AnyPublisher<ProfileInfoViewState> viewStatePublisher,
                                                     RenderInfoAttributeIconAction renderInfoAttributeIcon)
    : mainQueue_(std::move(mainQueue)), analytics_(std::move(analytics)), vov_(std::move(vov)),
      isDeprecatedDesignSystemCoverageEnabled_(isDeprecatedDesignSystemCoverageEnabled),
      themeConfig_(std::move(themeConfig)), viewStatePublisher_(std::move(viewStatePublisher)),
      renderInfoAttributeIcon_(renderInfoAttributeIcon)
{}

void ProfileInfoViewController::setViewState(ProfileInfoViewState state)
{
    // The state is stored first so that viewDidLoad, reached through view(), renders it; the
    // labels do not exist before the view loads.
    viewState_ = std::move(state);
    if (!isViewLoaded()) {
        view(); // renders the state once loaded
        return;
    }
    updateTopRow();
    updateAttributeLines();
}

void ProfileInfoViewController::viewDidLoad()
{
    auto& root = view();
    root.setAutoFillBackground(false);

    topRowStackView_ = new StackView(StackView::Axis::horizontal);
    topRowStackView_->setAlignment(StackView::Alignment::center);
    topRowStackView_->setDistribution(StackView::Distribution::equalSpacing);
    nameLabel_ = new VOVLabel(mainQueue_, vov_, topRowStackView_);
    ageLabel_ = new VOVLabel(mainQueue_, vov_, topRowStackView_);
    badgeView_ = new BadgeView(VorrelBadgeImageProvider(), topRowStackView_);
    // A square of badgeSide, the same side configure() sets later.
    badgeView_->setFixedSize(badgeSide, badgeSide);
    topRowStackView_->setObjectName(QStringLiteral("topRowStackView"));
    nameLabel_->setObjectName(QStringLiteral("nameLabel"));
    ageLabel_->setObjectName(QStringLiteral("ageLabel"));
    badgeView_->setObjectName(QStringLiteral("badgeView"));
    // All three start hidden; updateTopRow decides which of them join the row.
    nameLabel_->hide();
    ageLabel_->hide();
    badgeView_->hide();
    // Styling needs the labels, so it comes after they are created.
    styleTopRow();

    attributeStackView_ = new StackView(StackView::Axis::vertical);
    attributeStackView_->setAlignment(StackView::Alignment::leading);
    attributeStackView_->setDistribution(StackView::Distribution::equalSpacing);
    attributeStackView_->setSpacing(lineSpacing);
    attributeStackView_->setObjectName(QStringLiteral("attributeStackView"));

    // Built on root, so root owns the layout, and the layout holds the two stacks.
    auto* column = new QVBoxLayout(&root);
    column->setContentsMargins(0, topRowTop, 0, 0);
    column->setSpacing(topRowToLines);
    // Leading and no wider than the section: the row keeps name, age and badge together.
    column->addWidget(topRowStackView_, 0, Qt::AlignLeading);
    column->addWidget(attributeStackView_);

    // Renders any state that arrived before the view loaded.
    updateTopRow();
    updateAttributeLines();
}

void ProfileInfoViewController::styleTopRow()
{
    nameLabel_->setMinimumScaleFactor(nameMinimumScaleFactor);
    // With the flag off, this light 26 font is replaced at once by medium 28.
    ageLabel_->setFont(brandFont({26, FontWeight::light}));
    if (isDeprecatedDesignSystemCoverageEnabled_) {
        nameLabel_->bindTextColor(VOVColorKey::profileLabelPrimary).store(topRowBindings_);
        nameLabel_->bindFont(VOVFontKey::title).store(topRowBindings_);
        ageLabel_->bindTextColor(VOVColorKey::profileLabelPrimary).store(topRowBindings_);
        ageLabel_->bindFont(VOVFontKey::heading1).store(topRowBindings_);
    } else {
        ageLabel_->setFont(brandFont({28, FontWeight::medium}));
    }
    // The heavy 36 name font is set in both branches, after any bindings are stored.
    nameLabel_->setFont(brandFont({36, FontWeight::heavy}));
}

void ProfileInfoViewController::viewWillAppear()
{
    // Each appearance adds a subscription to cancellables_, which viewDidDisappear clears; states
    // arrive on the main queue.
    sinkOnMainQueue(viewStatePublisher_, mainQueue_, weakSelf<ProfileInfoViewController>(),
                    [](ProfileInfoViewController& controller, const ProfileInfoViewState& state) {
                        controller.setViewState(state);
                    })
        .store(cancellables_);
}

void ProfileInfoViewController::viewDidDisappear()
{
    // Reassigning empties both stores; the lines themselves stay until the next rebuild.
    cancellables_ = {};
    lineBindings_ = {};
}

void ProfileInfoViewController::updateTopRow()
{
    nameLabel_->setText(text(viewState_.name));
    // The order the row should have: name always, then age and badge when the state has them.
    std::vector<QWidget*> row{nameLabel_};
    if (viewState_.ageString) {
        ageLabel_->setText(text(*viewState_.ageString));
        row.push_back(ageLabel_);
    }
    if (viewState_.badgeType) {
        badgeView_->configure({.type = *viewState_.badgeType,
                               .hasOutline = false,
                               .mainColor = viewState_.badgeColor,
                               .description = viewState_.badgeDescription,
                               .size = {badgeSide, badgeSide}});
        row.push_back(badgeView_);
    }
    // The stack is reset only when the row differs. For example, a state without an age turns
    // name, age, badge into name, badge.
    if (topRowStackView_->arrangedSubviews() != row) {
        for (auto* shown : topRowStackView_->arrangedSubviews()) topRowStackView_->removeArrangedSubview(*shown);
        for (auto* next : row) topRowStackView_->addArrangedSubview(*next);
    }
    // Set after any reset so that the gap after the name applies to the row as it now stands.
    topRowStackView_->setCustomSpacing(spacingAfterName, *nameLabel_);
}

void ProfileInfoViewController::updateAttributeLines()
{
    // The old bindings are dropped before their lines are deleted.
    lineBindings_ = {};
    // Every line is deleted and rebuilt, even when the attributes have not changed.
    for (auto* line : attributeStackView_->arrangedSubviews()) delete line;
    std::vector<QWidget*> lines;
    // One line per attribute, in state order; an empty list leaves the column empty.
    for (const auto& attribute : viewState_.attributes) lines.push_back(makeAttributeView(attribute));
    attributeStackView_->setArrangedSubviews(lines);
}

// The line is parented to the attribute stack, and its bindings live in lineBindings_ until the
// next rebuild or disappearance.
TextAndIconAttributeView* ProfileInfoViewController::makeAttributeView(const ProfileInfoAttribute& attribute)
{
    auto* line = new TextAndIconAttributeView(mainQueue_, vov_, attributeStackView_);
    auto& label = line->textLabel();
    label.setText(text(attribute.text));
    if (isDeprecatedDesignSystemCoverageEnabled_) {
        label.bindFont(VOVFontKey::profileInfo).store(lineBindings_);
        label.bindTextColor(VOVColorKey::profileLabelSecondary).store(lineBindings_);
        // The icon is re-rendered on each colour change; the QPointer becomes null once its label
        // is deleted.
        sinkOnMainQueue(vov_->color(VOVColorKey::profileIconsTagSmall), mainQueue_,
                        QPointer<QLabel>(&line->imageView()),
                        [render = renderInfoAttributeIcon_, type = attribute.iconType](
                            QLabel& imageView, const Color& color) { showIcon(imageView, render(type, color)); })
            .store(lineBindings_);
    } else {
        label.setFont(brandFont({18, FontWeight::medium}));
        label.setTextColor(themeConfig_->primaryTextColor());
        // Without the flag, the icon is rendered once, in the theme's identity icon colour.
        showIcon(line->imageView(), renderInfoAttributeIcon_(attribute.iconType, themeConfig_->identityIconColor()));
    }
    return line;
}

} // namespace zeruv
