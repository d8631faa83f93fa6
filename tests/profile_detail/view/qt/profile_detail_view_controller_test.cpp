/*
 * Tests ProfileDetailViewController through ProfileDetailScreen, which shows the controller's view
 * with doubles for the view-state stream, the main queue, the tap receiver, the photo carousel,
 * the motion settings, the theme and the design-token store. Tests send view states or call
 * controller methods, then check the widgets found on the page or by object name through named.
 * The checks cover the report and share titles, tap routing, the close and more-options buttons,
 * the section column and the slots for tagline, whisper note and action buttons, the carousel
 * stretch on pull, the card transition and design-token colours and fonts. Two leak tests check
 * what is freed and what is kept once a screen is gone.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/log.h"
#include "host/app_kit/vorrel.h"
#include "profile_detail/view/qt/action_sheet.h"
#include "profile_detail/view/qt/arrow_button.h"
#include "profile_detail/view/qt/elastic_scroll_area.h"
#include "profile_detail/view/qt/prematch_ellipsis_button.h"
#include "profile_detail/view/qt/title_button.h"
#include "profile_detail/view/qt/widget_slot.h"
#include "sections/whisper/qt/profile_whisper_view_controller.h"
#include "sections/whisper/support/recording_whisper_info_view_model.h"
#include "support/profile_detail_screen.h"
#include "views/qt/divider_view.h"
#include "views/qt/image_view.h"
#include "views/qt/qt_color.h"
#include "views/qt/stack_view.h"
#include "views/qt/support/recording_view_controller.h"

// Readable test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zeruv {
namespace {

using namespace std::chrono_literals;
using namespace zeruv::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Parsed once and dereferenced, and given to the carousel in the photo tests.
const Url firstPhoto = *Url::parse("https://photos.example.com/ada/1.png");
const Url secondPhoto = *Url::parse("https://photos.example.com/ada/2.png");

// The widget of that name, when it is a T (custom widgets have no meta-object of their own).
template <class T>
T* named(const QObject& root, const char* name)
{
    // findChild searches all descendants by object name and returns the first match; the
    // dynamic_cast gives nullptr both when nothing has that name and when the object is of another
    // type.
    return dynamic_cast<T*>(root.findChild<QObject*>(QString::fromLatin1(name)));
}

QStringList textsOf(const TitleButton& button)
{
    QStringList texts;
    // Keeps the lines in order, title line first.
    for (const auto& line : button.lines()) texts.append(line.text);
    return texts;
}

std::vector<QWidget*> viewsOf(const std::vector<std::shared_ptr<RecordingViewController>>& controllers)
{
    std::vector<QWidget*> views;
    // Collects the address of each controller's view in order, to compare with a column's arranged
    // subviews.
    for (const auto& controller : controllers) views.push_back(&controller->view());
    return views;
}

std::vector<std::shared_ptr<ViewControllable>>
asChildren(const std::vector<std::shared_ptr<RecordingViewController>>& controllers)
{
    // Copies the shared pointers as base-class pointers, so the controllers are shared with the
    // caller rather than moved.
    return {controllers.begin(), controllers.end()};
}

TEST(ProfileDetailViewControllerTest, RendersTheReportTitleAndTheShareButtonFromTheViewState)
{
    const struct {
        const char* name;
        std::optional<ProfileDetailViewState> state;
        QString report;
        bool shareShown;
        bool shareEnabled;
        double shareAlpha;
    } cases[] = {
        {"no view state", std::nullopt, "Report ", false, true, 1},
        {"sharing not offered", ProfileDetailViewState{.firstName = "Ada"}, "Report Ada", false, true, 1},
        {"sharing not offered while loading", ProfileDetailViewState{.firstName = "Ada", .loadingShareLink = true},
         "Report Ada", false, true, 1},
        {"sharing offered", ProfileDetailScreen::ada(), "Report Ada", true, true, 1},
        {"making a link", ProfileDetailScreen::ada(true), "Report Ada", true, false, 0},
        {"no name", ProfileDetailViewState{.shareProfile = true}, "Report ", true, true, 1},
    };
    for (const auto& c : cases) {
        // A fresh screen for each case keeps one case's state from carrying into the next.
        const ProfileDetailScreen screen;
        screen.show();

        screen.states.send(c.state);

        const auto& share = screen.content().shareButton();
        EXPECT_EQ(screen.content().reportButton().text(), c.report) << c.name;
        EXPECT_EQ(!share.isHidden(), c.shareShown) << c.name;
        // Enabled state and alpha are checked only for a shown button.
        if (!c.shareShown) continue;
        EXPECT_EQ(share.isEnabled(), c.shareEnabled) << c.name;
        EXPECT_EQ(share.alpha(), c.shareAlpha) << c.name;
    }
}

TEST(ProfileDetailViewControllerTest, TheShareButtonShowsTheTranslatedLinesInTheirFonts)
{
    const ProfileDetailScreen screen;
    screen.show();

    screen.states.send(ProfileDetailScreen::ada());

    // The button found by object name must be the same widget the content view hands out.
    const auto* share = named<TitleButton>(screen.controller->view(), "recommend_to_friend_button");
    ASSERT_EQ(share, &screen.content().shareButton());
    EXPECT_THAT(textsOf(*share),
                ElementsAre(QStringLiteral("SHARE ADA’S PROFILE"), QStringLiteral("SEE WHAT A FRIEND THINKS")));
    const auto titleFont = DefaultVOV::defaultFont(VOVFontKey::profileShareTitle);
    const auto bodyFont = DefaultVOV::defaultFont(VOVFontKey::profileShareBody);
    // The title line takes its size from the default profileShareTitle font and is bold; the body
    // line takes profileShareBody and is not.
    EXPECT_EQ(share->lines()[0].font.pixelSize(), titleFont.size);
    EXPECT_EQ(share->lines()[0].font.bold(), true);
    EXPECT_EQ(share->lines()[1].font.pixelSize(), bodyFont.size);
    EXPECT_EQ(share->lines()[1].font.bold(), false);
    EXPECT_EQ(share->lineSpacing(), 4);
    EXPECT_EQ(share->titleColor(), DefaultVOV::defaultColor(VOVColorKey::profileShareButton));
    // The share and report buttons share one fixed control height.
    EXPECT_EQ(share->height(), ProfileDetailContentView::controlHeight);
    EXPECT_EQ(screen.content().reportButton().height(), ProfileDetailContentView::controlHeight);
    EXPECT_EQ(screen.content().divider().color(), DefaultVOV::defaultColor(VOVColorKey::profileDivider));
}

TEST(ProfileDetailViewControllerTest, AShareTranslationOfOtherThanTwoLinesHidesTheButtonAndIsLogged)
{
    for (const char* translation : {"SHARE %@’S PROFILE", "SHARE\n%@’S PROFILE\nSEE WHAT A FRIEND THINKS"}) {
        // Each screen gets a bundle whose share text has one or three lines.
        const ProfileDetailScreen screen({.translations = {{"profile.shareButtonText", translation}}});
        screen.show();
        const LogCapture log;

        screen.states.send(ProfileDetailScreen::ada());

        EXPECT_TRUE(screen.content().shareButton().isHidden()) << translation;
        // Contains allows other log entries besides the one checked.
        EXPECT_THAT(log.entries(),
                    ::testing::Contains(::testing::Field(
                        &LogEntry::message, "Recommend to a friend button should have 1 or 2 lines in translation")))
            << translation;
    }
}

TEST(ProfileDetailViewControllerTest, AViewStateFromAnotherThreadIsShownOnceTheMainQueueRuns)
{
    const ProfileDetailScreen screen;
    screen.show();

    // join makes sure the state has been sent before the checks; it reaches the view only through
    // the main queue.
    std::thread([&] { screen.states.send(ProfileDetailScreen::ada()); }).join();
    EXPECT_EQ(screen.content().reportButton().text(), QStringLiteral("Report "));
    // Draining the queue applies the state that was sent from the other thread.
    screen.queue->drain();

    EXPECT_EQ(screen.content().reportButton().text(), QStringLiteral("Report Ada"));
    EXPECT_FALSE(screen.content().shareButton().isHidden());
}

TEST(ProfileDetailViewControllerTest, FollowsViewStatesOnlyWhileOnScreen)
{
    const ProfileDetailScreen screen;
    screen.show();
    // Hiding the view stops it from following the state stream.
    screen.controller->view().hide();

    screen.states.send(ProfileDetailScreen::ada());
    EXPECT_EQ(screen.content().reportButton().text(), QStringLiteral("Report "));

    screen.controller->view().show();
    // The latest state is applied as soon as the view is shown again, without running the queue.
    EXPECT_EQ(screen.content().reportButton().text(), QStringLiteral("Report Ada"));
}

TEST(ProfileDetailViewControllerTest, TapsReachTheReceiver)
{
    const ProfileDetailScreen screen;
    screen.show();
    screen.states.send(ProfileDetailScreen::ada());

    QTest::mouseClick(&screen.content().shareButton(), Qt::LeftButton);
    QTest::mouseClick(&screen.content().reportButton(), Qt::LeftButton);
    // Within the close button's touch area, outside its disc.
    QTest::mouseClick(&screen.content().closeButton(), Qt::LeftButton, {}, {4, 4});
    // Setting the photos and turning right lead to "photo 0" and then "photo 1".
    screen.carousel->setPhotos({firstPhoto, secondPhoto});
    QTest::keyClick(screen.carousel.get(), Qt::Key_Right);

    EXPECT_THAT(screen.receiver->calls, ElementsAre("share", "report", "close", "photo 0", "photo 1"));
    EXPECT_EQ(screen.tapActions->performed, 1);
}

TEST(ProfileDetailViewControllerTest, TheCloseButtonIsADiscWithATouchArea15PointsLargerOnEverySide)
{
    const ProfileDetailScreen screen;
    screen.show();

    const auto* button = named<ArrowButton>(screen.controller->view(), "doneButton");
    ASSERT_NE(button, nullptr);
    // The disc is 48 points, and the touch area adds 15 on each side: 48 + 2 × 15 = 78.
    EXPECT_EQ(button->contentsRect().size(), QSize(48, 48));
    EXPECT_EQ(button->size(), QSize(78, 78));
    EXPECT_EQ(button->discColor(), screen.themeConfig->brandHighlightColor());
    EXPECT_EQ(button->arrowColor(), Color::white());
}

TEST(ProfileDetailViewControllerTest, TheCarouselTurnsPastItsEndsIntoANudgeThatObeysTheMotionSetting)
{
    const ProfileDetailScreen screen;
    screen.show();
    // With a single photo, any turn runs past an end; the calls made while setting the photos are
    // cleared.
    screen.carousel->setPhotos({firstPhoto});
    screen.receiver->calls.clear();

    screen.motion->reduces = true;
    QTest::keyClick(screen.carousel.get(), Qt::Key_Right);
    // reducesMotion follows the setting as it was at each key press, so the carousel reads it for
    // each nudge.
    EXPECT_TRUE(screen.carousel->reducesMotion());
    screen.motion->reduces = false;
    QTest::keyClick(screen.carousel.get(), Qt::Key_Left);
    EXPECT_FALSE(screen.carousel->reducesMotion());

    // Nudges past an end do not report a photo change.
    EXPECT_THAT(screen.receiver->calls, IsEmpty());
}

TEST(ProfileDetailViewControllerTest, TheMoreOptionsButtonIsSetUpAndOpensShareReportAndCancel)
{
    const ProfileDetailScreen screen;
    screen.show();
    screen.states.send(ProfileDetailScreen::ada());

    auto* button = named<PrematchEllipsisButton>(screen.controller->view(), "rec_profile_more_options");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("rec_profile_more_options"));
    EXPECT_EQ(button->size(), QSize(21 + 15, 7 + 30));
    EXPECT_EQ(button->tintColor(), Color::white());
    const auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(button->graphicsEffect());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->blurRadius(), 2.5);
    EXPECT_EQ(shadow->color(), QColor(0, 0, 0, 51));
    EXPECT_EQ(shadow->offset(), QPointF(0, -0.2));

    const struct {
        std::size_t index;
        std::vector<std::string> calls;
    } taps[] = {{0, {"share"}}, {1, {"report"}}, {2, {}}};
    for (const auto& tap : taps) {
        screen.receiver->calls.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        // The sheet is looked up again on each pass, because the one before has been deleted.
        auto* sheet = named<ActionSheet>(screen.controller->view(), "actionSheet");
        ASSERT_NE(sheet, nullptr);
        // Advancing by slideDuration lets the sheet finish sliding in before its actions are read.
        screen.queue->advance(ActionSheet::slideDuration);
        const auto& actions = sheet->actions();
        ASSERT_EQ(actions.size(), 3U);
        EXPECT_EQ(actions[0].title, "Share Profile");
        // Both actions use the destructive style, and only Cancel uses the cancel style.
        EXPECT_EQ(actions[0].style, AlertActionStyle::destructive);
        EXPECT_EQ(actions[1].title, "Report Ada");
        EXPECT_EQ(actions[1].style, AlertActionStyle::destructive);
        EXPECT_EQ(actions[2].title, "Cancel");
        EXPECT_EQ(actions[2].style, AlertActionStyle::cancel);

        QTest::mouseClick(sheet->buttons()[tap.index], Qt::LeftButton);
        // Lets the sheet slide out after the tap.
        screen.queue->advance(ActionSheet::slideDuration);
        // Runs pending deferred deletions, so the closed sheet is gone before the page is searched
        // for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(screen.receiver->calls, tap.calls) << tap.index;
        EXPECT_EQ(named<QWidget>(screen.controller->view(), "actionSheet"), nullptr) << tap.index;
    }
}

TEST(ProfileDetailViewControllerTest, TheSectionColumnIsRebuiltOnlyWhenTheListOfViewsChanges)
{
    const ProfileDetailScreen screen;
    screen.show();
    // info[0] is shared by all three lists, so the column can recognise it as the same view in
    // each.
    const std::vector<std::shared_ptr<RecordingViewController>> info = {std::make_shared<RecordingViewController>()};
    const std::vector<std::shared_ptr<RecordingViewController>> infoAndBio = {
        info[0], std::make_shared<RecordingViewController>()};
    const std::vector<std::shared_ptr<RecordingViewController>> bioAndInfo = {infoAndBio[1], info[0]};
    auto& column = screen.content().sectionColumn();

    screen.controller->setSections(asChildren(infoAndBio));
    EXPECT_EQ(column.arrangedSubviews(), viewsOf(infoAndBio));
    EXPECT_EQ(info[0]->parent(), screen.controller.get());
    // Setting sections makes each controller a child of the page controller and lets it appear.
    EXPECT_TRUE(info[0]->isAppeared());

    info[0]->clearJournal();
    screen.controller->setSections(asChildren(infoAndBio));
    // Setting the same list again leaves the column alone, so the kept child records nothing.
    EXPECT_THAT(info[0]->journal(), IsEmpty());

    // The same views in another order are rearranged to the new order.
    screen.controller->setSections(asChildren(bioAndInfo));
    EXPECT_EQ(column.arrangedSubviews(), viewsOf(bioAndInfo));

    screen.controller->setSections(asChildren(info));
    EXPECT_EQ(column.arrangedSubviews(), viewsOf(info));
    // A section dropped from the list loses both its parent controller and its parent widget.
    EXPECT_EQ(infoAndBio[1]->parent(), nullptr);
    EXPECT_EQ(infoAndBio[1]->view().parentWidget(), nullptr);
    EXPECT_THAT(screen.controller->children(), ElementsAre(info[0].get()));

    // An empty list clears both the column and the controller's children.
    screen.controller->setSections({});
    EXPECT_THAT(column.arrangedSubviews(), IsEmpty());
    EXPECT_THAT(screen.controller->children(), IsEmpty());
}

TEST(ProfileDetailViewControllerTest, AChildThatIsNoViewControllerIsLoggedAndLeftOut)
{
    // Implements ViewControllable without being a view controller, so it has no view to place.
    struct Foreign final : ViewControllable {
        void addChild(ViewControllable& /*child*/) override {}
        void removeChild(ViewControllable& /*child*/) override {}
    };
    const ProfileDetailScreen screen;
    screen.show();
    const LogCapture log;

    screen.controller->setSections({std::make_shared<Foreign>()});
    screen.controller->insertTaglineView(std::make_shared<Foreign>());

    EXPECT_THAT(screen.content().sectionColumn().arrangedSubviews(), IsEmpty());
    EXPECT_TRUE(screen.content().taglineSlot().isHidden());
    // Each of the two calls logs one entry and leaves the child out.
    EXPECT_EQ(log.entries().size(), 2U);
}

