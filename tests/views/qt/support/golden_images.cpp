/*
 * Renders widgets to images and compares them with reference PNGs. renderWidget lays a widget out
 * at a size and paints it into a transparent ARGB image scaled by the device pixel ratio.
 * GoldenImages::check converts both images to ARGB32 and compares them. A pixel counts as
 * different when any channel differs by more than channelTolerance; the check fails when more than
 * one pixel per pixelsPerAllowedDifference differs. On failure the rendering is saved beside the
 * reference; in refresh mode the rendering becomes the reference.
 */
#include "views/qt/support/golden_images.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <QWidget>

#include "views/qt/settle_layout.h"

namespace zeruv {

namespace {

constexpr int channelTolerance = 8;
// The allowance is the pixel count divided by this, using integer division. For example, 400x200
// pixels gives 80 differing pixels allowed, and an image under 1000 pixels allows none.
constexpr int pixelsPerAllowedDifference = 1000;

struct Difference {
    long long pixels = 0;
    int largestChannel = 0;
};

int channelDistance(QRgb a, QRgb b)
{
    // The distance is the largest single channel difference, alpha included, not a sum over
    // channels.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// Reads both images by actual's dimensions, so callers must pass images of equal size in a
// 32-bit-per-pixel format; check converts both to ARGB32 and compares sizes first.
Difference compare(const QImage& actual, const QImage& expected)
{
    Difference difference;
    for (int y = 0; y < actual.height(); ++y) {
        const auto* actualLine = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* expectedLine = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const auto distance = channelDistance(actualLine[x], expectedLine[x]);
            // The largest difference is tracked even for pixels within tolerance; it is only
            // reported in the failure message.
            difference.largestChannel = std::max(difference.largestChannel, distance);
            if (distance > channelTolerance) ++difference.pixels;
        }
    }
    return difference;
}

bool save(const QImage& image, const std::filesystem::path& path)
{
    // Creates any missing folders first, so saving into a fresh directory works; the result is the
    // outcome of the PNG write.
    std::filesystem::create_directories(path.parent_path());
    return image.save(QString::fromStdString(path.string()), "PNG");
}

} // namespace

QImage renderWidget(QWidget& widget, QSize size, double devicePixelRatio)
{
    widget.resize(size);
    if (widget.isWindow() && !widget.isVisible()) widget.show();
    // Resizes again after showing, so the widget ends at size even if showing changed its
    // geometry.
    widget.resize(size);
    settleLayout(widget);

    // The size is in device-independent pixels, so 200x100 at ratio 2 gives a 400x200 image. It is
    // filled transparent first because a new QImage's pixels are not initialised.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

GoldenImages::GoldenImages(std::filesystem::path directory, bool refresh)
    : directory_(std::move(directory)), refresh_(refresh)
{}

GoldenImages GoldenImages::fromEnvironment()
{
    const auto* value = std::getenv(refreshVariable);
    // Refresh is on for any set value other than empty or "0".
    const bool refresh = value != nullptr && !std::string_view(value).empty() && std::string_view(value) != "0";
    return GoldenImages(ZERUV_GOLDEN_DIR, refresh);
}

std::filesystem::path GoldenImages::referencePath(const std::string& name) const
{
    return directory_ / (name + ".png");
}

std::filesystem::path GoldenImages::actualPath(const std::string& name) const
{
    return directory_ / (name + ".actual.png");
}

::testing::AssertionResult GoldenImages::check(const QImage& image, const std::string& name) const
{
    const auto reference = referencePath(name);
    const auto actual = actualPath(name);
    const auto rendered = image.convertToFormat(QImage::Format_ARGB32);
    // Removes any rendering left from an earlier failed run, so after a pass no stale actual image
    // remains.
    std::filesystem::remove(actual);

    if (refresh_) {
        // In refresh mode the rendering is written as the reference and the check passes whatever
        // it looked like.
        if (!save(rendered, reference)) return ::testing::AssertionFailure() << "cannot write " << reference;
        return ::testing::AssertionSuccess() << "recorded " << reference;
    }

    // Every failure path saves the rendering first and returns the failure so the caller can
    // stream its message onto it.
    const auto fail = [&] {
        save(rendered, actual);
        return ::testing::AssertionFailure();
    };
    const QImage loaded(QString::fromStdString(reference.string()));
    // A missing or unreadable reference file loads as a null image.
    if (loaded.isNull()) {
        return fail() << "no reference image " << reference << "; record it with " << refreshVariable
                      << "=1 (the rendering is in " << actual << ")";
    }
    const auto expected = loaded.convertToFormat(QImage::Format_ARGB32);
    // Sizes are compared before pixels, since compare indexes both images by the rendering's
    // dimensions.
    if (expected.size() != rendered.size()) {
        return fail() << name << " is " << rendered.width() << "x" << rendered.height() << " pixels, the reference "
                      << expected.width() << "x" << expected.height() << "; see " << actual;
    }
    const auto difference = compare(rendered, expected);
    const auto allowed = static_cast<long long>(rendered.width()) * rendered.height() / pixelsPerAllowedDifference;
    if (difference.pixels > allowed) {
        return fail() << name << " differs from its reference in " << difference.pixels << " pixels (at most "
                      << allowed << " allowed; largest channel difference " << difference.largestChannel << "); see "
                      << actual;
    }
    return ::testing::AssertionSuccess();
}

} // namespace zeruv
