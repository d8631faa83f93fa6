#include <memory>
#include <utility>
#include <vector>

#include <QBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include "host/app_kit/vorrel.h"
#include "support/profile_detail_screen.h"
#include "views/qt/brand_font.h"
#include "views/qt/qt_color.h"
#include "views/qt/support/encoded_png.h"
#include "views/qt/support/golden_images.h"
#include "views/qt/view_controller.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

const Url sunsetUrl = *Url::parse("https://photos.example.com/ada/sunset.png");
const Url lakeUrl = *Url::parse("https://photos.example.com/ada/lake.png");

// A portrait photo: a sky from `top` to `bottom`, a sun, and two ranges of hills.
QImage landscape(QColor top, QColor bottom, QColor sun, QColor farHills, QColor nearHills)
{
    QImage image(400, 500, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 500);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(260, 230), 46, 46);
    QPainterPath far;
    far.moveTo(0, 330);
    far.cubicTo(90, 260, 180, 300, 240, 320);
    far.cubicTo(300, 340, 350, 280, 400, 300);
    far.lineTo(400, 500);
    far.lineTo(0, 500);
    painter.fillPath(far, farHills);
    QPainterPath near;
    near.moveTo(0, 420);
    near.cubicTo(120, 360, 220, 440, 400, 380);
    near.lineTo(400, 500);
    near.lineTo(0, 500);
    painter.fillPath(near, nearHills);
    return image;
}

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
    void viewDidLoad() override
    {
        auto* column = new QVBoxLayout(&view());
        column->setContentsMargins(16, 14, 16, 6);
        column->setSpacing(4);
        for (const auto& line : lines_) {
            auto* label = new QLabel(line.text);
            label->setWordWrap(true);
            label->setFont(brandFont(line.font));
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
    static constexpr QSize phone{375, 812};

    void showPhotos(const std::vector<Url>& urls)
    {
        screen.carousel->setPhotos(urls);
        screen.images->deliver(sunsetUrl, encodedPng(landscape(QColor(0xFF, 0x9A, 0x62), QColor(0xE9, 0x45, 0x6B),
                                                               QColor(0xFF, 0xE0, 0x8A), QColor(0x8A, 0x3B, 0x5C),
                                                               QColor(0x4A, 0x23, 0x3F))));
        screen.images->deliver(
            lakeUrl, encodedPng(landscape(QColor(0x7E, 0xC8, 0xE3), QColor(0xD8, 0xF0, 0xF5), QColor(0xFF, 0xF6, 0xD5),
                                          QColor(0x5E, 0x8C, 0x9A), QColor(0x2F, 0x5D, 0x62))));
    }
    void showSections()
    {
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
    screen.states.send(ProfileDetailViewState{.firstName = "Ada"});

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(rendering(), "profile_detail_view_sparse"));
}

} // namespace
} // namespace zeruv
