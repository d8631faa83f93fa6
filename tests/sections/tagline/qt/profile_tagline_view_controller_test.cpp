/*
 * Tests the Qt view controller of the tagline card. The controller is fed view states through a
 * current-value subject, gets images from a controlled image service it asks, and is given a
 * manual main queue. The tests check the 84-point card's visibility, size hint, text lines,
 * pixels, accessibility reading and right-to-left mirroring. They also cover text fitting, late or
 * unusable images and a golden rendering. The last test goes through a whole card built with the
 * real Qt view factory, with a profile published from another thread.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include <QAccessible>
#include <QCoreApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include "adapters/qt/qt_main_queue.h"
#include "audio/anthem/qt/support/controlled_image_service.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/image/image_load_error.h"
#include "section_contract/config/profile_detail.h"
#include "sections/tagline/profile_tagline_builder_imp.h"
#include "sections/tagline/profile_tagline_plugin_component.h"
#include "sections/tagline/qt/profile_tagline_qt_view_factory.h"
#include "sections/tagline/qt/profile_tagline_view_controller.h"
#include "sections/tagline/support/tagline_card_dependency.h"
#include "sections/tagline/support/taglines.h"
#include "views/qt/support/accessible_reading.h"
#include "views/qt/support/encoded_png.h"
#include "views/qt/support/golden_images.h"

// Readable test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zeruv {
namespace {

using namespace zeruv::testing;

// A solid colour that is compared exactly against a single drawn pixel.
const QColor teal(0x1F, 0x9E, 0x89);

// A single-colour image, so any pixel of it, however it is scaled, reads `teal`.
QImage filled(const QColor& color)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A landscape loaf: warm crust over a pale crumb, so that covering the square card shows its middle.
QImage loaf()
{
    // On a square 84 points high the 100-pixel height scales by 0.84, making the width 134.4, so
    // about 25 points are cut from each side; what remains is mostly the two ellipses centred at x
    // 80.
    QImage image(160, 100, QImage::Format_ARGB32);
    image.fill(QColor(0xF3, 0xE3, 0xC3));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xB8, 0x6B, 0x2E));
    painter.drawEllipse(QRectF(20, 10, 120, 90));
    painter.setBrush(QColor(0xE8, 0xC9, 0x8E));
    painter.drawEllipse(QRectF(35, 30, 90, 60));
    return image;
}

// The view is shown when the fixture is made, so the visibility checks compare against a shown
// parent.
class ProfileTaglineViewControllerTest : public ::testing::Test {
protected:
    ProfileTaglineViewControllerTest() { controller->view().show(); }

    // Looks up the card widget by its object name among the descendants of the controller's view.
    TaglineView& card() const
    {
        auto* view = controller->view().findChild<TaglineView*>(QStringLiteral("taglineView"));
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Sends a new state into the subject the controller follows, with `std::nullopt` meaning no
    // card.
    void show(const std::optional<Tagline>& tagline) { states.send(ProfileTaglineViewState{tagline}); }
    // Answers the controlled image service's request for `url` with `image`, whether that is a
    // success or an error.
    void deliver(const Url& url, const Result<EncodedImage>& image) { images->deliver(url, image); }

    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<ControlledImageService> images = std::make_shared<ControlledImageService>();
    // Starts with the empty state, so the controller's first state is "no card".
    const CurrentValueSubject<ProfileTaglineViewState> states{ProfileTaglineViewState{}};
    const std::shared_ptr<ProfileTaglineViewController> controller =
        std::make_shared<ProfileTaglineViewController>(queue, images, states.asPublisher());
};

// Sampling at (width / 2, height / 5) gives pixel (42, 16) on the 84-point card, a point inside
// the image.
TEST_F(ProfileTaglineViewControllerTest, ShowsTheTaglinesTextOverItsImageOnACardOfEightyFourPoints)
{
    show(sourdough);
    deliver(*sourdough.imageUrl, encodedPng(filled(teal)));

    EXPECT_TRUE(card().isVisible());
    EXPECT_EQ(card().size(), QSize(84, 84));
    EXPECT_EQ(controller->view().sizeHint(), QSize(84, 84));
    // Joining the lines with single spaces must give back the whole text, so a short tagline is
    // not cut.
    EXPECT_EQ(card().textLines().join(' '), QString::fromStdString(sourdough.text));
    const auto drawn = card().grab().toImage();
    // Above the shade that darkens the bottom for the text.
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 5), teal);
}

// The cleared card hides and drops its text and image, and the view then asks for no room. A later
// tagline shows the same child widget again, found by the same name.
TEST_F(ProfileTaglineViewControllerTest, NoCardClearsTheCardAndTakesNoRoom)
{
    show(sourdough);
    deliver(*sourdough.imageUrl, encodedPng(filled(teal)));
    show(std::nullopt);

    EXPECT_FALSE(card().isVisible());
    EXPECT_TRUE(card().textLines().isEmpty());
    EXPECT_TRUE(card().image().isNull());
    EXPECT_EQ(controller->view().sizeHint(), QSize(0, 0));

    show(marathon);
    EXPECT_TRUE(card().isVisible());
    EXPECT_EQ(card().textLines().join(' '), QString::fromStdString(marathon.text));
}

// Hiding and re-showing the outer view must not drop an image that was already loaded.
TEST_F(ProfileTaglineViewControllerTest, KeepsTheCardsImageWhenShownAgain)
{
    show(sourdough);
    deliver(*sourdough.imageUrl, encodedPng(filled(teal)));

    controller->view().hide();
    controller->view().show();

    EXPECT_FALSE(card().image().isNull());
}

// The text is cut to `maximumTextLines`, but assistive tools still get the whole tagline as a
// static text, and clearing the card empties the name.
TEST_F(ProfileTaglineViewControllerTest, AssistiveToolsReadTheWholeTaglineAsAStaticText)
{
    // The trailing underscore keeps the name clear of the keyword `long`.
    const Tagline long_{.id = "t3", .text = "Bakes sourdough every Sunday and hands the loaves out to the neighbours"};
    show(long_);

    EXPECT_EQ(readingOf(&card()), (AccessibleReading{QAccessible::StaticText, QString::fromStdString(long_.text)}));
    EXPECT_EQ(card().textLines().size(), TaglineView::maximumTextLines);

    show(std::nullopt);
    EXPECT_EQ(readingOf(&card()).name, QString());
}

TEST_F(ProfileTaglineViewControllerTest, RightToLeftTheTextSitsOnTheRight)
{
    // On black, so that only the text is white.
    const auto whiteColumns = [this] {
        QImage drawn(card().size(), QImage::Format_ARGB32);
        drawn.fill(Qt::black);
        card().render(&drawn, {}, {}, QWidget::DrawChildren);
        int leftmost = drawn.width();
        int rightmost = -1;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixelColor(x, y).lightness() < 230) continue;
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
        return std::pair{leftmost, rightmost};
    };
    // The tagline has no image url, so apart from the text there is nothing light on the black
    // background.
    show(Tagline{.id = "t4", .text = "Hi"});
    const auto [leftToRightStart, leftToRightEnd] = whiteColumns();

    card().setLayoutDirection(Qt::RightToLeft);
    const auto [rightToLeftStart, rightToLeftEnd] = whiteColumns();

    // First it requires the left-to-right text to sit in the left half. Mirroring maps column x to
    // side - 1 - x: with a side of 84, text spanning columns 6 to 20 must span 63 to 77, give or
    // take one pixel.
    ASSERT_LT(leftToRightEnd, TaglineView::side / 2);
    EXPECT_NEAR(rightToLeftEnd, TaglineView::side - 1 - leftToRightStart, 1);
    EXPECT_NEAR(rightToLeftStart, TaglineView::side - 1 - leftToRightEnd, 1);
}

TEST_F(ProfileTaglineViewControllerTest, FitsTheTextOnAtMostThreeLines)
{
    // U+2026 is the single-character horizontal ellipsis that ends a cut third line.
    const QString ellipsis(QChar(0x2026));
    const struct {
        const char* name;
        std::string text;
        QStringList lines;
    } cases[] = {
        {"a short text", "Hi!", {"Hi!"}},
        {"breaks and runs of spaces", "Hi\n   there", {"Hi there"}},
        {"broken between words", "Ran Berlin in 3:58", {"Ran Berlin", "in 3:58"}},
        {"a word wider than the card", "Llanfairpwllgwyngyll", {"Llanfairpwll", "gwyngyll"}},
        {"longer than three lines",
         "Ask me about my sourdough starter, my cats and my terrible puns",
         {"Ask me", "about my", "sourdough" + ellipsis}},
    };
    // Every case goes through the same controller, each replacing the previous text.
    for (const auto& c : cases) {
        show(Tagline{.id = "t", .text = c.text});
        EXPECT_EQ(card().textLines(), c.lines) << c.name;
    }
}

// Each case leaves a request for sourdough's image open. An image that arrives after the card
// moved on to marathon is dropped without logging. A failed fetch, or bytes that do not decode,
// leave the card plain and are logged.
TEST_F(ProfileTaglineViewControllerTest, AnImageThatComesTooLateOrCannotBeShownLeavesTheCardPlain)
{
    struct Case {
        const char* name;
        std::optional<Tagline> next; // shown before the image arrives
        Result<EncodedImage> image;
        bool logged;
    };
    const Case cases[] = {
        {"the image of a card already replaced", marathon, encodedPng(filled(teal)), false},
        {"an image that could not be fetched", std::nullopt,
         std::unexpected(Error(ImageLoadError{ImageLoadError::Kind::notFound, "404"})), true},
        {"bytes that are no image", std::nullopt, EncodedImage{std::byte{1}, std::byte{2}}, true},
    };
    for (const auto& c : cases) {
        // Clearing first makes each round start from no card, so sourdough is shown anew before
        // its image is delivered.
        show(std::nullopt);
        show(sourdough);
        if (c.next) show(c.next);
        // The capture begins after the shows, so only what the delivery logs is counted.
        const LogCapture log;

        deliver(*sourdough.imageUrl, c.image);

        EXPECT_TRUE(card().image().isNull()) << c.name;
        EXPECT_EQ(!log.entries().empty(), c.logged) << c.name;
    }
}

TEST_F(ProfileTaglineViewControllerTest, LooksAsRecorded)
{
    show(sourdough);
    deliver(*sourdough.imageUrl, encodedPng(loaf()));

    // Rendered at the card's own square size and compared with the recorded image named below,
    // using the golden-image setup taken from the environment.
    const auto image = renderWidget(controller->view(), {TaglineView::side, TaglineView::side});

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(image, "profile_tagline_view"));
}

// Goes through the real Qt view factory and main queue, with no manual draining. The profile is
// published from another thread and appears once `sendPostedEvents` has run the posted events.
// After the card ends and is released, posted events are run again and the leak tracker must find
// nothing left.
TEST(ProfileTaglineCardViewTest, TheCardsQtViewShowsAProfileFromAnotherThreadAndIsFreedWithTheCard)
{
    const LeakTracker tracker;
    const auto dependency = std::make_shared<TaglineCardDependency>(
        std::make_shared<ProfileTaglineQtViewFactory>(std::make_shared<QtMainQueue>()));
    dependency->config->set(ProfileDetail::isTaglineEnabled(), true);
    ProfileTaglineBuilderImp builder(std::make_shared<ProfileTaglinePluginComponent>(dependency));
    {
        // An empty weak listener: the card is built without anyone listening.
        const auto card = builder.build(std::weak_ptr<ProfileTaglineListener>());
        // Confirms that the Qt factory made this controller type and gives access to its widgets.
        auto* controller = dynamic_cast<ProfileTaglineViewController*>(card->viewControllable().get());
        ASSERT_NE(controller, nullptr);
        card->start();
        controller->view().show();

        std::thread([&] { dependency->profiles->publish(profileWith({marathon})); }).join();
        QCoreApplication::sendPostedEvents();

        const auto* shown = controller->view().findChild<TaglineView*>(QStringLiteral("taglineView"));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->textLines().join(' '), QString::fromStdString(marathon.text));
        card->end();
    }
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
