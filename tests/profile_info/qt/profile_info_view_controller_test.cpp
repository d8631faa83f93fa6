/*
 * Tests the Qt ProfileInfoViewController by feeding view states through a CurrentValueSubject and
 * reading back the widgets it builds, found by object name. Delivery runs on a ManualMainQueue, so
 * sends from other threads wait until the test drains it, and a drained state is applied only
 * while the view is shown. The tests cover the top row of name, age and badge; one line per
 * attribute; fixed styles versus design tokens from a DefaultVOV that can change while shown;
 * left-to-right and right-to-left layout; assistive reading order; leaks after release; and a
 * golden image.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/style/default_vov.h"
#include "profile_info/qt/profile_info_view_controller.h"
#include "views/qt/qt_color.h"
#include "views/qt/support/accessible_reading.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

using testing::AccessibleReading;
using testing::readThrough;

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Icon = ProfileInfoIconType;

// Counts how often a widget is shown and hidden.
class VisibilityCounter final : public QObject {
public:
    // The counter installs itself as the widget's event filter, so every Show and Hide event from
    // construction on is counted.
    explicit VisibilityCounter(QWidget& widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) ++changes;
        // Returning false passes the event on to the widget unchanged.
        return false;
    }

    int changes = 0;
};

// This is a full state with name, age and three attributes but no badge; most tests start from it
// and edit it.
ProfileInfoViewState maren()
{
    return ProfileInfoViewState{
        .name = "Maren",
        .ageString = "28",
        .attributes = {{Icon::job, "Mountain guide"},
                       {Icon::school, "University of Innsbruck"},
                       {Icon::distance, "5 kilometers away"}},
    };
}

// Whether `image` has an opaque pixel of `color`.
bool hasInk(const QImage& image, const Color& color)
{
    // Only fully opaque pixels can match, so anti-aliased stroke edges that blend into the clear
    // ground are ignored.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 255 && pixel.rgb() == toQColor(color).rgb()) return true;
        }
    }
    return false;
}

class ProfileInfoViewControllerTest : public ::testing::Test {
protected:
    void make(bool designSystem = false)
    {
        // Each call replaces the controller with a new one over the same queue, subject, VOV and
        // theme; designSystem chooses design tokens over fixed styles.
        controller = std::make_shared<ProfileInfoViewController>(queue, nullptr, vov, designSystem, theme,
                                                                 states.asPublisher(), RenderInfoAttributeIconAction());
    }

    // On screen, 375 wide and as high as its content asks, as in the screen's column.
    void show()
    {
        auto& view = controller->view();
        view.show();
        // The resize happens after show so the height is the content's size hint at the fixed 375
        // width. processEvents lets pending layout and show events run before any geometry is
        // read.
        view.resize(375, view.sizeHint().height());
        QCoreApplication::processEvents();
    }

    template <class Widget>
    Widget& widget(const char* name)
    {
        // The search covers every descendant by object name, so the names used here must be unique
        // within the view.
        auto* found = controller->view().findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    StackView& topRow() { return widget<StackView>("topRowStackView"); }
    VOVLabel& nameLabel() { return widget<VOVLabel>("nameLabel"); }
    VOVLabel& ageLabel() { return widget<VOVLabel>("ageLabel"); }
    BadgeView& badge() { return widget<BadgeView>("badgeView"); }

    std::vector<TextAndIconAttributeView*> lines()
    {
        std::vector<TextAndIconAttributeView*> shown;
        // Each arranged subview is cast to a line view; anything else in the column would appear
        // as a null entry.
        for (auto* view : widget<StackView>("attributeStackView").arrangedSubviews()) {
            shown.push_back(dynamic_cast<TextAndIconAttributeView*>(view));
        }
        return shown;
    }

    std::vector<std::string> lineTexts()
    {
        std::vector<std::string> texts;
        for (auto* line : lines()) texts.push_back(line->textLabel().text().toStdString());
        return texts;
    }

    // This queue holds work until drain, letting tests see the view both before and after
    // main-thread delivery.
    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<DefaultVOV> vov = std::make_shared<DefaultVOV>();
    const std::shared_ptr<const ProfileThemeConfig> theme = std::make_shared<ProfileThemeConfig>(std::nullopt);
    // The subject starts with an empty state, and each send replaces the current value and pushes
    // it to the controller.
    const CurrentValueSubject<ProfileInfoViewState> states{ProfileInfoViewState{}};
    std::shared_ptr<ProfileInfoViewController> controller;
};

TEST_F(ProfileInfoViewControllerTest, ShowsTheNameTheAgeAndOneLinePerAttributeInOrder)
{
    make();
    show();
    // A send on the test's own thread after show is applied at once, so no drain is needed here.
    states.send(maren());

    EXPECT_EQ(nameLabel().text(), QStringLiteral("Maren"));
    EXPECT_EQ(ageLabel().text(), QStringLiteral("28"));
    EXPECT_THAT(topRow().arrangedSubviews(), ElementsAre(&nameLabel(), &ageLabel()));
    EXPECT_TRUE(badge().isHidden());
    EXPECT_THAT(lineTexts(), ElementsAre("Mountain guide", "University of Innsbruck", "5 kilometers away"));
    // Every line must carry a rendered icon rather than an empty pixmap.
    for (auto* line : lines()) EXPECT_FALSE(line->imageView().pixmap().isNull());
    EXPECT_EQ(controller->viewState(), maren());
}

TEST_F(ProfileInfoViewControllerTest, TheTopRowHoldsTheNameThenWhatTheStateHas)
{
    struct Case {
        const char* name;
        std::optional<std::string> age;
        std::optional<UserBadgeType> badge;
        std::vector<const char*> row;
    };
    const Case cases[] = {
        {"name alone", std::nullopt, std::nullopt, {"nameLabel"}},
        {"name and age", "28", std::nullopt, {"nameLabel", "ageLabel"}},
        {"all three", "28", UserBadgeType::verified, {"nameLabel", "ageLabel", "badgeView"}},
        {"name and badge", std::nullopt, UserBadgeType::staff, {"nameLabel", "badgeView"}},
        {"name again", std::nullopt, std::nullopt, {"nameLabel"}},
    };
    make();
    show();
    // All cases run in sequence on one controller, so each state must also remove what the
    // previous one added. The last case checks that the age and badge leave the row again.
    for (const auto& c : cases) {
        auto state = maren();
        state.ageString = c.age;
        state.badgeType = c.badge;
        states.send(state);

        std::vector<QString> row;
        for (auto* view : topRow().arrangedSubviews()) row.push_back(view->objectName());
        std::vector<QString> expected;
        for (const auto* name : c.row) expected.push_back(QString::fromLatin1(name));
        EXPECT_EQ(row, expected) << c.name;
        // Visibility must agree with the row: the age label and badge are hidden exactly when they
        // are absent from it.
        EXPECT_EQ(ageLabel().isHidden(), !c.age) << c.name;
        EXPECT_EQ(badge().isHidden(), !c.badge) << c.name;
    }
}

TEST_F(ProfileInfoViewControllerTest, TheBadgeShowsTheStatesTypeColourAndDescription)
{
    make();
    show();
    auto state = maren();
    state.badgeType = UserBadgeType::verified;
    state.badgeColor = Color::fromRgb(0x1786FF);
    state.badgeDescription = "Photo verified";
    states.send(state);

    ASSERT_TRUE(badge().configuration().has_value());
    // The badge is always 20 by 20 with no outline, while its type, colour and description come
    // from the state.
    EXPECT_EQ(*badge().configuration(), (BadgeView::Configuration{.type = UserBadgeType::verified,
                                                                  .hasOutline = false,
                                                                  .mainColor = Color::fromRgb(0x1786FF),
                                                                  .description = "Photo verified",
                                                                  .size = {20, 20}}));
    EXPECT_EQ(badge().size(), QSize(20, 20));
    // The description doubles as the badge's tooltip.
    EXPECT_EQ(badge().toolTip(), QStringLiteral("Photo verified"));
}

TEST_F(ProfileInfoViewControllerTest, AnEqualStateKeepsTheTopRowInPlaceButMakesNewLines)
{
    make();
    show();
    states.send(maren());
    // The counters start after the first state, so only the effects of the second, equal send are
    // counted.
    const VisibilityCounter name(nameLabel());
    const VisibilityCounter age(ageLabel());
    const QPointer<TextAndIconAttributeView> firstLine = lines().at(0);

    states.send(maren());

    // With no show or hide events, the name and age labels stayed as they were. The first line's
    // QPointer turning null shows that lines are destroyed and rebuilt even for an equal state.
    EXPECT_EQ(name.changes, 0);
    EXPECT_EQ(age.changes, 0);
    EXPECT_TRUE(firstLine.isNull());
    EXPECT_THAT(lineTexts(), ElementsAre("Mountain guide", "University of Innsbruck", "5 kilometers away"));
}

TEST_F(ProfileInfoViewControllerTest, FixedStylesUseTheBrandFacesAndTheThemesColours)
{
    make(false);
    show();
    states.send(maren());

    // In fixed style the name is 36 pixels and bold and may shrink to 16 pixels (scale 16/36,
    // about 0.44). The age is 28 pixels and regular, and lines are 18 pixels in the theme's
    // primary text colour, with icons inked in the theme's identity icon colour.
    EXPECT_EQ(nameLabel().font().pixelSize(), 36);
    EXPECT_TRUE(nameLabel().font().bold());
    EXPECT_DOUBLE_EQ(nameLabel().minimumScaleFactor(), 16.0 / 36.0);
    EXPECT_EQ(ageLabel().font().pixelSize(), 28);
    EXPECT_FALSE(ageLabel().font().bold());
    for (auto* line : lines()) {
        EXPECT_EQ(line->textLabel().font().pixelSize(), 18);
        EXPECT_EQ(line->textLabel().textColor(), theme->primaryTextColor());
        EXPECT_TRUE(hasInk(line->imageView().pixmap().toImage(), theme->identityIconColor()));
    }
}

TEST_F(ProfileInfoViewControllerTest, DesignTokensStyleTheLabelsAndRestyleTheLinesWhileShown)
{
    make(true);
    show();
    states.send(maren());

    // With design tokens the name keeps its 36-pixel size but takes the token colour, while the
    // age and the lines take their sizes and colours from the DefaultVOV defaults.
    EXPECT_EQ(nameLabel().textColor(), DefaultVOV::defaultColor(VOVColorKey::profileLabelPrimary));
    EXPECT_EQ(nameLabel().font().pixelSize(), 36);
    EXPECT_EQ(ageLabel().textColor(), DefaultVOV::defaultColor(VOVColorKey::profileLabelPrimary));
    EXPECT_EQ(ageLabel().font().pixelSize(), DefaultVOV::defaultFont(VOVFontKey::heading1).size);
    auto* line = lines().at(0);
    EXPECT_EQ(line->textLabel().textColor(), DefaultVOV::defaultColor(VOVColorKey::profileLabelSecondary));
    EXPECT_EQ(line->textLabel().font().pixelSize(), DefaultVOV::defaultFont(VOVFontKey::profileInfo).size);
    EXPECT_TRUE(
        hasInk(line->imageView().pixmap().toImage(), DefaultVOV::defaultColor(VOVColorKey::profileIconsTagSmall)));

    // Tokens changed on the live VOV, with no new state sent, must restyle the existing line at
    // once, recolouring its text and re-rendering its icon.
    const Color night = Color::fromRgb(0xE6E8EB);
    const Color accent = Color::fromRgb(0xFD5068);
    vov->setColor(VOVColorKey::profileLabelSecondary, night);
    vov->setColor(VOVColorKey::profileIconsTagSmall, accent);
    vov->setFont(VOVFontKey::profileInfo, {20, FontWeight::bold});

    EXPECT_EQ(line->textLabel().textColor(), night);
    EXPECT_EQ(line->textLabel().font().pixelSize(), 20);
    EXPECT_TRUE(hasInk(line->imageView().pixmap().toImage(), accent));
}

TEST_F(ProfileInfoViewControllerTest, LaysTheRowOutFromTheLeadingEdgeAndTheLinesUnderIt)
{
    make();
    auto state = maren();
    state.badgeType = UserBadgeType::verified;
    // The state is sent before showing and, as the threading test shows, is applied when the view
    // is shown, so the first layout already contains the badge.
    states.send(state);
    show();

    const QRect row = topRow().geometry();
    // The row starts 10 pixels down at the leading edge and is only as wide as its content, which
    // is less than the 375-pixel column.
    EXPECT_EQ(row.topLeft(), QPoint(0, 10));
    EXPECT_LT(row.width(), 375);
    const QRect name = nameLabel().geometry();
    // QRect::right() is left + width - 1, hence the + 1: the age starts 10 pixels after the name
    // ends. The 20 by 20 badge is centred vertically on the age.
    EXPECT_EQ(ageLabel().geometry().left(), name.right() + 1 + 10);
    EXPECT_EQ(badge().geometry().size(), QSize(20, 20));
    EXPECT_EQ(badge().geometry().center().y(), ageLabel().geometry().center().y());

    const QRect column = widget<StackView>("attributeStackView").geometry();
    // The attribute column sits 3 pixels below the row and spans the full 375 pixels, and
    // consecutive lines are 4 pixels apart.
    EXPECT_EQ(column.top(), row.bottom() + 1 + 3);
    EXPECT_EQ(column.left(), 0);
    EXPECT_EQ(column.width(), 375);
    const auto shown = lines();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[1]->geometry().top(), shown[0]->geometry().bottom() + 1 + 4);
    auto* first = shown[0];
    // Icons are 20 by 20 at the leading edge and centred vertically, so a 24-pixel-high line gives
    // y = (24 - 20) / 2 = 2. Text starts at 25, which is the icon width plus 5, and fills the
    // line's height.
    EXPECT_EQ(first->imageView().geometry(), QRect(0, (first->height() - 20) / 2, 20, 20));
    EXPECT_EQ(first->textLabel().geometry().left(), 25);
    EXPECT_EQ(first->textLabel().geometry().height(), first->height());
}

TEST_F(ProfileInfoViewControllerTest, RightToLeftTheRowAndTheLinesRunFromTheRight)
{
    make();
    // The direction is set on the view before any state arrives, so the children built for the
    // state share it.
    controller->view().setLayoutDirection(Qt::RightToLeft);
    auto state = maren();
    state.name = "مارين";
    state.ageString = "٢٨";
    state.badgeType = UserBadgeType::verified;
    states.send(state);
    show();

    const QRect row = topRow().geometry();
    // The layout is mirrored: the row ends at the right edge, the age sits 10 pixels left of the
    // name, and the badge lies further left still. Line icons sit at the right edge, and text ends
    // 25 pixels in from it.
    EXPECT_EQ(row.right() + 1, 375);
    EXPECT_EQ(ageLabel().geometry().right() + 1 + 10, nameLabel().geometry().left());
    EXPECT_LT(badge().geometry().right(), ageLabel().geometry().left());
    auto* first = lines().front();
    EXPECT_EQ(first->imageView().geometry().right() + 1, first->width());
    EXPECT_EQ(first->textLabel().geometry().right() + 1, first->width() - 25);
}

TEST_F(ProfileInfoViewControllerTest, AssistiveToolsReadTheTextsInTheColumnsOrderAndTheBadgeByItsDescription)
{
    make();
    auto state = maren();
    state.badgeType = UserBadgeType::verified;
    state.badgeDescription = "Photo verified";
    states.send(state);
    show();

    // The reading order is name, age, the badge read as a graphic by its description, then each
    // line's text; the line icons are not read.
    EXPECT_THAT(readThrough(controller->view()),
                ElementsAre(AccessibleReading{QAccessible::StaticText, QStringLiteral("Maren")},
                            AccessibleReading{QAccessible::StaticText, QStringLiteral("28")},
                            AccessibleReading{QAccessible::Graphic, QStringLiteral("Photo verified"),
                                              QStringLiteral("Photo verified")},
                            AccessibleReading{QAccessible::StaticText, QStringLiteral("Mountain guide")},
                            AccessibleReading{QAccessible::StaticText, QStringLiteral("University of Innsbruck")},
                            AccessibleReading{QAccessible::StaticText, QStringLiteral("5 kilometers away")}));
}

TEST_F(ProfileInfoViewControllerTest, ShowsStatesFromOtherThreadsOnTheMainThreadAndOnlyWhileShown)
{
    make();
    show();

    // A send from another thread only queues work, so the label stays empty until the queue is
    // drained on the test's thread.
    std::thread([&] { states.send(maren()); }).join();
    EXPECT_EQ(nameLabel().text(), QString());
    queue->drain();
    EXPECT_EQ(nameLabel().text(), QStringLiteral("Maren"));

    auto renamed = maren();
    renamed.name = "Jon";
    std::thread([&] { states.send(renamed); }).join();
    // A state drained while the view is hidden is held back: the label keeps the old name until
    // the view is shown, and the latest state then appears without another drain.
    controller->view().hide();
    queue->drain();
    EXPECT_EQ(nameLabel().text(), QStringLiteral("Maren"));

    controller->view().show();
    EXPECT_EQ(nameLabel().text(), QStringLiteral("Jon"));
}

TEST_F(ProfileInfoViewControllerTest, AControllerReleasedWhileShownLeavesNothingAlive)
{
    const LeakTracker tracker;
    make(true);
    show();
    // This leaves work in the queue that refers to the controller; releasing the controller and
    // then draining must keep no tracked node alive.
    std::thread([&] { states.send(maren()); }).join();

    controller.reset();
    queue->drain();

    EXPECT_TRUE(testing::noLeakedNodes(tracker));
}

TEST_F(ProfileInfoViewControllerTest, LooksAsRecorded)
{
    make();
    auto state = maren();
    state.badgeType = UserBadgeType::verified;
    state.badgeColor = Color::fromRgb(0x1786FF);
    // The state is sent before show so that the captured layout includes the badge. The rendered
    // view is then checked against the image recorded as profile_info_view by a GoldenImages set
    // up from the environment.
    states.send(state);

    show();
    const auto image = renderWidget(controller->view(), controller->view().size());

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(image, "profile_info_view"));
}

} // namespace
} // namespace zeruv
