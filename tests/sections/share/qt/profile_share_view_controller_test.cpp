/*
 * Tests the Qt share sheet made by ProfileShareQtViewFactory: which targets it offers, how each
 * way of choosing or cancelling closes it and reports, how the preview photo and icons load, link
 * elision, layout and dimming, focus, accessibility, right-to-left mirroring and a golden image.
 * The fixture puts the sheet's view in a plain coloured 375 × 667 window, fed by fake activities,
 * a fixed intent, a controlled image service and a manual main queue. Reports reach the receiver
 * only when that queue is drained, which reported() does first. The last test runs the same sheet
 * inside a full flow built by ProfileShareBuilderImp.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "audio/anthem/qt/support/controlled_image_service.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/image/image_load_error.h"
#include "host/share/share_activity_type.h"
#include "sections/share/profile_share_builder_imp.h"
#include "sections/share/profile_share_sheet.h"
#include "sections/share/qt/bottom_sheet.h"
#include "sections/share/qt/elided_label.h"
#include "sections/share/qt/profile_share_qt_view_factory.h"
#include "sections/share/qt/rounded_image_view.h"
#include "sections/share/qt/share_target_button.h"
#include "sections/share/support/share_sheet_dependency.h"
#include "views/qt/support/accessible_reading.h"
#include "views/qt/support/encoded_png.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

const QColor white(0xFF, 0xFF, 0xFF);
const QColor lake(0x17, 0x86, 0xFF);
// What the preview shows while it has no photo.
const QColor placeholderGrey(0xE4, 0xE6, 0xEA);
// The window's colour; the backdrop check darkens it to get the dimmed colour.
const QColor background(0xDC, 0xE8, 0xF2);
const std::string notesType = "com.example.notes";

// A solid image, used as a photo or an icon once encoded with encodedPng.
QImage filled(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Records every item it is handed and answers takes, so tests can see what was shared and steer
// whether the target took it.
class FakeActivity final : public ShareActivity {
public:
    FakeActivity(std::string_view type, std::string title, EncodedImage icon = {})
        : type_(type), title_(std::move(title)), icon_(std::move(icon))
    {}

    std::string activityType() const override { return type_; }
    std::string title() const override { return title_; }
    EncodedImage icon() const override { return icon_; }
    bool perform(const ShareItem& item) override
    {
        performed.push_back(item);
        if (whilePerforming) whilePerforming();
        return takes;
    }

    bool takes = true;
    // What happens while the target has the item, as a window of its own would let happen.
    std::function<void()> whilePerforming;
    std::vector<ShareItem> performed;

private:
    std::string type_;
    std::string title_;
    EncodedImage icon_;
};

class FixedActivities final : public ShareActivityProvider {
public:
    // Copies the list as base pointers, so the sheet gets the same activity objects the test
    // inspects.
    std::vector<std::shared_ptr<ShareActivity>> activities() const override { return {list.begin(), list.end()}; }

    std::vector<std::shared_ptr<FakeActivity>> list;
};

// What is shared: the backend's link and the preview photo's address.
class FixedIntent final : public ShareIntentService {
public:
    // The link goes into a share link response; an absent link still makes a response, just with
    // no link in it.
    FixedIntent(std::optional<std::string> link, std::optional<Url> photo)
        : response_(CreateShareLinkResponse{std::move(link)}), photo_(std::move(photo))
    {}

    const std::optional<CreateShareLinkResponse>& response() const override { return response_; }
    void setResponse(std::optional<CreateShareLinkResponse> response) override { response_ = std::move(response); }
    // The photo address is the same whatever width is asked for.
    std::optional<Url> imageURL(int /*width*/) const override { return photo_; }

private:
    std::optional<CreateShareLinkResponse> response_;
    std::optional<Url> photo_;
};

class RecordingReceiver final : public ProfileShareReceiver {
public:
    void didFinishSharing(const ProfileShareOutcome& outcome) override { outcomes.push_back(outcome); }

    std::vector<ProfileShareOutcome> outcomes;
};

// The sheet as the navigator presents it: filling a window whose content is a plain colour.
class ProfileShareViewControllerTest : public ::testing::Test {
protected:
    // A palette colour with auto-fill paints the window, and a zero-margin box layout lets the
    // sheet's view fill it.
    ProfileShareViewControllerTest()
    {
        auto palette = window.palette();
        palette.setColor(QPalette::Window, background);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        // Mail and print are among the excluded types, so the sheet offers copy, message and notes
        // from these five.
        activities->list = {copy, mail, message, notes, print};
    }

