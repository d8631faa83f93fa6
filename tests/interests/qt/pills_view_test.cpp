/*
 * Checks PillsView, the widget that draws a view model's interests as rounded pills wrapped into
 * rows. The checks go through its pills() list of frames, texts and selection flags, its
 * heightForWidth, its rendered pixels and its accessibility tree. A fixed test style with white
 * backgrounds and two distinct border colours lets pixel checks tell a plain pill from a selected
 * one. Each test sizes the grid to heightForWidth at a chosen width before reading frames, because
 * the frames change with the width.
 */
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QImage>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "interests/profile_preview_interests_view_model.h"
#include "interests/qt/pills_view.h"
#include "views/qt/brand_font.h"
#include "views/qt/qt_color.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;

// There are distinct borders for plain and selected pills; the pixel checks compare against these,
// so they must differ from each other and from the white backgrounds.
constexpr Color plainBorder = Color::fromRgb(0x0000FF);
constexpr Color selectedBorder = Color::fromRgb(0xFF0000);

PillsStyle testStyle()
{
    // Insets are QMargins in left, top, right, bottom order: 2, 7, 4, 3.
    return {
        .insets = QMargins(2, 7, 4, 3),
        .itemSpacing = 8,
        .background = Color::white(),
        .font = brandFont({12, FontWeight::bold}),
        .textInsetOffset = -0.5,
        .borderWidth = 1,
        .plain = {.background = Color::white(), .border = plainBorder, .text = Color::fromRgb(0x000000)},
        .selected = {.background = Color::white(), .border = selectedBorder, .text = Color::fromRgb(0x00FF00)},
    };
}

std::vector<Interest> interests(const std::vector<std::string>& names)
{
    std::vector<Interest> all;
    for (const auto& name : names) all.push_back({.id = name, .name = name});
    return all;
}

const std::vector<Interest> manyInterests =
    interests({"Hiking", "Photography", "Street food", "Bouldering", "Board games", "Jazz", "Sailing", "Vinyl records",
               "Yoga", "Travel", "Karaoke", "Science fiction", "Craft beer", "Gardening"});

std::vector<QString> texts(const std::vector<PillsView::Pill>& pills)
{
    std::vector<QString> all;
    for (const auto& pill : pills) all.push_back(pill.text);
    return all;
}

TEST(PillsViewTest, WrapsIntoMoreRowsAsItNarrowsAndIsExactlyAsTallAsItsRows)
{
    const ProfilePreviewInterestsViewModel viewModel({}, manyInterests, std::nullopt, true);
    PillsView grid(viewModel, testStyle());
    const auto style = grid.pillsStyle();
    std::size_t previousRows = 0;
    // Narrowing from 1000 to 200 must add rows at each step, and the last check asks for at least
    // four rows at 200.
    for (const int width : {1000, 375, 200}) {
        grid.resize(width, grid.heightForWidth(width));
        const auto pills = grid.pills();
        ASSERT_EQ(pills.size(), manyInterests.size());

        std::set<int> rowTops;
        for (std::size_t index = 0; index < pills.size(); ++index) {
            const auto& frame = pills[index].frame;
            rowTops.insert(frame.top());
            EXPECT_GE(frame.left(), style.insets.left()) << width;
            // QRect::right is the last pixel inside the rectangle, so right() + 1 is the pill's
            // outer right edge.
            EXPECT_LE(frame.right() + 1, width - style.insets.right()) << width;
            if (index > 0 && frame.top() == pills[index - 1].frame.top()) {
                // On the same row, the next pill starts exactly one spacing after the previous one
                // ends.
                EXPECT_EQ(frame.left(), pills[index - 1].frame.right() + 1 + style.itemSpacing) << width;
            }
        }
        EXPECT_EQ(*rowTops.begin(), style.insets.top()) << width;
        for (auto top = rowTops.begin(); std::next(top) != rowTops.end(); ++top) {
            // Rows lie one pill height plus the spacing apart, which assumes every pill has the
            // first pill's height.
            EXPECT_EQ(*std::next(top), *top + pills.front().frame.height() + style.itemSpacing) << width;
        }
        // The preferred height ends at the last pill's bottom plus the bottom inset, with no spare
        // room.
        EXPECT_EQ(grid.heightForWidth(width), pills.back().frame.bottom() + 1 + style.insets.bottom()) << width;
        EXPECT_GT(rowTops.size(), previousRows) << width;
        previousRows = rowTops.size();
    }
    EXPECT_GE(previousRows, 4u);
}

TEST(PillsViewTest, PillsAreFullyRoundedAndFitTheirText)
{
    const ProfilePreviewInterestsViewModel viewModel({}, interests({"Jazz", "Science fiction"}), std::nullopt, true);
    PillsView grid(viewModel, testStyle());
    grid.resize(375, grid.heightForWidth(375));

    const auto pills = grid.pills();
    ASSERT_EQ(pills.size(), 2u);
    EXPECT_EQ(pills[0].frame.height(), pills[1].frame.height());
    EXPECT_GT(pills[1].frame.width(), pills[0].frame.width());
    // The pixel checks below double the widget coordinates to index this image.
    const auto image = renderWidget(grid, grid.size());
    // Inside the frame's corner, outside the half circle at the pill's end, only the grid's white.
    const auto corner = pills[0].frame.topLeft() * 2 + QPoint(1, 1);
    EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white));
    // The middle of the top edge lies on the border, so it carries the plain border colour of an
    // unshared pill.
    const auto topMiddle = QPoint(pills[0].frame.center().x(), pills[0].frame.top()) * 2;
    EXPECT_EQ(image.pixelColor(topMiddle), toQColor(plainBorder));
}