TEST(ProfileDetailViewControllerTest, PullingThePageDownStretchesTheCarousel)
{
    const ProfileDetailScreen screen;
    // 320 points wide: a carousel 400 high.
    screen.show({320, 700});
    auto& scroll = screen.page().scrollView();
    const auto& carousel = screen.content().carouselSlot();
    ASSERT_EQ(carousel.geometry(), QRect(0, 0, 320, 400));

    // The content follows the pull down by 99; the carousel's centre, then at 299, goes up by 100
    // and the carousel grows by a quarter.
    scroll.setContentOffset(-99);
    // The carousel keeps its 320:400 shape as it grows by a quarter, to 400 by 500, and x = -40
    // keeps it centred on the same 160 points across.
    EXPECT_EQ(carousel.geometry(), QRect(-40, -51, 400, 500));
    EXPECT_EQ(screen.carousel->size(), QSize(400, 500));

    // Scrolling down, with a positive offset, does not stretch the carousel; it returns to its
    // resting geometry.
    scroll.setContentOffset(50);
    EXPECT_EQ(carousel.geometry(), QRect(0, 0, 320, 400));
}

TEST(ProfileDetailViewControllerTest, DraggingThePhotosDownPullsThePageAndItSpringsBack)
{
    const ProfileDetailScreen screen;
    screen.show({320, 700});
    auto* photos = screen.carousel.get();
    // Points are in the carousel's own coordinates, because events go straight to the carousel
    // widget.
    const auto send = [&](QEvent::Type type, QPoint at) {
        const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, photos->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(photos, &event);
    };

    send(QEvent::MouseButtonPress, {160, 100});
    send(QEvent::MouseMove, {160, 200});
    // A drag down on the photos at the top pulls the page, which shows as a taller carousel slot.
    EXPECT_GT(screen.content().carouselSlot().height(), 400);

    send(QEvent::MouseButtonRelease, {160, 200});
    // Once the full spring-back has run, the slot is back at its resting geometry.
    screen.queue->advance(ElasticScrollArea::springBackDuration);
    EXPECT_EQ(screen.content().carouselSlot().geometry(), QRect(0, 0, 320, 400));
}