    void make(std::optional<std::string> link = "https://zeruv.example/p/ada", std::optional<Url> photo = std::nullopt)
    {
        // The factory lives only for this call; the controller pointer keeps the view alive after
        // it.
        ProfileShareQtViewFactory factory(queue, activities, images);
        const auto view = factory.makeView(
            std::make_shared<ShareProfileItemSource>(std::make_shared<FixedIntent>(std::move(link), std::move(photo))),
            ProfileShareViewState{});
        view.presentable->setReceiver(receiver);
        // The view controllable must be the Qt controller and the same object as the presentable
        // the receiver was set on.
        controller = std::dynamic_pointer_cast<ProfileShareViewController>(view.viewControllable);
        ASSERT_NE(controller, nullptr);
        ASSERT_EQ(static_cast<ProfileSharePresentable*>(controller.get()), view.presentable.get());
        // Each make replaces controller and adds the new view to the same window layout.
        window.layout()->addWidget(&controller->view());
    }

    void show()
    {
        // 375 × 667 is the window size every position in these tests is measured against.
        window.resize(375, 667);
        window.show();
        controller->view().show();
        // Processing events lets layout and show events run so sizes and visibility are settled.
        QCoreApplication::processEvents();
    }

    template <class T = QWidget>
    T& find(const QString& name)
    {
        // Checked by dynamic_cast: the widgets of the sheet have no meta-object of their own.
        auto* widget = dynamic_cast<T*>(controller->view().findChild<QWidget*>(name));
        if (widget == nullptr) throw std::runtime_error("no widget named " + name.toStdString());
        return *widget;
    }

    ShareTargetButton& target(const std::string& type)
    {
        // Targets are found by object name, "shareTarget:" followed by the activity type.
        return find<ShareTargetButton>(QStringLiteral("shareTarget:") + QString::fromStdString(type));
    }

    // The offered targets from left to right.
    std::vector<ShareTargetButton*> targets()
    {
        std::vector<ShareTargetButton*> buttons;
        for (auto* widget : controller->view().findChildren<QWidget*>()) {
            if (auto* button = dynamic_cast<ShareTargetButton*>(widget)) buttons.push_back(button);
        }
        // Sorted by x so the order is the one on screen, which right to left is the reverse of the
        // offer order.
        std::ranges::sort(buttons, {}, [](const QWidget* button) { return button->x(); });
        return buttons;
    }

    // Keys go to the window, as they would once the user has clicked into it.
    void activate() { QApplication::setActiveWindow(&window); }

    // A click where the window's user would click, on whatever widget is there.
    void clickAt(QPoint point)
    {
        // childAt gives the deepest widget at the point, so the click lands where a user's would;
        // with nothing there it goes to the window.
        QWidget* under = window.childAt(point);
        if (under == nullptr) under = &window;
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&window, point));
    }

    // mapTo walks up to the window, so the rectangle is in window coordinates however deep the
    // widget is.
    QRect inWindow(const QWidget& widget) const { return {widget.mapTo(&window, QPoint(0, 0)), widget.size()}; }

    std::vector<ProfileShareOutcome> reported()
    {
        // Draining first delivers the reports the sheet queued.
        queue->drain();
        return receiver->outcomes;
    }

    // What the window draws, one pixel per point.
    QImage rendering() { return renderWidget(window, window.size(), 1); }

    const Url photoURL = *Url::parse("https://i.example.com/ada.jpg");
    // What a close without a target reports: a cancel, not completed.
    const ProfileShareOutcome cancelled = ProfileShareSheet::outcome(std::nullopt, false);
    const std::shared_ptr<FakeActivity> copy =
        std::make_shared<FakeActivity>(ShareActivityType::copyToPasteboard, "Copy");
    const std::shared_ptr<FakeActivity> mail = std::make_shared<FakeActivity>(ShareActivityType::mail, "Mail");
    const std::shared_ptr<FakeActivity> message =
        std::make_shared<FakeActivity>(ShareActivityType::message, "Messages");
    const std::shared_ptr<FakeActivity> notes = std::make_shared<FakeActivity>(notesType, "Notes");
    const std::shared_ptr<FakeActivity> print = std::make_shared<FakeActivity>(ShareActivityType::print, "Print");
    const std::shared_ptr<FixedActivities> activities = std::make_shared<FixedActivities>();
    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<ControlledImageService> images = std::make_shared<ControlledImageService>();
    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
    // Before the controller, which hands its view back when it goes.
    QWidget window;
    std::shared_ptr<ProfileShareViewController> controller;
};