// Sharing goes by ID: the viewer's "Jazz" has another name here.
TEST(PillsViewTest, SharedInterestsComeFirstAndAreDrawnInTheSelectedColoursWhenHighlighted)
{
    const auto viewer = std::vector<Interest>{{.id = "Jazz", .name = "Jazz music"}, {.id = "Yoga", .name = "Yoga"}};
    const struct {
        bool highlight;
        std::vector<bool> selected;
    } cases[] = {{true, {true, true, false, false}}, {false, {false, false, false, false}}};
    for (const auto& c : cases) {
        const ProfilePreviewInterestsViewModel viewModel(viewer, interests({"Hiking", "Yoga", "Sailing", "Jazz"}),
                                                         std::nullopt, c.highlight);
        PillsView grid(viewModel, testStyle());
        grid.resize(375, grid.heightForWidth(375));
        const auto image = renderWidget(grid, grid.size());

        const auto pills = grid.pills();
        // The profile lists Hiking, Yoga, Sailing, Jazz; the shared Yoga and Jazz move ahead in
        // that order, and the text is the profile's name, not the viewer's "Jazz music".
        EXPECT_THAT(texts(pills), ElementsAre("Yoga", "Jazz", "Hiking", "Sailing"));
        for (std::size_t index = 0; index < pills.size(); ++index) {
            const auto& frame = pills[index].frame;
            EXPECT_EQ(pills[index].isSelected, c.selected[index]) << index;
            const auto topMiddle = QPoint(frame.center().x(), frame.top()) * 2;
            // The border colour at the top middle follows isSelected, so the drawing and the pills
            // list agree.
            EXPECT_EQ(image.pixelColor(topMiddle), toQColor(c.selected[index] ? selectedBorder : plainBorder)) << index;
        }
    }
}

TEST(PillsViewTest, RightToLeftTheRowsRunFromTheRightMirrored)
{
    const ProfilePreviewInterestsViewModel viewModel({}, manyInterests, std::nullopt, true);
    PillsView grid(viewModel, testStyle());
    grid.resize(375, grid.heightForWidth(375));
    const auto leftToRight = grid.pills();

    // Changing the direction alone, without a resize, must already mirror the frames that pills()
    // returns.
    grid.setLayoutDirection(Qt::RightToLeft);
    const auto rightToLeft = grid.pills();

    ASSERT_EQ(rightToLeft.size(), leftToRight.size());
    for (std::size_t index = 0; index < rightToLeft.size(); ++index) {
        const auto& mirrored = leftToRight[index].frame;
        // For example, at 375 wide a pill with left 2 and width 50 has right 51, so it lands at
        // 375 - 51 - 1 = 323, keeping its row and its size.
        EXPECT_EQ(rightToLeft[index].frame,
                  QRect(375 - mirrored.right() - 1, mirrored.top(), mirrored.width(), mirrored.height()))
            << index;
    }
    const auto image = renderWidget(grid, grid.size());
    const auto first = rightToLeft.front().frame;
    // The drawing follows the mirrored frames: the first pill's border is found where its
    // right-to-left frame puts it.
    EXPECT_EQ(image.pixelColor(QPoint(first.center().x(), first.top()) * 2), toQColor(plainBorder));
}

TEST(PillsViewTest, AssistiveToolsReadAListOfTheInterestsWhereTheyAreDrawn)
{
    // Only Yoga is shared, so it is drawn first and is the only item with the "In common"
    // description.
    const auto viewer = std::vector<Interest>{{.id = "Yoga", .name = "Yoga"}};
    const ProfilePreviewInterestsViewModel viewModel(viewer, interests({"Hiking", "Yoga", "Sailing"}), std::nullopt,
                                                     true);
    PillsView grid(viewModel, testStyle());
    grid.resize(375, grid.heightForWidth(375));
    grid.show();

    auto* list = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 3);
    const auto pills = grid.pills();
    std::vector<std::pair<QString, QString>> items;
    for (int index = 0; index < list->childCount(); ++index) {
        auto* item = list->child(index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem) << index;
        EXPECT_EQ(item->parent(), list) << index;
        EXPECT_EQ(list->indexOfChild(item), index) << index;
        EXPECT_EQ(list->child(index), item) << index;
        const auto& frame = pills[static_cast<std::size_t>(index)].frame;
        // Item rectangles are in global coordinates, the grid's frame mapped through mapToGlobal.
        EXPECT_EQ(item->rect(), QRect(grid.mapToGlobal(frame.topLeft()), frame.size())) << index;
        // Hit testing at an item's centre must return that same item object.
        EXPECT_EQ(list->childAt(item->rect().center().x(), item->rect().center().y()), item) << index;
        items.emplace_back(item->text(QAccessible::Name), item->text(QAccessible::Description));
    }
    EXPECT_THAT(items, ElementsAre(std::pair{QStringLiteral("Yoga"), QStringLiteral("In common")},
                                   std::pair{QStringLiteral("Hiking"), QString()},
                                   std::pair{QStringLiteral("Sailing"), QString()}));
    EXPECT_EQ(list->child(3), nullptr);
    // The grid's top-left corner lies inside the insets, away from any pill, so hit testing there
    // returns nothing.
    EXPECT_EQ(list->childAt(grid.mapToGlobal(QPoint(0, 0)).x(), grid.mapToGlobal(QPoint(0, 0)).y()), nullptr);
}

} // namespace
} // namespace zeruv