TEST(ProfileDetailViewControllerTest, TheTaglineSits16PointsBelowTheMoreOptionsButton)
{
    const ProfileDetailScreen screen;
    screen.show({375, 812});
    const auto tagline = std::make_shared<RecordingViewController>();

    screen.controller->insertTaglineView(tagline);

    const auto& slot = screen.content().taglineSlot();
    const auto& moreOptions = screen.content().moreOptionsButton();
    EXPECT_EQ(tagline->view().parentWidget(), &slot);
    EXPECT_EQ(tagline->parent(), screen.controller.get());
    EXPECT_TRUE(slot.isVisible());
    // The tagline slot is 84 by 84.
    EXPECT_EQ(slot.size(), QSize(84, 84));
    // QRect::bottom is inclusive, so bottom() + 1 is the first row below the button, and the slot
    // starts 16 below that.
    EXPECT_EQ(slot.y(), moreOptions.geometry().bottom() + 1 + 16);
    // right() is also inclusive, so the slot's right edge stands 12 in from the 375-point width.
    EXPECT_EQ(slot.geometry().right(), 375 - 12 - 1);
    // The tagline ends above the bottom of the photos.
    EXPECT_LT(slot.geometry().bottom(), screen.content().carouselSlot().geometry().bottom());

    screen.controller->removeTaglineView(tagline);

    EXPECT_EQ(tagline->parent(), nullptr);
    EXPECT_EQ(tagline->view().parentWidget(), nullptr);
    // Removing the tagline unparents it and hides the empty slot.
    EXPECT_TRUE(slot.isHidden());
}