TEST_F(ProfileShareViewControllerTest, OffersThePlatformsTargetsLessTheExcludedOnesInTheirOrder)
{
    make();
    show();

    std::vector<std::string> names;
    std::vector<std::string> titles;
    for (const auto* button : targets()) {
        names.push_back(button->objectName().toStdString());
        titles.push_back(button->titleLabel().text().toStdString());
        // Each target's accessible name is its title.
        EXPECT_EQ(button->accessibleName(), button->titleLabel().text());
    }
    // Mail and print are left out; the rest keep the provider's order.
    EXPECT_EQ(names, (std::vector<std::string>{"shareTarget:zeruv.activity.copyToPasteboard",
                                               "shareTarget:zeruv.activity.message", "shareTarget:com.example.notes"}));
    EXPECT_EQ(titles, (std::vector<std::string>{"Copy", "Messages", "Notes"}));
}

TEST_F(ProfileShareViewControllerTest, ChoosingATargetHandsItTheItemThenClosesAndReportsWhetherItTookIt)
{
    struct Case {
        const char* name;
        std::function<void(ShareTargetButton&)> choose;
        bool takes;
    };
    // Each case chooses notes in one way: a mouse click, or a key on the focused button.
    const auto click = [](ShareTargetButton& button) { QTest::mouseClick(&button, Qt::LeftButton); };
    const auto key = [](Qt::Key key) {
        return [key](ShareTargetButton& button) {
            button.setFocus();
            QTest::keyClick(&button, key);
        };
    };
    const Case cases[] = {
        {"a click, taken", click, true},
        {"a click, backed out of", click, false},
        {"Space", key(Qt::Key_Space), true},
        {"Enter", key(Qt::Key_Return), true},
    };
    // Each case starts a fresh sheet after clearing what the last one recorded.
    for (const auto& c : cases) {
        receiver->outcomes.clear();
        notes->performed.clear();
        notes->takes = c.takes;
        make("https://zeruv.example/p/ada", photoURL);
        show();

        c.choose(target(notesType));

        // The target gets the link and the photo address as one item.
        EXPECT_EQ(notes->performed, (std::vector<ShareItem>{ShareItem{"https://zeruv.example/p/ada", photoURL}}))
            << c.name;
        EXPECT_FALSE(controller->view().isVisible()) << c.name;
        // One report, outcome(notes, takes): a target that backs out reports a cancel that still
        // names it.
        EXPECT_EQ(reported(), (std::vector<ProfileShareOutcome>{ProfileShareSheet::outcome(notesType, c.takes)}))
            << c.name;
        EXPECT_TRUE(copy->performed.empty()) << c.name;
    }
}

TEST_F(ProfileShareViewControllerTest, CancelAClickOnTheDimmedPartOrEscCloseWithoutSharing)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        bool closes;
    };
    // The first four cases close the sheet; the click 4 in from the panel's top right, inside the
    // panel but clear of its controls, the click on the link and any other key leave it up.
    const Case cases[] = {
        {"Cancel", [this] { QTest::mouseClick(&find<QPushButton>("cancelButton"), Qt::LeftButton); }, true},
        {"Enter on Cancel",
         [this] {
             auto& button = find<QPushButton>("cancelButton");
             button.setFocus();
             QTest::keyClick(&button, Qt::Key_Return);
         },
         true},
        {"a click on the dimmed part",
         [this] {
             // Mid-width near the top of the window, above the panel, which takes less than half
             // the height.
             clickAt({187, 100});
         },
         true},
        {"Esc",
         [this] {
             // Esc reaches the window only once it is the active window.
             activate();
             QTest::keyClick(&window, Qt::Key_Escape);
         },
         true},
        {"a click on the panel between its controls",
         [this] { clickAt(inWindow(find("sheetPanel")).topRight() + QPoint(-4, 4)); }, false},
        {"a click on the link", [this] { clickAt(inWindow(find("linkLabel")).center()); }, false},
        {"another key",
         [this] {
             activate();
             QTest::keyClick(&window, Qt::Key_A);
         },
         false},
    };
    for (const auto& c : cases) {
        receiver->outcomes.clear();
        make();
        show();

        c.act();

        EXPECT_EQ(controller->view().isVisible(), !c.closes) << c.name;
        // A closing case reports exactly one cancel; the others report nothing.
        EXPECT_EQ(reported(), c.closes ? std::vector{cancelled} : std::vector<ProfileShareOutcome>{}) << c.name;
        // No case hands the item to any target.
        for (const auto& activity : activities->list) EXPECT_TRUE(activity->performed.empty()) << c.name;
    }
}

