/*
 * Shows the window, then opens each catalog profile by name. The event queue is settled, the
 * profile's record delivery is waited on, and the queue is settled again so that the late records
 * are drawn. The window is then painted onto a white image at twice its size.
 */
#include "demo/app/screenshot_run.h"

#include <cstdio>

#include <QImage>
#include <QPainter>

#include "views/qt/settle_layout.h"

namespace zeruv {

namespace {

constexpr double devicePixelRatio = 2;

QImage render(QWidget& window)
{
    // At the phone size of 390 by 844, the image is 780 by 1688. The ratio lets the painter keep
    // working in window units.
    QImage image(window.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    window.render(&painter);
    return image;
}

} // namespace

bool renderScreenshots(DemoWindow& window, const std::filesystem::path& directory)
{
    std::error_code error;
    // A folder that cannot be made shows up as a failed save below.
    std::filesystem::create_directories(directory, error);
    window.show();
    for (const auto& profile : window.catalog().profiles) {
        window.openProfile(profile.name);
        // Runs what the main queue holds, so the views draw what has arrived.
        settleLayout(window);
        if (auto& records = window.showing()->records) records->wait();
        settleLayout(window);
        const auto file = directory / (profile.name + ".png");
        if (!render(window).save(QString::fromStdString(file.string()), "PNG")) {
            std::fprintf(stderr, "demo: cannot write %s\n", file.c_str());
            return false;
        }
        std::printf("%s\n", file.c_str());
        std::fflush(stdout);
    }
    // Leaves the window on the list once every profile has been written.
    window.closeProfile();
    return true;
}

} // namespace zeruv