class ProfileDetailWhisperTest : public ::testing::Test {
protected:
    // Every whisper test runs on a 375 by 812 page.
    ProfileDetailWhisperTest() { screen.show({375, 812}); }

    WhisperInfoView& card() const
    {
        // The note card is found by object name inside the whisper controller's view.
        auto* view = named<WhisperInfoView>(whisper->view(), "whisperInfoView");
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The card takes taps only while it is not transparent for mouse events.
    bool cardTakesTaps() const { return !card().testAttribute(Qt::WA_TransparentForMouseEvents); }

    const ProfileDetailScreen screen;
    const std::shared_ptr<RecordingWhisperInfoViewModel> note =
        std::make_shared<RecordingWhisperInfoViewModel>("Your dog looks exactly like mine!");
    const std::shared_ptr<ProfileWhisperViewController> whisper =
        std::make_shared<ProfileWhisperViewController>(screen.queue, screen.images, note);
};

TEST_F(ProfileDetailWhisperTest, TheNoteSits25PointsInAnd35UpOverEverything)
{
    screen.controller->insertWhisperView(whisper, false);
    // The page's layout pass.
    QApplication::processEvents();

    const auto& slot = screen.page().whisperSlot();
    EXPECT_EQ(whisper->view().parentWidget(), &slot);
    EXPECT_EQ(whisper->parent(), screen.controller.get());
    // 25 in from each side gives a width of 375 - 50.
    EXPECT_EQ(slot.x(), 25);
    EXPECT_EQ(slot.width(), 375 - 50);
    // bottom() is inclusive, so bottom() + 1 is the slot's lower edge, 35 above the 812-point
    // height.
    EXPECT_EQ(slot.geometry().bottom() + 1, 812 - 35);
    EXPECT_GT(slot.height(), 0);
    // As the last child of the page, the slot is drawn above all its siblings.
    EXPECT_EQ(screen.page().children().back(), &slot);
    EXPECT_EQ(card().state(), WhisperInfoView::State::shown);
    EXPECT_TRUE(cardTakesTaps());

    screen.controller->removeWhisperView(whisper);

    EXPECT_EQ(whisper->parent(), nullptr);
    EXPECT_EQ(whisper->view().parentWidget(), nullptr);
    EXPECT_TRUE(slot.isHidden());
}

TEST_F(ProfileDetailWhisperTest, InsertedAnimatedTheNoteFadesInAndTakesTapsOnceShown)
{
    // With animation, the card starts fading in and ignores taps until the fade ends.
    screen.controller->insertWhisperView(whisper, true);

    EXPECT_EQ(card().state(), WhisperInfoView::State::fadingIn);
    EXPECT_FALSE(cardTakesTaps());
    auto* fade = named<QPropertyAnimation>(card(), "fade");
    ASSERT_NE(fade, nullptr);
    // The fade lasts 200 ms; jumping it to its end stands in for running it.
    EXPECT_EQ(fade->duration(), 200);
    fade->setCurrentTime(fade->duration());

    EXPECT_EQ(card().state(), WhisperInfoView::State::shown);
    EXPECT_TRUE(cardTakesTaps());
}

TEST_F(ProfileDetailWhisperTest, ReducingMotionTheNoteShowsAtOnce)
{
    screen.motion->reduces = true;

    // Reduced motion overrides the animated insert, so the card is shown and takes taps at once.
    screen.controller->insertWhisperView(whisper, true);

    EXPECT_EQ(card().state(), WhisperInfoView::State::shown);
    EXPECT_TRUE(cardTakesTaps());
}

TEST(ProfileDetailViewControllerTest, TheActionButtonsStandInTheirContainerAlongTheBottom)
{
    const ProfileDetailScreen screen;
    screen.show({375, 812});
    const auto gamepad = std::make_shared<RecordingViewController>();

    screen.controller->addGamepadView(gamepad);
    // The container fills the bottom 88 points, and the scroll view shrinks by the same amount.
    screen.controller->setGamepadContainerHeight(88);

    const auto& container = screen.page().gamepadContainer();
    EXPECT_EQ(gamepad->view().parentWidget(), &container);
    EXPECT_EQ(container.geometry(), QRect(0, 812 - 88, 375, 88));
    EXPECT_EQ(screen.page().scrollView().geometry(), QRect(0, 0, 375, 812 - 88));

    // A container height of 0 gives the scroll view the full page height again.
    screen.controller->setGamepadContainerHeight(0);
    screen.controller->removeGamepadView(gamepad);

    EXPECT_EQ(gamepad->parent(), nullptr);
    EXPECT_EQ(gamepad->view().parentWidget(), nullptr);
    EXPECT_EQ(screen.page().scrollView().geometry(), QRect(0, 0, 375, 812));
}

TEST(ProfileDetailViewControllerTest, TheClosingScrollEndsAtTheOffsetAndThenCompletes)
{
    // Under both motion settings the scroll ends at -20, and the completion runs once.
    for (const bool reducesMotion : {false, true}) {
        const ProfileDetailScreen screen;
        screen.show();
        screen.motion->reduces = reducesMotion;
        int completions = 0;

        screen.controller->animateContentOffset({0, -20}, 150ms, [&] { ++completions; });
        // Only the animated case needs the queue advanced; with reduced motion the completion has
        // already run.
        if (!reducesMotion) {
            EXPECT_EQ(completions, 0);
            screen.queue->advance(150ms);
        }

        EXPECT_EQ(completions, 1) << reducesMotion;
        EXPECT_EQ(screen.page().scrollView().contentOffset(), -20) << reducesMotion;
    }
}

class ProfileDetailTransitionTest : public ::testing::Test {
protected:
    // Half of this height, 400, is how far setUp pushes the body and the action buttons down.
    static constexpr QSize size{375, 800};