TEST_F(ProfileShareViewControllerTest, AClosedSheetReportsNothingMoreWhateverIsClickedAfterwards)
{
    struct Case {
        const char* name;
        std::function<void()> close;
        ProfileShareOutcome outcome;
    };
    const Case cases[] = {
        {"closed by a target", [this] { target(notesType).click(); }, ProfileShareSheet::outcome(notesType, true)},
        {"cancelled", [this] { find<QPushButton>("cancelButton").click(); }, cancelled},
    };
    for (const auto& c : cases) {
        receiver->outcomes.clear();
        copy->performed.clear();
        make();
        show();
        c.close();

        // After the close, Cancel, another target and the backdrop are all tried; none may report
        // again or share.
        find<QPushButton>("cancelButton").click();
        target(ShareActivityType::copyToPasteboard.data()).click();
        // (187, 100) is here in the backdrop's own coordinates.
        QTest::mouseClick(&find("backdrop"), Qt::LeftButton, {}, QPoint(187, 100));

        EXPECT_EQ(reported(), std::vector{c.outcome}) << c.name;
        EXPECT_TRUE(copy->performed.empty()) << c.name;
    }
}

TEST_F(ProfileShareViewControllerTest, ACancelWhileATargetHasTheItemIsNotASecondClose)
{
    make();
    show();
    // Cancel is clicked from inside perform, before the target's answer returns.
    notes->whilePerforming = [this] { find<QPushButton>("cancelButton").click(); };

    target(notesType).click();

    // The Cancel adds no second report to the target's.
    EXPECT_EQ(reported(), std::vector{ProfileShareSheet::outcome(notesType, true)});
}

TEST_F(ProfileShareViewControllerTest, ThePreviewPhotoShowsWhenItArrivesFromAnotherThread)
{
    make("https://zeruv.example/p/ada", photoURL);
    show();
    const auto& preview = find<RoundedImageView>("previewImage");
    const QPoint middle = inWindow(preview).center();
    // Before any photo the middle of the preview shows the placeholder grey.
    EXPECT_EQ(rendering().pixelColor(middle), placeholderGrey);

    // Delivered from another thread, the photo waits on the main queue: the view has no image
    // until the drain.
    std::thread([&] { images->deliver(photoURL, encodedPng(filled({200, 100}, lake))); }).join();
    EXPECT_TRUE(preview.image().isNull());
    queue->drain();

    // The image kept is the delivered 200 × 100 one; the 48 × 48 preview draws it, so its middle
    // turns lake.
    EXPECT_EQ(preview.image().size(), QSize(200, 100));
    EXPECT_EQ(rendering().pixelColor(middle), lake);
}

TEST_F(ProfileShareViewControllerTest, APreviewPhotoThatCannotBeHadLeavesThePlaceholderAndIsLogged)
{
    struct Case {
        const char* name;
        Result<EncodedImage> result;
        const char* logged;
    };
    // A failed load and bytes that are no image each leave the placeholder and log one entry with
    // its own message.
    const Case cases[] = {
        {"not found", std::unexpected(Error(ImageLoadError{ImageLoadError::Kind::notFound, "404"})),
         "Share preview photo could not be loaded"},
        {"no image", EncodedImage{std::byte{1}, std::byte{2}}, "Share preview photo could not be decoded"},
    };
    for (const auto& c : cases) {
        // A new capture per case so entries from one case do not count in the next.
        const LogCapture capture;
        make("https://zeruv.example/p/ada", photoURL);
        show();

        images->deliver(photoURL, c.result);

        const auto& preview = find<RoundedImageView>("previewImage");
        EXPECT_TRUE(preview.image().isNull()) << c.name;
        EXPECT_EQ(rendering().pixelColor(inWindow(preview).center()), placeholderGrey) << c.name;
        const auto entries = capture.entries();
        ASSERT_EQ(entries.size(), 1U) << c.name;
        EXPECT_EQ(entries[0].message, c.logged) << c.name;
    }
}

