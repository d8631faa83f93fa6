/*
 * Drives the demo window through Qt the way a person would. Each test opens a DemoWindow over the
 * bundled fixtures, or over a fixtures folder it builds itself, and opens a profile by name. It
 * then clicks, drags or presses keys, and polls the event loop with waitUntil until the expected
 * widget or state appears. Widgets are found by C++ type or by object name among the shown ones.
 * Analytics events are recorded so a test can ask whether one was sent. TearDown restores the
 * application-wide text scale and layout direction that a window's settings change, so tests can
 * run in any order.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "audio/anthem/qt/circular_track_player_view.h"
#include "demo/app/demo_options.h"
#include "demo/app/demo_window.h"
#include "demo/host/instagram/instagram_photo_tile.h"
#include "host/analytics/recording_analytics_service.h"
#include "host/share/share_activity_type.h"
#include "views/qt/brand_font.h"
#include "views/qt/image_view.h"
#include "views/qt/settle_layout.h"
#include "views/qt/support/golden_images.h"
#include "views/qt/vov_label.h"

namespace zeruv {
namespace {

// Runs the event loop until `done` holds, for at most a generous while: the anthem plays for real
// and the share link comes from a made-up server after a pause.
bool waitUntil(const std::function<bool()>& done)
{
    // The clock starts once, so the bound covers the whole wait and not each turn of the loop.
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        // After 20 seconds the caller gets false and turns it into a failed assertion instead of a
        // hung test.
        if (waited.elapsed() > 20'000) return false;
        // Each turn handles pending events for up to 20 ms, so timers, replies and repaints can
        // change what `done` sees.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The first widget of its type in `root`, for views without Qt's type information of their own.
template <class Widget>
Widget* find(QWidget& root)
{
    // findChildren searches all descendants recursively, so "first" means first in Qt's child
    // order. Callers poll this inside waitUntil until the view has been built.
    for (auto* widget : root.findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<Widget*>(widget)) return found;
    }
    return nullptr;
}

// Returns the first widget of this Qt type and object name that is shown on screen, or nullptr.
// Hidden widgets with the same name are skipped. An empty name, as the report test passes for
// radio buttons, matches any object name.
template <class Widget = QAbstractButton>
Widget* visible(QWidget& root, const QString& name)
{
    for (auto* widget : root.findChildren<Widget*>(name)) {
        if (widget->isVisible()) return widget;
    }
    return nullptr;
}

// The shown labels whose text does not fit them, other than those made to shrink and end in an
// ellipsis (the name).
std::vector<std::string> cutLabels(QWidget& root)
{
    std::vector<std::string> cut;
    for (auto* label : root.findChildren<QLabel*>()) {
        const auto* vovLabel = dynamic_cast<VOVLabel*>(label);
        // A label counts only if it would show when root shows and it has text. Labels allowed to
        // scale below 1 are left out because they are meant to shrink or elide.
        if (!label->isVisibleTo(&root) || label->text().isEmpty() ||
            (vovLabel != nullptr && vovLabel->minimumScaleFactor() < 1))
            continue;
        const auto area = label->contentsRect();
        // Wrapped labels are judged by the height they need at their current width. Single-line
        // labels are judged by their text's advance in their own font against the contents width.
        // For example, text 230 px wide in a 200 px contents rect is reported.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->fontMetrics().horizontalAdvance(label->text()) <= area.width();
        if (!fits) cut.push_back(label->text().toStdString());
    }
    return cut;
}

// The demo as a person uses it: the bundled profiles, with their generated photos and previews,
// the viewer's data in a folder of its own, and no sound.
class DemoWindowTest : public ::testing::Test {
protected:
    // Any earlier window is replaced, and the fixture owns the new one. Viewer data goes into this
    // test's temporary folder, so every test starts with none. Records arrive without delay, and
    // the analytics service is shared so the test can read what the window sent.
    DemoWindow& open(const DemoSettings& settings = {.locale = "en_US", .timeZone = "Europe/Berlin"},
                     const std::filesystem::path& fixtures = ZERUV_DEMO_FIXTURES_DIR)
    {
        const DemoEnvironment environment{.fixtures = fixtures,
                                          .assets = ZERUV_DEMO_ASSETS_DIR,
                                          .translations = ZERUV_TRANSLATIONS_DIR,
                                          .data = data.path().toStdString(),
                                          .recordsDelay = std::chrono::milliseconds(0),
                                          .analytics = analytics};
        window = std::make_unique<DemoWindow>(environment, settings,
                                              loadDemoCatalog(environment.fixtures, environment.assets), true);
        window->show();
        return *window;
    }

    void openProfile(const std::string& name)
    {
        ASSERT_TRUE(window->openProfile(name));
        if (auto& records = window->showing()->records) records->wait();
        settleLayout(*window);
    }

    bool sent(std::string_view event) const
    {
        // Searches every event recorded since the fixture was made and matches the type name
        // exactly.
        for (const auto& recorded : analytics->events()) {
            if (recorded.typeName == event) return true;
        }
        return false;
    }

    // The demo sets the application's text size and direction for its settings; other tests expect
    // the defaults.
    void TearDown() override
    {
        // The window is destroyed before the application-wide text scale and direction are put
        // back.
        window.reset();
        setTextScale(1);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The data folder is created per test and deleted with the fixture.
    QTemporaryDir data;
    // The window holds a shared reference too, so the fixture can read events even after the
    // window is gone.
    const std::shared_ptr<RecordingAnalyticsService> analytics = std::make_shared<RecordingAnalyticsService>();
    std::unique_ptr<DemoWindow> window;
};

TEST_F(DemoWindowTest, APersonPlaysTheAnthemSharesReportsAndCloses)
{
    open();
    openProfile("ana");

    CircularTrackPlayerView* player = nullptr;
    // The player view appears only after the profile screen has built its sections. The lambda
    // stores it in `player` for the clicks that follow.
    ASSERT_TRUE(waitUntil([&] { return (player = find<CircularTrackPlayerView>(*window)) != nullptr; }));
    QTest::mouseClick(player, Qt::LeftButton);
    // The anthem plays for real, so "playing" can lag the click.
    EXPECT_TRUE(waitUntil([&] { return player->state() == CircularTrackPlayerState::playing; }));

    auto* share = visible(*window, QStringLiteral("recommend_to_friend_button"));
    ASSERT_NE(share, nullptr);
    share->click();
    QAbstractButton* copy = nullptr;
    // Share targets are named "shareTarget:" followed by the activity type. The sheet appears only
    // once the share link has arrived, hence the wait.
    ASSERT_TRUE(waitUntil([&] {
        copy = visible(*window, QStringLiteral("shareTarget:") +
                                    QString::fromLatin1(ShareActivityType::copyToPasteboard.data()));
        return copy != nullptr;
    }));
    copy->click();
    // Copying the link is what records the profile-share event.
    EXPECT_TRUE(waitUntil([&] { return sent("ProfileDetail.ProfileShare"); }));

    auto* report = visible(*window, QStringLiteral("reportButton"));
    ASSERT_NE(report, nullptr);
    report->click();
    QRadioButton* reason = nullptr;
    // Any shown radio button is taken as the report reason, the first in child order.
    ASSERT_TRUE(waitUntil([&] { return (reason = visible<QRadioButton>(*window, {})) != nullptr; }));
    reason->click();
    auto* send = visible(*window, QStringLiteral("sendButton"));
    ASSERT_NE(send, nullptr);
    send->click();
    EXPECT_TRUE(waitUntil([&] { return window->showing() == nullptr; })) << "a sent report returns to the list";

    // The list is showing again here, so a second profile can be opened in the same window.
    openProfile("bruno");
    auto* close = visible(*window, QStringLiteral("doneButton"));
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_TRUE(waitUntil([&] { return window->showing() == nullptr; }));
}

TEST_F(DemoWindowTest, AChosenInstagramPhotoOpensInTheViewerUntilDismissed)
{
    open();
    openProfile("ana");

    std::vector<InstagramPhotoTile*> tiles;
    // Only tiles visible to the window are counted, leaving out any kept in hidden parts.
    for (auto* widget : window->findChildren<QWidget*>()) {
        if (auto* tile = dynamic_cast<InstagramPhotoTile*>(widget); tile != nullptr && tile->isVisibleTo(window.get()))
            tiles.push_back(tile);
    }
    ASSERT_EQ(tiles.size(), 5U) << "every Instagram photo of the fixture";
    // The accessible name counts from 1, so tile index 1 reads "2 of 5".
    EXPECT_EQ(tiles[1]->accessibleName(), QStringLiteral("Instagram photo 2 of 5"));
    tiles[1]->click();

    QAbstractButton* dismiss = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dismiss = visible(*window, QStringLiteral("dismissButton"))) != nullptr; }));
    // The image is searched only under the dismiss button's parent, so it is the viewer's image
    // and not one of the profile's.
    auto* photo = find<ImageView>(*dismiss->parentWidget());
    ASSERT_NE(photo, nullptr);
    // The photo loads after the viewer opens, so the test waits for a non-null image.
    EXPECT_TRUE(waitUntil([&] { return !photo->image().isNull(); })) << "the chosen photo shows behind the button";
    dismiss->click();

    EXPECT_TRUE(waitUntil([&] { return visible(*window, QStringLiteral("dismissButton")) == nullptr; }));
    EXPECT_NE(window->showing(), nullptr) << "the profile stays open under the viewer";
}

// The folder holds the viewer, switches and bruno's profile, plus one truncated profile. Only that
// profile should fail, and the rest should still load.
TEST_F(DemoWindowTest, ABrokenFixtureIsNamedAndTheOtherProfilesStillOpen)
{
    const std::filesystem::path fixtures = data.filePath(QStringLiteral("fixtures")).toStdString();
    std::filesystem::create_directories(fixtures / "profiles");
    for (const auto* file : {"viewer.json", "switches.json", "profiles/bruno.json"}) {
        std::filesystem::copy_file(std::filesystem::path(ZERUV_DEMO_FIXTURES_DIR) / file, fixtures / file);
    }
    // The JSON stops right after "firstName":, so it cannot parse.
    std::ofstream(fixtures / "profiles" / "broken.json") << R"({"userID": "x", "firstName": )";

    open({.locale = "en_US", .timeZone = "Europe/Berlin"}, fixtures);

    // Exactly one problem is reported, and it names the broken file.
    ASSERT_EQ(window->catalog().problems.size(), 1U);
    EXPECT_EQ(window->catalog().problems[0].file.filename(), "broken.json");
    bool named = false;
    for (const auto* label : window->findChildren<QLabel*>()) {
        // Any shown label containing the file name counts.
        named = named || (label->isVisible() && label->text().contains(QStringLiteral("broken.json")));
    }
    EXPECT_TRUE(named) << "the list names the file left out";
    openProfile("bruno");
    EXPECT_NE(window->showing(), nullptr);
}

TEST_F(DemoWindowTest, EveryControlOfTheScreenHasANameAndARoleForAssistiveTools)
{
    open();
    openProfile("ana");
    ASSERT_TRUE(waitUntil([&] { return find<CircularTrackPlayerView>(*window) != nullptr; }));

    int controls = 0;
    // Only the profile screen's widgets are checked, not the window's own.
    for (auto* widget : window->showing()->screen.view().findChildren<QWidget*>()) {
        // Scroll areas take the focus only to scroll what they hold; they are no controls.
        if (!widget->isVisibleTo(window.get()) || widget->focusPolicy() == Qt::NoFocus ||
            qobject_cast<QAbstractScrollArea*>(widget))
            continue;
        ++controls;
        auto* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << widget->metaObject()->className();
        const auto name = accessible->text(QAccessible::Name);
        EXPECT_FALSE(name.trimmed().isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        // Client is the generic role Qt gives a plain widget. Seeing it means no specific role was
        // set.
        EXPECT_NE(accessible->role(), QAccessible::Client)
            << widget->metaObject()->className() << " " << name.toStdString();
    }
    // The lower bound catches a screen whose controls never got built, where the loop above would
    // check nothing.
    EXPECT_GE(controls, 10) << "close, more options, carousel, anthem, share, report and the action buttons";
}

TEST_F(DemoWindowTest, EscapeReturnsToTheList)
{
    open();
    openProfile("mei");

    // keyClick delivers the key synchronously, so the screen must close while handling it, with no
    // waiting.
    QTest::keyClick(window.get(), Qt::Key_Escape);

    EXPECT_EQ(window->showing(), nullptr);
}

// A left-button drag from `from` through the middle to `to`, in the window's coordinates, sent to
// the widget under `from` as the windowing system would.
void drag(QWidget& window, QPoint from, QPoint to)
{
    // childAt takes window coordinates and returns the deepest widget there. The events go
    // straight to that widget, like a grab on press.
    QWidget* target = window.childAt(from);
    ASSERT_NE(target, nullptr);
    const auto send = [&](QEvent::Type type, QPoint at) {
        // Press and release name the left button as the one changing. Moves name none. The held
        // set is the left button until the release, which holds none.
        const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // The local position is mapped into the target and the global one from the window, so both
        // describe the same point.
        QMouseEvent event(type, target->mapFrom(&window, at), window.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    // Press, a move halfway, a move to the end, then release. For example, (195,560) to (195,760)
    // passes (195,660). Processing events afterwards lets queued closing or scrolling run.
    send(QEvent::MouseButtonPress, from);
    send(QEvent::MouseMove, (from + to) / 2);
    send(QEvent::MouseMove, to);
    send(QEvent::MouseButtonRelease, to);
    QCoreApplication::processEvents();
}

// `name` becomes the test's name. `by` is added to the drag's start point. `scrolledDownFirst`
// scrolls the column 400 px before the swipe. `closes` is whether the screen should then be gone.
struct SwipeCase {
    const char* name;
    QPoint by;
    bool scrolledDownFirst;
    bool closes;
};

class DemoWindowSwipeTest : public DemoWindowTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(DemoWindowSwipeTest, OnlyAFarDragDownFromTheTopClosesTheScreen)
{
    open();
    openProfile("mei");
    const QPoint start(195, 560);
    // Dragging from y 640 up to 240 scrolls the content, so the later swipe no longer starts at
    // the top.
    if (GetParam().scrolledDownFirst) drag(*window, {195, 640}, {195, 240});

    drag(*window, start, start + GetParam().by);

    // The result is read right after drag, which has already processed events once.
    EXPECT_EQ(window->showing() == nullptr, GetParam().closes);
}

// A 200 px drag down closes the screen, while 60 px down, 200 px up, 190 across with 130 down, or
// a far drag while scrolled do not. The name lambda turns each case name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Drags, DemoWindowSwipeTest,
                         ::testing::Values(SwipeCase{"FarDownFromTheTop", {0, 200}, false, true},
                                           SwipeCase{"ShortDown", {0, 60}, false, false},
                                           SwipeCase{"Up", {0, -200}, false, false},
                                           SwipeCase{"MostlySideways", {190, 130}, false, false},
                                           SwipeCase{"FarDownWhileScrolledDown", {0, 200}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoWindowTest, InArabicTheScreenIsMirroredAsRecorded)
{
    open({.locale = "ar", .timeZone = "Asia/Riyadh"});
    openProfile("leila");

    // Arabic settings must mirror the profile screen itself, not just the window.
    EXPECT_EQ(window->showing()->screen.view().layoutDirection(), Qt::RightToLeft);
    // The window is rendered at phone size and compared with the stored "demo_arabic" golden
    // image.
    EXPECT_TRUE(GoldenImages::fromEnvironment().check(renderWidget(*window, DemoWindow::phoneSize), "demo_arabic"));
}

TEST_F(DemoWindowTest, AtTheLargestTextSizeNothingIsCut)
{
    // The settings request the maximum text scale, which TearDown resets afterwards.
    open({.locale = "en_GB", .timeZone = "Europe/London", .textScale = maximumTextScale});
    openProfile("mei");
    // Tall enough for the whole column, so every section is laid out and drawn.
    const auto rendering = renderWidget(window->showing()->screen.view(), {DemoWindow::phoneSize.width(), 2600});

    // cutLabels runs on the sizes that rendering laid out. Comparing with an empty vector makes a
    // failure print the cut texts.
    EXPECT_EQ(cutLabels(window->showing()->screen.view()), std::vector<std::string>{});
    EXPECT_TRUE(GoldenImages::fromEnvironment().check(rendering, "demo_largest_text"));
}

} // namespace
} // namespace zeruv
