/*
 * Checks how the gamepad row looks under different configurations. It covers the look given to
 * each button (glyph colour, face colour and filled or outlined style) from the config and an
 * optional app theme. It compares the pixels of outlined and filled discs, and checks the foot
 * drawn along the row's lower half from a VOV colour token or a docking bar. It also checks that
 * the foot follows its token's changes only once the main queue runs them, and that a builder
 * without a design system logs once but still shows its buttons. Each table-driven case pushes a
 * config through the fixture's subject, then reads the widgets or a fresh rendering.
 */
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "adapters/qt/gamepad/gamepad_row_fixture.h"
#include "foundations/streams/log.h"
#include "host/app_kit/vorrel.h"
#include "views/qt/qt_color.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

// Each button's own glyph colour, expected whenever the theme gives no brand highlight.
const std::vector<std::pair<std::string, Color>> ownColors{
    {"rewind", Color::fromRgb(0xF7B538)}, {"pass", Color::fromRgb(0xFF4F6D)},  {"zing", Color::fromRgb(0x2E9CF4)},
    {"like", Color::fromRgb(0x21D07F)},   {"boost", Color::fromRgb(0xA15AF0)},
};
constexpr Color highlight = Color::fromRgb(0xFFB000);
constexpr Color themedFace = Color::fromRgb(0x1B1D2A);

// Turns on the three optional buttons so every case sees all five.
Config offering(Config config)
{
    config.rewindAvailable = true;
    config.zingAvailable = true;
    config.passButtonAvailable = true;
    return config;
}

// Either part of the theme may be left unset, giving themes with only an accent, only a
// background, or neither.
AppTheme themeWith(std::optional<Color> brandHighlight, std::optional<Color> background)
{
    AppTheme theme;
    if (brandHighlight)
        theme.brand = AppTheme::BrandColors{.brandHighlight = AppTheme::Color(*brandHighlight, {Color::white()})};
    if (background) theme.profile = AppTheme::ProfileColors{.background = AppTheme::Color(*background)};
    return theme;
}

// Near enough to `expected` for an antialiased edge: within a tenth of the range on every channel.
::testing::AssertionResult roughly(const QColor& actual, const QColor& expected)
{
    constexpr int tolerance = 26;
    const bool close = std::abs(actual.red() - expected.red()) <= tolerance &&
                       std::abs(actual.green() - expected.green()) <= tolerance &&
                       std::abs(actual.blue() - expected.blue()) <= tolerance;
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name().toStdString() << " is not near "
                                         << expected.name().toStdString();
}

TEST_F(GamepadRowTest, DrawsEveryButtonInTheConfiguredStyleAndInTheThemesColoursWhereItHasThem)
{
    struct Case {
        const char* name;
        Config config;
        std::optional<Color> glyph; // none: the button's own
        Color face;
        GamepadStyle style;
    };
    // The glyph takes the theme's brand highlight when there is one, else the button's own colour.
    // The face takes the theme's profile background, else white. The style comes straight from the
    // config.
    const Case cases[] = {
        {"no theme", {}, std::nullopt, Color::white(), GamepadStyle::filled},
        {"outlined", {.gamepadStyle = GamepadStyle::outlined}, std::nullopt, Color::white(), GamepadStyle::outlined},
        {"a theme's accent and background",
         {.currentTheme = themeWith(highlight, themedFace)},
         highlight,
         themedFace,
         GamepadStyle::filled},
        {"a theme's accent only, outlined",
         {.gamepadStyle = GamepadStyle::outlined, .currentTheme = themeWith(highlight, std::nullopt)},
         highlight,
         Color::white(),
         GamepadStyle::outlined},
        {"a theme without either", {.currentTheme = AppTheme{}}, std::nullopt, Color::white(), GamepadStyle::filled},
    };
    // Shown once before the loop; each config send then restyles the same buttons.
    shownRow();
    for (const auto& c : cases) {
        config.send(offering(c.config));

        for (const auto& [kind, own] : ownColors) {
            // For example, under no theme the like button expects its own 0x21D07F glyph on a
            // white face, filled.
            const ActionButtonLook expected{.glyphColor = c.glyph.value_or(own), .faceColor = c.face, .style = c.style};
            EXPECT_EQ(button(kind).look(), expected) << c.name << " " << kind;
        }
    }
}

TEST_F(GamepadRowTest, AnOutlinedButtonIsARingThatShowsWhatLiesBehind)
{
    struct Case {
        const char* name;
        Config config;
        QColor inside;
        QColor edge;
    };
    // green is the like button's own glyph colour, which an outlined ring is expected to take when
    // no theme accent is set.
    const QColor white(Qt::white);
    const QColor green(0x21, 0xD0, 0x7F);
    // An outlined disc shows the grey container between its ring and glyph, and the ring takes the
    // glyph colour. A filled disc is one face colour at both sampled points.
    const Case cases[] = {
        {"filled", {}, white, white},
        {"filled in a theme's background",
         {.currentTheme = themeWith(std::nullopt, themedFace)},
         QColor(0x1B1D2A),
         QColor(0x1B1D2A)},
        {"outlined", {.gamepadStyle = GamepadStyle::outlined}, grey, green},
        {"outlined in a theme's accent",
         {.gamepadStyle = GamepadStyle::outlined, .currentTheme = themeWith(highlight, std::nullopt)},
         grey,
         QColor(0xFFB000)},
    };
    for (const auto& c : cases) {
        config.send(c.config);
        const QImage drawn = rendering();
        auto& like = button("like");
        // On the horizontal through the disc's centre: just inside its edge, and between the edge and
        // the glyph.
        const int left = static_cast<int>(like.disc().left());
        const int middle = static_cast<int>(like.disc().center().y());

        EXPECT_TRUE(roughly(drawn.pixelColor(like.mapTo(&container, QPoint(left + 1, middle))), c.edge)) << c.name;
        // The inner point uses the tighter near check because it lies away from any antialiased
        // edge.
        EXPECT_TRUE(near(drawn.pixelColor(like.mapTo(&container, QPoint(left + 8, middle))), c.inside)) << c.name;
    }
}