TEST_F(ProfileShareViewControllerTest, APreviewPhotoThatArrivesAfterTheSheetIsGoneIsDropped)
{
    make("https://zeruv.example/p/ada", photoURL);
    show();
    // The delivery is queued before the sheet goes, so the drain below runs it after the
    // controller is released.
    std::thread([&] { images->deliver(photoURL, encodedPng(filled({40, 40}, lake))); }).join();

    controller.reset();

    // The queued photo must find no view to touch; the sanitizer build would see it if it did.
    queue->drain();
}

TEST_F(ProfileShareViewControllerTest, ATargetWithoutAUsableIconShowsItsTitlesFirstLetter)
{
    struct Case {
        const char* name;
        std::string title;
        EncodedImage icon;
        bool showsIcon;
        QString letter;
        std::size_t logged;
    };
    // The letter is upper-cased, leading spaces are skipped and an emoji is taken whole; an icon
    // that cannot be decoded falls back to the letter and logs once, and no title gives no letter.
    const Case cases[] = {
        {"an icon", "Notes", encodedPng(filled({112, 112}, lake)), true, QString(), 0},
        {"no icon", "notes", {}, false, QStringLiteral("N"), 0},
        {"an icon that is no image", "élan", EncodedImage{std::byte{1}, std::byte{2}}, false, QStringLiteral("É"), 1},
        {"a title that starts with an emoji", " \U0001F44B Wave", {}, false, QStringLiteral("\U0001F44B"), 0},
        {"no title", "", {}, false, QString(), 0},
    };
    for (const auto& c : cases) {
        const LogCapture capture;
        // A single target per case, so the icon read is that case's.
        activities->list = {std::make_shared<FakeActivity>(notesType, c.title, c.icon)};
        make();
        show();

        const auto& icon = target(notesType).iconView();
        EXPECT_EQ(!icon.image().isNull(), c.showsIcon) << c.name;
        EXPECT_EQ(icon.placeholderText(), c.letter) << c.name;
        EXPECT_EQ(capture.entries().size(), c.logged) << c.name;
    }
}

TEST_F(ProfileShareViewControllerTest, TheLinkIsCutInTheMiddleWhenLongAndLeftOutWhenThereIsNone)
{
    // 200 letters make the link far wider than the 375-wide sheet.
    const std::string longLink = "https://zeruv.example/p/" + std::string(200, 'a') + "/end";
    struct Case {
        const char* name;
        std::optional<std::string> link;
        bool shown;
        bool cut;
    };
    // An empty link is hidden just like no link.
    const Case cases[] = {
        {"a short link", "https://zeruv.example/p/ada", true, false},
        {"a long link", longLink, true, true},
        {"an empty link", "", false, false},
        {"no link", std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        make(c.link);
        show();

        const auto& label = find<ElidedLabel>("linkLabel");
        EXPECT_EQ(label.isVisible(), c.shown) << c.name;
        // A hidden label has no text to check.
        if (!c.shown) continue;
        const QString link = QString::fromStdString(*c.link);
        // The label keeps the full link as its text and accessible name; only shownText is
        // shortened.
        EXPECT_EQ(label.text(), link) << c.name;
        EXPECT_EQ(label.accessibleName(), link) << c.name;
        const QString shown = label.shownText();
        EXPECT_EQ(shown != link, c.cut) << c.name;
        // Both ends of a cut link stay, so the reader sees where it goes and which one it is.
        EXPECT_TRUE(shown.startsWith(QStringLiteral("https://zeruv"))) << c.name;
        EXPECT_TRUE(shown.endsWith(QStringLiteral("/end")) || !c.cut) << c.name;
        EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.width()) << c.name;
    }
}

