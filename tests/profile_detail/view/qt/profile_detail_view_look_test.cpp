#include <memory>
#include <utility>
#include <vector>

#include <QBoxLayout>
#include <QLabel>
#include <gtest/gtest.h>

#include "host/app_kit/vorrel.h"
#include "support/profile_detail_screen.h"
#include "views/qt/brand_font.h"
#include "views/qt/qt_color.h"
#include "views/qt/support/encoded_png.h"
#include "views/qt/support/golden_images.h"
#include "views/qt/support/landscape_photo.h"
#include "views/qt/view_controller.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

const Url sunsetUrl = *Url::parse("https://photos.example.com/ada/sunset.png");
const Url lakeUrl = *Url::parse("https://photos.example.com/ada/lake.png");

// Stands for a section of the column: lines of text, 16 points in from the sides.
class StandInSection final : public ViewController {
public:
    struct Line {
        QString text;
        FontStyle font;
        Color color;
    };

    explicit StandInSection(std::vector<Line> lines) : lines_(std::move(lines)) {}

protected:
    // Stacks one word-wrapped label per line, with 14 points above the first, 6 below the last and
    // 4 between lines.
    void viewDidLoad() override
    {
        auto* column = new QVBoxLayout(&view());
        column->setContentsMargins(0, 14, 0, 6);
        column->setSpacing(4);
        for (const auto& line : lines_) {
            auto* label = new QLabel(line.text);
            label->setWordWrap(true);
            label->setFont(brandFont(line.font));
            // Copies the label's palette and changes only WindowText, the role a QLabel draws its
            // text with, so the other roles keep what the label already had.
            auto colors = label->palette();
            colors.setColor(QPalette::WindowText, toQColor(line.color));
            label->setPalette(colors);
            column->addWidget(label);
        }
    }

private:
    std::vector<Line> lines_;
};

class ProfileDetailViewLookTest : public ::testing::Test {
protected:
    // Both the golden images and the rendering use this phone size.
    static constexpr QSize phone{375, 812};

    void showPhotos(const std::vector<Url>& urls)
    {
        screen.carousel->setPhotos(urls);
        // Both images are delivered regardless of which URLs were given to the carousel.
        screen.images->deliver(sunsetUrl, encodedPng(sunsetPhoto()));
        screen.images->deliver(lakeUrl, encodedPng(lakePhoto()));
    }
    void showSections()
    {
        // The first section stacks a bold 28-point heading over two 16-point lines in the lighter
        // secondary colour. The second holds one wrapping paragraph in the base text colour.
        const auto text = Vorrel::textBase();
        const auto secondary = vorrelLighterGray();
        screen.controller->setSections(
            {std::make_shared<StandInSection>(std::vector<StandInSection::Line>{
                 {QStringLiteral("Ada  29"), {28, FontWeight::bold}, text},
                 {QStringLiteral("Product designer at Northwind"), {16, FontWeight::regular}, secondary},
                 {QStringLiteral("3 km away"), {16, FontWeight::regular}, secondary}}),
             std::make_shared<StandInSection>(std::vector<StandInSection::Line>{
                 {QStringLiteral("Weekend climber, weekday pixel pusher. Looking for someone to share a long hike "
                                 "and a short coffee."),
                  {16, FontWeight::regular},
                  text}})});
    }
    QImage rendering() { return renderWidget(screen.controller->view(), phone); }

    ProfileDetailScreen screen;
};

TEST_F(ProfileDetailViewLookTest, LooksAsRecorded)
{
    showPhotos({sunsetUrl, lakeUrl});
    showSections();
    screen.states.send(ProfileDetailScreen::ada());

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(rendering(), "profile_detail_view"));
}

// The same screen with loadingShareLink set, so the share button is drawn in its loading state.
TEST_F(ProfileDetailViewLookTest, LooksAsRecordedWhileMakingAShareLink)
{
    showPhotos({sunsetUrl, lakeUrl});
    showSections();
    screen.states.send(ProfileDetailScreen::ada(true));

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(rendering(), "profile_detail_view_loading_share"));
}

TEST_F(ProfileDetailViewLookTest, LooksAsRecordedWithOnlyThePhotos)
{
    showPhotos({sunsetUrl});
    // Only firstName is set and every other field of the state keeps its default. With
    // showSections skipped, the image shows one photo and no sections.
    screen.states.send(ProfileDetailViewState{.firstName = "Ada"});

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(rendering(), "profile_detail_view_sparse"));
}

} // namespace
} // namespace zeruv