TEST_F(GamepadRowTest, LaysTheOverlayColourOrTheDockingBarAlongTheLowerHalfBehindTheButtons)
{
    // Aliases for two VOV tokens; their expected colours come only from DefaultVOV::defaultColor.
    constexpr auto red = VOVColorKey::profileShareButton;
    constexpr auto translucentWhite = VOVColorKey::profileGamepadBackground;
    struct Case {
        const char* name;
        Config config;
        Color foot;
        bool docked;
        QColor below; // the foot, under its top edge
    };
    // Without a token the foot is clear and the grey shows through, and docking then adds a white
    // bar. With a token, that token's default colour is used whether docked or floating.
    const Case cases[] = {
        {"floating, no overlay", {}, Color::clear(), false, grey},
        {"floating on the screen's overlay",
         {.vovBottomOverlayKey = translucentWhite},
         DefaultVOV::defaultColor(translucentWhite),
         false,
         QColor(242, 242, 242)},
        {"floating on another overlay",
         {.vovBottomOverlayKey = red},
         DefaultVOV::defaultColor(red),
         false,
         QColor(0xFD, 0x50, 0x68)},
        {"docked without an overlay: a white bar",
         {.hoverVariant = OnCardHoverVariant::docked},
         Color::white(),
         true,
         QColor(Qt::white)},
        {"docked on an overlay",
         {.vovBottomOverlayKey = red, .hoverVariant = OnCardHoverVariant::docked},
         DefaultVOV::defaultColor(red),
         true,
         QColor(0xFD, 0x50, 0x68)},
    };
    for (const auto& c : cases) {
        config.send(c.config);
        const QImage drawn = rendering();

        EXPECT_EQ(background().footColor(), c.foot) << c.name;
        EXPECT_EQ(background().isDocked(), c.docked) << c.name;
        // The foot is the lower half of the 375-wide row: it starts at y 44 and is 44 high, ending
        // at y 87.
        EXPECT_EQ(background().foot(), QRect(0, 44, 375, 44)) << c.name;
        // Left of the buttons: above the middle, the top edge of the foot, below it.
        EXPECT_TRUE(near(drawn.pixelColor(2, 40), grey)) << c.name;
        // On the foot's top row, a docked bar draws a light grey border line, while a floating
        // foot shows its plain colour there.
        EXPECT_TRUE(near(drawn.pixelColor(2, 44), c.docked ? toQColor(Vorrel::borderLightGray()) : c.below)) << c.name;
        EXPECT_TRUE(near(drawn.pixelColor(2, 70), c.below)) << c.name;
    }
}

TEST_F(GamepadRowTest, TheOverlayFollowsItsTokenFromAnyThreadAndStopsFollowingATokenNoLongerGiven)
{
    constexpr auto token = VOVColorKey::profileGamepadBackground;
    constexpr auto other = VOVColorKey::profileDivider;
    const Color red = Color::fromRgb(0xFF0000);
    const Color blue = Color::fromRgb(0x0000FF);
    config.send({.vovBottomOverlayKey = token});
    // Set before the view exists; calling background() loads the view, which must pick up this
    // colour at once.
    vov->setColor(token, red);
    EXPECT_FALSE(controller().isViewLoaded());

    EXPECT_EQ(background().footColor(), red);

    // A colour set on another thread is not applied until the manual queue is drained on this one.
    std::thread([&] { vov->setColor(token, blue); }).join();
    EXPECT_EQ(background().footColor(), red);
    queue->drain();
    EXPECT_EQ(background().footColor(), blue);

    // Once the config names another token, changes to the old one are ignored and the foot shows
    // the new token's default colour.
    config.send({.vovBottomOverlayKey = other});
    vov->setColor(token, red);
    EXPECT_EQ(background().footColor(), DefaultVOV::defaultColor(other));

    // With no token at all the foot stays clear whatever colours are set.
    config.send(Config{});
    vov->setColor(other, red);
    EXPECT_EQ(background().footColor(), Color::clear());
}

TEST(GamepadRowWithoutDesignSystemTest, LogsThatItCannotShowTheOverlayAndShowsTheRest)
{
    const LogCapture capture;
    const auto queue = std::make_shared<ManualMainQueue>();
    const auto listener = std::make_shared<RecordingListener>();
    const CurrentValueSubject<Config> config{{.vovBottomOverlayKey = VOVColorKey::profileGamepadBackground}};
    // A null design system, so the row cannot resolve the overlay token.
    const auto flow = QtGamepadBuilder(queue, nullptr).build(listener, config);

    auto& view = dynamic_cast<GamepadViewController&>(*flow->viewControllable()).view();

    auto* background =
        dynamic_cast<GamepadBackgroundView*>(view.findChild<QWidget*>(QStringLiteral("gamepadBackground")));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->footColor(), Color::clear());
    EXPECT_NE(view.findChild<ActionButton*>(QStringLiteral("likeButton")), nullptr);
    const auto entries = capture.entries();
    // Exactly one log entry at level 5, while the like button is still built.
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].level, 5);
}

} // namespace
} // namespace zeruv
