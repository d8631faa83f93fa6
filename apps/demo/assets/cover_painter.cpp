/*
 * Paints a square album cover from one CoverAsset. A SeededRandom seeded by file name and hue
 * first picks one of four patterns, then supplies every position and size that pattern draws, so
 * the same entry always gives the same pixels. The palette depends on the hue alone. Painting uses
 * no pen, with fills coming from setBrush, and a sheen is laid over whichever pattern was drawn.
 */
#include "demo/assets/cover_painter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "demo/assets/hue_color.h"
#include "demo/assets/seeded_random.h"

namespace zeruv::demo {

namespace {

// The patterns use one length for both axes, so they treat the cover as square.
constexpr double side = coverSize.width();

enum class Pattern { rings, stripes, triangles, sunburst };
constexpr std::array patterns{Pattern::rings, Pattern::stripes, Pattern::triangles, Pattern::sunburst};

// Deep, middle and light tones of the hue, and an accent across the circle from it.
struct Palette {
    std::array<QColor, 3> tones;
    QColor accent;
};

Palette paletteFor(double hue)
{
    // Deep tone at the hue itself, middle tone turned +18 degrees, light tone -18, accent +165.
    // For hue 200 that gives 200, 218, 182 and 365, which hueColor wraps to 5.
    return {{hueColor(hue, 0.55, 0.24), hueColor(hue + 18, 0.62, 0.46), hueColor(hue - 18, 0.7, 0.68)},
            hueColor(hue + 165, 0.65, 0.7)};
}

void paintRings(QPainter& painter, const Palette& palette, SeededRandom& random)
{
    painter.fillRect(QRectF(0, 0, side, side), palette.tones[0]);
    const QPointF centre(random.uniform(0.2, 0.8) * side, random.uniform(0.2, 0.8) * side);
    const double step = random.uniform(16, 24);
    // Rings are drawn largest first, so each smaller disc covers the middle of the one before.
    // Their count spans 1.5 sides, so the outer rings reach past the corners from any centre. With
    // a step of 20: 450 / 20 = 22 rings, radii 440 down to 20.
    for (int ring = static_cast<int>(side * 1.5 / step); ring > 0; --ring) {
        // Even rings take the deep tone. Odd rings alternate middle and light: ring 1 gives 1/2%2
        // = 0, so tones[1]; ring 3 gives tones[2]; ring 5 gives tones[1] again.
        painter.setBrush(ring % 2 ? palette.tones[1 + static_cast<std::size_t>(ring / 2 % 2)] : palette.tones[0]);
        painter.drawEllipse(centre, ring * step, ring * step);
    }
    painter.setBrush(palette.accent);
    painter.drawEllipse(centre, step * 0.8, step * 0.8);
}

void paintStripes(QPainter& painter, const Palette& palette, SeededRandom& random)
{
    painter.fillRect(QRectF(0, 0, side, side), palette.tones[0]);
    // The rotation turns about the centre, so the bands, each two sides tall, sweep across the
    // cover at a random angle.
    painter.translate(side / 2, side / 2);
    painter.rotate(random.uniform(20, 70));
    const double band = random.uniform(18, 30);
    for (int i = -12; i <= 12; ++i) {
        // (i + 12) % 4 cycles 0, 1, 2, 3, so every fourth band is the accent.
        const auto tone = static_cast<std::size_t>((i + 12) % 4);
        painter.setBrush(tone == 3 ? palette.accent : palette.tones[tone]);
        painter.drawRect(QRectF(i * band, -side, band, 2 * side));
    }
    // Undoes the rotation so the sheen painted afterwards is not rotated.
    painter.resetTransform();
}

void paintTriangles(QPainter& painter, const Palette& palette, SeededRandom& random)
{
    // 6 cells of 50 pixels fill the 300 side, so this pattern needs no background fill.
    constexpr int cells = 6;
    constexpr double cell = side / cells;
    const std::array<QColor, 4> colors{palette.tones[0], palette.tones[1], palette.tones[2], palette.accent};
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const QRectF square(column * cell, row * cell, cell, cell);
            // colors[3] is the accent, so index(3) fills the square from the three tones only.
            painter.fillRect(square, colors[static_cast<std::size_t>(random.index(3))]);
            QPainterPath half;
            const bool falling = random.index(2) == 0;
            // Falling gives the triangle top-left, bottom-right, bottom-left. Otherwise the path
            // runs top-right, bottom-right, bottom-left and back to top-right. Either way the
            // lower half is covered, split along opposite diagonals.
            half.moveTo(falling ? square.topLeft() : square.topRight());
            half.lineTo(square.bottomRight());
            half.lineTo(square.bottomLeft());
            if (!falling) half.lineTo(square.topRight());
            half.closeSubpath();
            // A further draw, when it comes out 0, widens the choice to index(4), which lets the
            // triangle take the accent.
            painter.setBrush(colors[static_cast<std::size_t>(random.index(random.index(6) == 0 ? 4 : 3))]);
            painter.drawPath(half);
        }
    }
}