TEST_F(ProfileShareViewControllerTest, DimsTheWholeWindowUnderAPanelAlongItsBottomWithRoundedTopCorners)
{
    make();
    show();

    const QRect panel = inWindow(find("sheetPanel"));
    EXPECT_EQ(panel.left(), 0);
    EXPECT_EQ(panel.width(), 375);
    // QRect::bottom is top + height - 1, so 666 means the panel reaches the window's last row.
    EXPECT_EQ(panel.bottom(), 666);
    // The panel takes less than half of the 667 height, leaving the top dimmed.
    EXPECT_LT(panel.height(), 667 / 2);
    EXPECT_EQ(find("previewImage").size(), QSize(48, 48));
    for (const auto* button : targets()) EXPECT_EQ(button->iconView().size(), QSize(56, 56));
    // Cancel spans the width less 16 on each side.
    EXPECT_EQ(find("cancelButton").width(), 375 - 2 * 16);

    const QImage drawn = rendering();
    // The backdrop is black at backdropAlpha over the window colour, so each channel is scaled by
    // (255 - alpha) / 255.
    const auto dimmed = [](int channel) { return channel * (255 - BottomSheet::backdropAlpha) / 255; };
    const QColor backdrop(dimmed(background.red()), dimmed(background.green()), dimmed(background.blue()));
    // Top left, just above the panel near its right edge, and the panel's own top-left pixel,
    // which the rounded corner leaves to the backdrop.
    for (const auto point : {QPoint(2, 2), QPoint(372, panel.top() - 2), QPoint(0, panel.top())}) {
        const QColor drawnColor = drawn.pixelColor(point);
        // A tolerance of 1 allows for rounding in blending; red and blue are enough to tell the
        // dimmed colour from white.
        EXPECT_NEAR(drawnColor.red(), backdrop.red(), 1) << point.x() << "," << point.y();
        EXPECT_NEAR(drawnColor.blue(), backdrop.blue(), 1) << point.x() << "," << point.y();
    }
    // The panel is white along its top once past the corners, and at its bottom-left corner, which
    // is not rounded.
    EXPECT_EQ(drawn.pixelColor(187, panel.top() + 1), white);
    EXPECT_EQ(drawn.pixelColor(1, 660), white);
}

TEST_F(ProfileShareViewControllerTest, TargetsThatDoNotFitScrollSidewaysAndStayWhole)
{
    activities->list.clear();
    // Twelve activities, far more than fit across 375.
    for (int i = 0; i < 12; ++i)
        activities->list.push_back(std::make_shared<FakeActivity>("com.example.t" + std::to_string(i), "Target"));
    make();
    show();

    auto& scroll = find<QScrollArea>("shareTargets");
    EXPECT_TRUE(scroll.horizontalScrollBar()->isVisible());
    // The scroll area is tall enough for its content, so it scrolls only sideways.
    EXPECT_GE(scroll.viewport()->height(), scroll.widget()->sizeHint().height());
    EXPECT_LE(inWindow(scroll).bottom(), inWindow(find("cancelButton")).top());
    activate();
    targets().front()->setFocus();
    // Eleven Tabs from the first target reach the twelfth, which must then be whole in the
    // viewport, so the row scrolls to follow focus.
    for (int i = 1; i < 12; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* last = targets().back();
    EXPECT_EQ(QApplication::focusWidget(), last);
    EXPECT_TRUE(scroll.viewport()->rect().contains(QRect(last->mapTo(scroll.viewport(), QPoint(0, 0)), last->size())));
}

TEST_F(ProfileShareViewControllerTest, EveryControlIsNamedForAccessibilityAndTabWalksTheTargetsThenCancel)
{
    // What the sheet covers had the focus.
    QPushButton beneath(QStringLiteral("Beneath"), &window);
    // The window is shown and active with Beneath focused before the sheet exists.
    window.show();
    activate();
    beneath.setFocus();
    make();
    show();

    for (auto* widget : controller->view().findChildren<QWidget*>()) {
        // Every widget that Tab can reach has an accessible name; the backdrop and preview are
        // checked by name as well.
        if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        }
    }
    EXPECT_FALSE(find("backdrop").accessibleName().isEmpty());
    EXPECT_FALSE(find("previewImage").accessibleName().isEmpty());

    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Showing the sheet moves focus from Beneath into the sheet.
    EXPECT_TRUE(controller->view().isAncestorOf(QApplication::focusWidget()));
    std::vector<QString> walked;
    // Four Tabs go through the three targets in order and then to Cancel.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(QApplication::focusWidget()->objectName());
    }
    const auto buttons = targets();
    EXPECT_EQ(walked, (std::vector<QString>{buttons[0]->objectName(), buttons[1]->objectName(),
                                            buttons[2]->objectName(), QStringLiteral("cancelButton")}));
}

TEST_F(ProfileShareViewControllerTest, AssistiveToolsKnowTheTargetsAndCancelAsButtons)
{
    make();
    show();

    // Targets and Cancel read as push buttons named by their visible text.
    EXPECT_EQ(readingOf(targets().front()), (AccessibleReading{QAccessible::PushButton, QStringLiteral("Copy")}));
    EXPECT_EQ(readingOf(&find("cancelButton")), (AccessibleReading{QAccessible::PushButton, QStringLiteral("Cancel")}));
}

