#pragma once

#include <filesystem>
#include <string>

#include <QImage>
#include <QSize>
#include <gtest/gtest.h>

class QWidget;

namespace zeruv {

// Lays `widget` out at `size` (device-independent pixels) and renders it, background included,
// into an image of `size` times `devicePixelRatio` pixels. A hidden window is shown first, so a
// view controller's view appears as it would on screen.
QImage renderWidget(QWidget& widget, QSize size, double devicePixelRatio = 2);

// Reference screenshots: PNG files compared with what a test renders.
//
// An image matches its reference when both have the same size in pixels and no more than one
// pixel in a thousand has a colour channel more than 8 (of 255) away. On a mismatch the rendered
// image is written beside the reference as `<name>.actual.png`. In refresh mode every image checked
// becomes the new reference instead; docs/golden-screenshots.md says when and how.
class GoldenImages {
public:
    // The environment variable that turns refresh mode on (any value but empty or "0").
    static constexpr const char* refreshVariable = "ZERUV_REFRESH_GOLDENS";

    GoldenImages(std::filesystem::path directory, bool refresh);
    // The repository's tests/golden, refreshing when the environment asks for it.
    static GoldenImages fromEnvironment();

    ::testing::AssertionResult check(const QImage& image, const std::string& name) const;

    std::filesystem::path referencePath(const std::string& name) const;
    std::filesystem::path actualPath(const std::string& name) const;

private:
    std::filesystem::path directory_;
    bool refresh_;
};

} // namespace zeruv