void paintSunburst(QPainter& painter, const Palette& palette, SeededRandom& random)
{
    painter.fillRect(QRectF(0, 0, side, side), palette.tones[1]);
    const QPointF centre(random.uniform(0.3, 0.7) * side, random.uniform(0.3, 0.7) * side);
    // The ray count is always even, so stepping by two paints every other slot and the wedges
    // alternate with the background all the way round.
    const int rays = 2 * (8 + random.index(6));
    for (int ray = 0; ray < rays; ray += 2) {
        // With 16 rays, ray 0 spans 0 to 22.5 degrees and ray 2 spans 45 to 67.5.
        const double from = 2 * std::numbers::pi * ray / rays;
        const double to = 2 * std::numbers::pi * (ray + 1) / rays;
        QPainterPath wedge;
        wedge.moveTo(centre);
        // The centre stays within 0.3 to 0.7 of the side, so no corner is more than about 0.99
        // side away. Tips at 1.5 sides carry the wedges past every edge.
        wedge.lineTo(centre + QPointF(std::cos(from), std::sin(from)) * side * 1.5);
        wedge.lineTo(centre + QPointF(std::cos(to), std::sin(to)) * side * 1.5);
        wedge.closeSubpath();
        painter.setBrush(palette.tones[0]);
        painter.drawPath(wedge);
    }
    painter.setBrush(palette.tones[2]);
    painter.drawEllipse(centre, side * 0.22, side * 0.22);
    painter.setBrush(palette.accent);
    painter.drawEllipse(centre, side * 0.06, side * 0.06);
}

// Light from the top left, as on a printed sleeve.
void paintSheen(QPainter& painter)
{
    // Along the diagonal: faint white at the top left, clear at the middle, darkening at the
    // bottom right.
    QLinearGradient sheen(0, 0, side, side);
    sheen.setColorAt(0, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 60));
    painter.fillRect(QRectF(0, 0, side, side), sheen);
}

} // namespace

QImage paintCover(const CoverAsset& cover)
{
    // Every pattern covers the whole image before anything else is drawn, because QImage does not
    // initialise its pixels.
    QImage image(coverSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The hue is part of the seed: a cover given another hue is another cover.
    SeededRandom random(cover.file.generic_string() + "@" + std::to_string(cover.hue));
    const Palette palette = paletteFor(cover.hue);
    // The pattern takes the first draw; its painter then consumes the rest of the same sequence.
    switch (patterns[static_cast<std::size_t>(random.index(patterns.size()))]) {
    case Pattern::rings:
        paintRings(painter, palette, random);
        break;
    case Pattern::stripes:
        paintStripes(painter, palette, random);
        break;
    case Pattern::triangles:
        paintTriangles(painter, palette, random);
        break;
    case Pattern::sunburst:
        paintSunburst(painter, palette, random);
        break;
    }
    // Painted last so it lies over the pattern, and after paintStripes has reset its rotation.
    paintSheen(painter);
    return image;
}

} // namespace zeruv::demo