TEST_F(ProfileShareViewControllerTest, RightToLeftTheSheetRunsFromTheRight)
{
    // Set on the window before make, so the sheet inherits the direction.
    window.setLayoutDirection(Qt::RightToLeft);
    make();
    show();

    const auto buttons = targets();
    ASSERT_EQ(buttons.size(), 3U);
    // Leftmost is now Notes and rightmost Copy: the offer order runs from the right.
    EXPECT_EQ(buttons.front()->accessibleName(), QStringLiteral("Notes"));
    EXPECT_EQ(buttons.back()->accessibleName(), QStringLiteral("Copy"));
    EXPECT_GT(inWindow(find("previewImage")).left(), inWindow(find("linkLabel")).right());
    // The preview sits 16 in from the right edge; window width less one is the last column.
    EXPECT_EQ(window.width() - 1 - inWindow(find("previewImage")).right(), 16);
    activate();
    // Tab from Copy, first in order, goes to Messages, the next in order, though it is left of
    // Copy on screen.
    buttons.back()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(buttons.back(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), buttons[1]);
}

TEST_F(ProfileShareViewControllerTest, ASheetOrReceiverGoneBeforeTheReportIsTellsNobody)
{
    struct Case {
        const char* name;
        std::function<void()> letGo;
    };
    // Releasing either the receiver or the sheet after the Cancel click but before the drain must
    // drop the queued report.
    const Case cases[] = {
        {"the receiver", [this] { receiver.reset(); }},
        {"the sheet", [this] { controller.reset(); }},
    };
    for (const auto& c : cases) {
        // A new receiver per case, watched weakly so the check works whether or not anything still
        // holds it.
        receiver = std::make_shared<RecordingReceiver>();
        const std::weak_ptr<RecordingReceiver> watched = receiver;
        make();
        show();
        find<QPushButton>("cancelButton").click();

        c.letGo();
        queue->drain();

        // A receiver that is gone could not have been told; one still alive must have no outcome.
        if (const auto stillThere = watched.lock()) {
            EXPECT_TRUE(stillThere->outcomes.empty()) << c.name;
        }
    }
}

// A photo of a person under a sun, in flat colours.
QImage portrait()
{
    QImage image(160, 160, QImage::Format_ARGB32);
    image.fill(QColor(0xF6, 0xC9, 0x9F));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xE3, 0x8A));
    painter.drawEllipse(QPointF(118, 40), 22, 22);
    painter.setBrush(QColor(0x3D, 0x40, 0x5B));
    painter.drawEllipse(QPointF(72, 70), 24, 28);
    painter.drawRoundedRect(QRectF(30, 104, 84, 80), 36, 36);
    return image;
}

// A target's icon: a colour with a white glyph.
QImage icon(const QColor& colour, const std::function<void(QPainter&)>& glyph)
{
    // 112 pixels square, twice the 56 the sheet shows an icon at.
    QImage image(112, 112, QImage::Format_ARGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 7));
    painter.setBrush(Qt::NoBrush);
    glyph(painter);
    return image;
}

TEST_F(ProfileShareViewControllerTest, LooksAsRecorded)
{
    const auto copyIcon = icon(QColor(0x4A, 0x6F, 0xE3), [](QPainter& painter) {
        painter.drawRoundedRect(QRectF(30, 24, 40, 50), 8, 8);
        painter.drawRoundedRect(QRectF(44, 40, 40, 50), 8, 8);
    });
    const auto messageIcon = icon(QColor(0x34, 0xC7, 0x59), [](QPainter& painter) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(22, 28, 68, 50));
        painter.drawPolygon(QPolygonF({QPointF(34, 66), QPointF(28, 88), QPointF(52, 74)}));
    });
    const auto notesIcon = icon(QColor(0xFF, 0xCC, 0x00), [](QPainter& painter) {
        for (const int y : {40, 58, 76}) painter.drawLine(28, y, 84, y);
    });
    // Read Later has no icon, so the picture also covers the letter fallback.
    activities->list = {
        std::make_shared<FakeActivity>(ShareActivityType::copyToPasteboard, "Copy", encodedPng(copyIcon)),
        std::make_shared<FakeActivity>(ShareActivityType::message, "Messages", encodedPng(messageIcon)),
        std::make_shared<FakeActivity>(notesType, "Notes", encodedPng(notesIcon)),
        std::make_shared<FakeActivity>("com.example.later", "Read Later"),
    };
    make("https://zeruv.example/p/ada-lovelace-1815", photoURL);
    show();
    images->deliver(photoURL, encodedPng(portrait()));

    const auto image = renderWidget(window, {375, 667});

    // Compared with the recorded profile_share_sheet image from the golden image store the
    // environment selects.
    EXPECT_TRUE(GoldenImages::fromEnvironment().check(image, "profile_share_sheet"));
}