    // onRecs selects the screen variant; the subclass below passes false.
    explicit ProfileDetailTransitionTest(bool onRecs = true) : screen({.onRecs = onRecs})
    {
        screen.show(size);
        // A QImage made from a size and a format has undefined pixels, so filling it makes the
        // image comparison well defined.
        image->fill(Qt::red);
    }

    // Where the top of the part below the photos is, and of the action buttons, from where they belong.
    int bodyOffset() const
    {
        // The gap between the section column and the first row under the photos; 0 when the column
        // sits directly below them.
        return screen.content().sectionColumn().y() - screen.content().carouselSlot().geometry().bottom() - 1;
    }
    // 88 is the container height the tests set, so size.height() - 88 is the container's resting
    // top.
    int gamepadOffset() const { return screen.page().gamepadContainer().y() - (size.height() - 88); }
    // The card widget and its image are wrapped in handles for the controller.
    void setUp() const { screen.controller->setUpCardTransition(ViewHandle(card), ImageHandle(image)); }

    ProfileDetailScreen screen;
    const std::shared_ptr<QWidget> card = std::make_shared<QWidget>();
    const std::shared_ptr<QImage> image = std::make_shared<QImage>(10, 10, QImage::Format_ARGB32);
    const std::shared_ptr<RecordingViewController> gamepad = std::make_shared<RecordingViewController>();
};

TEST_F(ProfileDetailTransitionTest, SetUpPutsTheCardWhereThePhotosAreAndMovesTheRestDown)
{
    screen.controller->addGamepadView(gamepad);
    screen.controller->setGamepadContainerHeight(88);
    const QRect photos = screen.content().carouselSlot().geometry();

    setUp();

    auto& content = screen.content();
    EXPECT_EQ(card->parentWidget(), &content.cardSlot());
    // The card and its image view both take the photos' exact geometry.
    EXPECT_EQ(content.cardSlot().geometry(), photos);
    EXPECT_EQ(content.cardImageView().geometry(), photos);
    EXPECT_EQ(content.cardImageView().image(), *image);
    const auto layers = content.children();
    // Coming earlier among the content's children than the section column, the card and its image
    // lie beneath it.
    EXPECT_LT(layers.indexOf(&content.cardSlot()), layers.indexOf(&content.sectionColumn()));
    EXPECT_LT(layers.indexOf(&content.cardImageView()), layers.indexOf(&content.sectionColumn()));
    EXPECT_TRUE(content.carouselSlot().isHidden());
    EXPECT_TRUE(screen.carousel->isHidden());
    EXPECT_EQ(content.closeButton().alpha(), 0);
    EXPECT_EQ(screen.carousel->pageControlAlpha(), 0);
    // On recs the page background is cleared during setUp.
    EXPECT_EQ(screen.page().backgroundColor(), Color::clear());
    // The body and the action buttons start half a screen down, and the section background moves
    // with the column.
    EXPECT_EQ(bodyOffset(), size.height() / 2);
    EXPECT_EQ(content.sectionBackground().y(), content.sectionColumn().y());
    EXPECT_EQ(gamepadOffset(), size.height() / 2);

    // finishAppearing brings both back to their resting place and fades the close button and page
    // control in.
    screen.controller->finishAppearing();

    EXPECT_EQ(bodyOffset(), 0);
    EXPECT_EQ(gamepadOffset(), 0);
    EXPECT_EQ(content.closeButton().alpha(), 1);
    EXPECT_EQ(screen.carousel->pageControlAlpha(), 1);
}

class ProfileDetailTransitionAwayFromRecsTest : public ProfileDetailTransitionTest {
protected:
    ProfileDetailTransitionAwayFromRecsTest() : ProfileDetailTransitionTest(false) {}
};

TEST_F(ProfileDetailTransitionAwayFromRecsTest, SetUpKeepsThePageBackground)
{
    setUp();

    // Away from recs, setUp keeps the page's themed background.
    EXPECT_EQ(screen.page().backgroundColor(), screen.themeConfig->profileBackgroundColor());
}

TEST_F(ProfileDetailTransitionTest, ShowingAndHidingThePhotos)
{
    setUp();

    // showPhotos shows the carousel but leaves its page control and gradient transparent, and
    // brings back the page background.
    screen.controller->showPhotos();
    EXPECT_TRUE(screen.content().carouselSlot().isVisible());
    EXPECT_TRUE(screen.carousel->isVisible());
    EXPECT_EQ(screen.carousel->pageControlAlpha(), 0);
    EXPECT_EQ(screen.carousel->gradientAlpha(), 0);
    EXPECT_EQ(screen.page().backgroundColor(), screen.themeConfig->profileBackgroundColor());

    // hidePhotos hides the carousel and clears the background again.
    screen.controller->hidePhotos();
    EXPECT_TRUE(screen.content().carouselSlot().isHidden());
    EXPECT_TRUE(screen.carousel->isHidden());
    EXPECT_EQ(screen.page().backgroundColor(), Color::clear());
}

TEST_F(ProfileDetailTransitionTest, PrepareToAppearMovesThePartBelowThePhotosOutOfSight)
{
    screen.controller->addGamepadView(gamepad);
    screen.controller->setGamepadContainerHeight(88);

    screen.controller->prepareToAppear();

    // Both are moved down by the section background's height plus 10, taking the body out of
    // sight.
    const int below = screen.content().sectionBackground().height() + 10;
    EXPECT_EQ(bodyOffset(), below);
    EXPECT_EQ(gamepadOffset(), below);
    EXPECT_EQ(screen.content().closeButton().alpha(), 0);
    EXPECT_EQ(screen.carousel->pageControlAlpha(), 0);
}

TEST(ProfileDetailViewControllerTest, WithDesignTokensTheColoursAndFontsFollowThemWhileOnScreen)
{
    const ProfileDetailScreen screen({.designTokens = true});
    screen.show();
    screen.states.send(ProfileDetailScreen::ada());
    const Color teal = Color::fromRgb(0x1F9E89);
    const Color ink = Color::fromRgb(0x202124);

    // With design tokens on, each token change applies at once while the view is on screen.
    screen.vov->setColor(VOVColorKey::profileBackground, teal);
    screen.vov->setColor(VOVColorKey::profileExpandButtonBackground, ink);
    screen.vov->setColor(VOVColorKey::profileExpandButtonIcon, teal);
    screen.vov->setFont(VOVFontKey::profileReport, {20, FontWeight::bold});
    screen.vov->setFont(VOVFontKey::profileShareBody, {11, FontWeight::bold});

    EXPECT_EQ(screen.page().backgroundColor(), teal);
    EXPECT_EQ(screen.content().sectionBackground().palette().color(QPalette::Window), toQColor(teal));
    EXPECT_EQ(screen.content().closeButton().discColor(), ink);
    EXPECT_EQ(screen.content().closeButton().arrowColor(), teal);
    EXPECT_EQ(screen.content().reportButton().lines().front().font.pixelSize(), 20);
    EXPECT_EQ(screen.content().shareButton().lines().back().font.pixelSize(), 11);

    // A hidden view stops following the tokens, so the background keeps the colour it had.
    screen.controller->view().hide();
    screen.vov->setColor(VOVColorKey::profileBackground, ink);
    EXPECT_EQ(screen.page().backgroundColor(), teal);
}

TEST(ProfileDetailViewControllerTest, WithoutDesignTokensTheThemeAndFixedFontsApply)
{
    const ProfileDetailScreen screen;
    screen.show();
    screen.states.send(ProfileDetailScreen::ada());

    // Without design tokens, token changes are ignored: the theme colour and a fixed 14-point
    // report font apply.
    screen.vov->setColor(VOVColorKey::profileBackground, Color::fromRgb(0x1F9E89));
    screen.vov->setFont(VOVFontKey::profileReport, {20, FontWeight::bold});

    EXPECT_EQ(screen.page().backgroundColor(), screen.themeConfig->profileBackgroundColor());
    EXPECT_EQ(screen.content().reportButton().lines().front().font.pixelSize(), 14);
    EXPECT_EQ(screen.content().reportButton().titleColor(), screen.themeConfig->primaryTextColor());
}

TEST(ProfileDetailViewLeakTest, TheControllerAndItsChildrenAreFreedOnceReleased)
{
    // Counts tracked nodes from here on.
    const LeakTracker tracker;
    {
        const ProfileDetailScreen screen;
        screen.show();
        screen.states.send(ProfileDetailScreen::ada());
        // The screen is exercised with every kind of child, a running offset animation and an open
        // action sheet before it goes out of scope.
        screen.controller->setSections(
            {std::make_shared<RecordingViewController>(), std::make_shared<RecordingViewController>()});
        screen.controller->insertTaglineView(std::make_shared<RecordingViewController>());
        screen.controller->insertWhisperView(
            std::make_shared<ProfileWhisperViewController>(screen.queue, screen.images, nullptr), true);
        screen.controller->addGamepadView(std::make_shared<RecordingViewController>());
        screen.controller->animateContentOffset({0, -20}, 150ms, [] {});
        QTest::mouseClick(&screen.content().moreOptionsButton(), Qt::LeftButton);
    }
    // Flushes posted events, including deferred deletions, before counting what is left.
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(noLeakedNodes(tracker));
}

TEST(ProfileDetailViewLeakTest, TheHostsCarouselOutlivesTheViewUnharmed)
{
    std::shared_ptr<PhotoCarouselView> carousel;
    {
        const ProfileDetailScreen screen;
        screen.show();
        // The host keeps a shared reference to the carousel past the screen's lifetime.
        carousel = screen.carousel;
    }

    // Destroying the screen unparents the carousel instead of deleting it.
    EXPECT_EQ(carousel->parentWidget(), nullptr);
    // Setting photos and turning afterwards must not reach the destroyed view or controller.
    carousel->setPhotos({firstPhoto, secondPhoto});
    QTest::keyClick(carousel.get(), Qt::Key_Right);
}

} // namespace
} // namespace zeruv