// The share tests' host, with the Qt sheet as the view.
class QtSheetDependency final : public ProfileShareDependency {
public:
    // Passes every host service through from the scripted host and swaps only the view factory for
    // the Qt one.
    QtSheetDependency(std::shared_ptr<ShareSheetDependency> host, std::shared_ptr<ProfileShareViewFactory> sheets)
        : host_(std::move(host)), sheets_(std::move(sheets))
    {}

    std::shared_ptr<AnalyticsService> analyticsService() const override { return host_->analyticsService(); }
    AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const override
    {
        return host_->profileDetailUserPublisher();
    }
    std::shared_ptr<ProfileShareUserDataManager> profileShareUserDataManager() const override
    {
        return host_->profileShareUserDataManager();
    }
    std::shared_ptr<ProfileShareCurrentUserDataManager> profileShareCurrentUserDataManager() const override
    {
        return host_->profileShareCurrentUserDataManager();
    }
    std::shared_ptr<ViewControllableNavigator> viewControllableNavigator() const override
    {
        return host_->viewControllableNavigator();
    }
    std::shared_ptr<MainQueue> mainQueue() const override { return host_->mainQueue(); }
    std::shared_ptr<ProfileShareViewFactory> profileShareViewFactory() const override { return sheets_; }

private:
    const std::shared_ptr<ShareSheetDependency> host_;
    const std::shared_ptr<ProfileShareViewFactory> sheets_;
};

TEST(ProfileShareQtSheetTest, TheBuiltSheetSendsTheChosenTargetsEventTellsTheListenerAndGoesWithItsFlow)
{
    const LeakTracker tracker;
    const auto host = std::make_shared<ShareSheetDependency>();
    const auto notes = std::make_shared<FakeActivity>(notesType, "Notes");
    const auto activities = std::make_shared<FixedActivities>();
    activities->list = {notes};
    const auto listener = std::make_shared<ShareListener>(host->analytics);
    // The Qt factory uses the host's queue, so the drains below run both the host's and the view's
    // queued work.
    ProfileShareBuilderImp builder(std::make_shared<QtSheetDependency>(
        host, std::make_shared<ProfileShareQtViewFactory>(host->queue, activities,
                                                          std::make_shared<ControlledImageService>())));
    const std::string link = "https://zeruv.example/p/u1";
    {
        const auto flow =
            builder.build(listener, ProfileShareIntent(ShareOrigin::profileDetail, std::nullopt,
                                                       CreateShareLinkResponse{link}, ShareSource::profile));
        // The flow's view must be the Qt controller for the clicks below to reach its widgets.
        auto* controller = dynamic_cast<ProfileShareViewController*>(flow->viewControllable().get());
        ASSERT_NE(controller, nullptr);
        flow->start();
        controller->view().resize(375, 667);
        controller->view().show();
        // Drained after start so the first deliveries land before the click.
        host->queue->drain();

        QTest::mouseClick(controller->view().findChild<QWidget*>(QStringLiteral("shareTarget:com.example.notes")),
                          Qt::LeftButton);
        // The second drain delivers the view's report, which sends the event and tells the
        // listener.
        host->queue->drain();

        // The intent has no photo, so the item holds only the link.
        EXPECT_EQ(notes->performed, (std::vector<ShareItem>{ShareItem{link}}));
        EXPECT_EQ(listener->eventsSentWhenTold, std::vector<std::size_t>{1});
        const auto events = host->analytics->events();
        ASSERT_EQ(events.size(), 1U);
        const auto payload = events[0].properties.value_or(AnalyticsProperties());
        EXPECT_EQ(payload.value("shareTargetApp", ""), notesType);
        EXPECT_EQ(payload.value("completed", false), true);
        // Ended inside the scope so nothing is alive when the tracker checks after it.
        flow->end();
    }

    EXPECT_TRUE(noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
