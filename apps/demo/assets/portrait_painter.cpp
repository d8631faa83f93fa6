/*
 * Paints a portrait for one PhotoAsset: a background gradient and scene, a faceless bust of a
 * person, a vignette, and an optional initial badge. Two seeds are used. The person's name (the
 * file stem without a trailing number) fixes skin, hair colour, hairstyle and parting, so all
 * photos of one person match. The full file path drives position, size, tilt, clothes, background
 * and scene. Layers are painted back to front, and the one per-photo SeededRandom is consumed in
 * that order, so adding or moving a draw changes every later choice for that photo.
 */
#include "demo/assets/portrait_painter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "demo/assets/hue_color.h"
#include "demo/assets/seeded_random.h"
#include "views/qt/brand_font.h"

namespace zeruv::demo {

namespace {

constexpr double width = portraitSize.width();
constexpr double height = portraitSize.height();

enum class Scene { bokeh, arch, sunAndHills, leaves };
constexpr std::array scenes{Scene::bokeh, Scene::arch, Scene::sunAndHills, Scene::leaves};

enum class Hair { cropped, shoulderLength, bun, curls };
constexpr std::array hairs{Hair::cropped, Hair::shoulderLength, Hair::bun, Hair::curls};

// The opening of the top at the neck: how far it dips below the shoulders, how wide it is (as a
// share of the neck's width) and whether it comes to a point.
struct Neckline {
    double depth;
    double width;
    bool pointed;
};
// A shallow round opening, a deep round one, and a pointed one.
constexpr std::array necklines{Neckline{56, 1.6, false}, Neckline{112, 2.0, false}, Neckline{110, 1.5, true}};

// Flat, friendly skin and hair tones; the drawing is a silhouette, not a likeness.
constexpr std::array<QRgb, 6> skinTones{0xF2CBAA, 0xE3B08E, 0xC98F67, 0xA86E4A, 0x845337, 0x5E3B28};
// A hair tone too close in lightness to the skin is skipped by dressPerson.
constexpr std::array<QRgb, 6> hairTones{0x2B1D18, 0x171313, 0x6A3420, 0xC49A5E, 0x8C8782, 0x4A2C22};

// Where the person stands and how they look; all of it follows from the seed.
struct Figure {
    QPointF head;
    double headWidth = 0;  // half the width of the head
    double headHeight = 0; // half its height
    double tilt = 0;       // degrees, about the base of the neck
    QColor skin;
    QColor hair;
    QColor clothes;
    Hair hairStyle = Hair::cropped;
    double parting = 0; // where the fringe opens, as a share of the head's width from its middle
    Neckline neckline = necklines[0];

    // The shoulder line sits 1.45 half-heights below the head's centre. With a head centre at y
    // 400 and headHeight 150, that is y 617.5.
    double shoulders() const { return head.y() + headHeight * 1.45; }
    QPointF neckBase() const { return {head.x(), shoulders()}; }
};

// "photos/ana-2.png" -> "ana": the photos of one person share a name up to their number.
std::string personName(const std::filesystem::path& file)
{
    const std::string stem = file.stem().string();
    // The stem counts as numbered only if its last dash is followed by at least one character, all
    // of them digits. "mary-ann-3" gives "mary-ann"; "ana-b" and "ana-" stay whole.
    const auto dash = stem.find_last_of('-');
    const bool numbered = dash != std::string::npos && dash + 1 < stem.size() &&
                          stem.find_first_not_of("0123456789", dash + 1) == std::string::npos;
    return numbered ? stem.substr(0, dash) : stem;
}

double lightness(QRgb color)
{
    return QColor(color).lightnessF();
}

// Skin, hair and hairstyle belong to the person, so that their photos show the same one; the hair
// stands apart from the skin, as the face has no features to outline it.
void dressPerson(Figure& figure, const std::string& person)
{
    // A separate generator seeded by the name, so these draws do not touch the photo's own
    // sequence.
    SeededRandom random(person);
    const QRgb skin = skinTones[static_cast<std::size_t>(random.index(skinTones.size()))];
    auto hair = static_cast<std::size_t>(random.index(hairTones.size()));
    // Walks to the next tone, wrapping round, until the lightness gap to the skin reaches 0.2. It
    // gives up after the other five tones and keeps the last one it tried.
    for (std::size_t tried = 1;
         tried < hairTones.size() && std::abs(lightness(hairTones[hair]) - lightness(skin)) < 0.2; ++tried) {
        hair = (hair + 1) % hairTones.size();
    }
    figure.skin = QColor(skin);
    figure.hair = QColor(hairTones[hair]);
    figure.hairStyle = hairs[static_cast<std::size_t>(random.index(hairs.size()))];
    figure.parting = random.uniform(-0.12, 0.12);
}

// Where the person stands, how near and what they wear differ from photo to photo.
Figure figureFor(const PhotoAsset& photo, SeededRandom& random)
{
    Figure figure;
    dressPerson(figure, personName(photo.file));
    figure.headWidth = random.uniform(112, 140);
    // The head is 1.22 to 1.3 times as tall as it is wide; a half-width of 120 gives a half-height
    // of about 150.
    figure.headHeight = figure.headWidth * random.uniform(1.22, 1.3);
    figure.head = {width / 2 + random.uniform(-60, 60), random.uniform(360, 420)};
    figure.tilt = random.uniform(-6, 6);
    // The clothes hue lies 150 to 210 degrees from the photo's hue, across the colour circle from
    // the background.
    figure.clothes =
        hueColor(photo.hue + random.uniform(150, 210), random.uniform(0.3, 0.5), random.uniform(0.3, 0.45));
    figure.neckline = necklines[static_cast<std::size_t>(random.index(necklines.size()))];
    return figure;
}

void paintBackground(QPainter& painter, double hue, SeededRandom& random)
{
    const double turn = random.uniform(20, 40);
    // The gradient runs from a random point on the top edge to a random point on the bottom edge,
    // so its slant differs from photo to photo.
    QLinearGradient gradient(random.uniform(0, width), 0, random.uniform(0, width), height);
    gradient.setColorAt(0, hueColor(hue, 0.55, 0.80));
    gradient.setColorAt(1, hueColor(hue + turn, 0.45, 0.46));
    painter.fillRect(QRectF(0, 0, width, height), gradient);
}

void paintBokeh(QPainter& painter, double hue, SeededRandom& random)
{
    // Eleven glows, kept to the upper 70% of the picture.
    for (int i = 0; i < 11; ++i) {
        const QPointF centre(random.uniform(0, width), random.uniform(0, height * 0.7));
        const double radius = random.uniform(24, 110);
        QRadialGradient glow(centre, radius);
        const double glowLightness = random.uniform(0.85, 0.97);
        // Each glow fades from its drawn opacity, through 0.18 at 80% of its radius, to clear at
        // the rim.
        glow.setColorAt(0, hueColor(hue + 10, 0.7, glowLightness, random.uniform(0.25, 0.45)));
        glow.setColorAt(0.8, hueColor(hue + 10, 0.7, glowLightness, 0.18));
        glow.setColorAt(1, hueColor(hue + 10, 0.7, glowLightness, 0));
        painter.setBrush(glow);
        painter.drawEllipse(centre, radius, radius);
    }
}

void paintArch(QPainter& painter, double hue, const Figure& figure, SeededRandom& random)
{
    // The arch is centred on the head. Its straight sides rise from the bottom to top + halfWidth,
    // then arcTo sweeps -180 degrees from the left side over the crown to the right. With
    // halfWidth 230 and top 150, the sides end at y 380 and the crown reaches y 150.
    const double halfWidth = random.uniform(210, 260);
    const double top = random.uniform(130, 200);
    QPainterPath arch;
    arch.moveTo(figure.head.x() - halfWidth, height);
    arch.lineTo(figure.head.x() - halfWidth, top + halfWidth);
    arch.arcTo(QRectF(figure.head.x() - halfWidth, top, 2 * halfWidth, 2 * halfWidth), 180, -180);
    arch.lineTo(figure.head.x() + halfWidth, height);
    arch.closeSubpath();
    QLinearGradient light(0, top, 0, height);
    light.setColorAt(0, hueColor(hue - 15, 0.6, 0.92, 0.75));
    light.setColorAt(1, hueColor(hue - 15, 0.5, 0.7, 0.35));
    painter.setBrush(light);
    painter.drawPath(arch);
    // The fill comes first, then a 6-pixel outline. The pen goes back to NoPen because the later
    // steps paint fills only.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(hueColor(hue - 15, 0.5, 0.96, 0.5), 6));
    painter.drawPath(arch);
    painter.setPen(Qt::NoPen);
}

void paintSunAndHills(QPainter& painter, double hue, SeededRandom& random)
{
    // The sun stays at least 140 pixels from either side.
    const QPointF sun(random.uniform(140, width - 140), random.uniform(200, 300));
    const double radius = random.uniform(100, 140);
    QRadialGradient glow(sun, radius * 2.2);
    glow.setColorAt(0, hueColor(hue + 35, 0.9, 0.9, 0.55));
    glow.setColorAt(1, hueColor(hue + 35, 0.9, 0.9, 0));
    painter.setBrush(glow);
    painter.drawEllipse(sun, radius * 2.2, radius * 2.2);
    painter.setBrush(hueColor(hue + 35, 0.85, 0.88, 0.9));
    painter.drawEllipse(sun, radius, radius);
    for (int band = 0; band < 2; ++band) {
        // Two hills with bases at y 600 and 710. The nearer hill is painted second and darker, at
        // lightness 0.4 against 0.5. Each is closed down to the bottom corners.
        const double base = 600 + band * 110;
        QPainterPath hill;
        hill.moveTo(0, base + random.uniform(-40, 40));
        hill.cubicTo(width * 0.3, base - random.uniform(60, 140), width * 0.6, base + random.uniform(0, 80), width,
                     base - random.uniform(20, 90));
        hill.lineTo(width, height);
        hill.lineTo(0, height);
        hill.closeSubpath();
        painter.setBrush(hueColor(hue + 20, 0.4, 0.5 - band * 0.1, 0.55));
        painter.drawPath(hill);
    }
}

void paintLeaves(QPainter& painter, double hue, SeededRandom& random)
{
    for (int i = 0; i < 9; ++i) {
        // Leaves alternate edges: even ones grow from the left, odd ones from the right.
        // Right-hand leaves get a negated angle plus 180 degrees, so they point back into the
        // picture. save and restore keep each leaf's transform from reaching the next.
        const bool left = i % 2 == 0;
        const QPointF stem(left ? random.uniform(-40, 120) : random.uniform(width - 120, width + 40),
                           random.uniform(60, height * 0.75));
        painter.save();
        painter.translate(stem);
        painter.rotate((left ? 1 : -1) * random.uniform(20, 70) + (left ? 0 : 180));
        const double length = random.uniform(150, 260);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        // Two quadratic curves from the stem to a tip at `length` along the rotated x axis, with
        // control points 0.22 of the length either side.
        leaf.quadTo(length * 0.5, -length * 0.22, length, 0);
        leaf.quadTo(length * 0.5, length * 0.22, 0, 0);
        painter.setBrush(hueColor(hue + random.uniform(-50, -20), 0.35, random.uniform(0.3, 0.45), 0.45));
        painter.drawPath(leaf);
        painter.restore();
    }
}

void paintScene(QPainter& painter, double hue, const Figure& figure, SeededRandom& random)
{
    // The scene is picked only after the figure and background have taken their draws.
    switch (scenes[static_cast<std::size_t>(random.index(scenes.size()))]) {
    case Scene::bokeh:
        paintBokeh(painter, hue, random);
        break;
    case Scene::arch:
        paintArch(painter, hue, figure, random);
        break;
    case Scene::sunAndHills:
        paintSunAndHills(painter, hue, random);
        break;
    case Scene::leaves:
        paintLeaves(painter, hue, random);
        break;
    }
}

// A soft light behind the head lifts the figure off the background.
void paintHalo(QPainter& painter, const Figure& figure)
{
    // The halo reaches 2.6 half-heights; a half-height of 150 gives a radius of 390.
    const double radius = figure.headHeight * 2.6;
    QRadialGradient halo(figure.head, radius);
    halo.setColorAt(0, QColor(255, 255, 255, 90));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(halo);
    painter.drawEllipse(figure.head, radius, radius);
}

QPainterPath ellipse(QPointF centre, double halfWidth, double halfHeight)
{
    QPainterPath path;
    path.addEllipse(centre, halfWidth, halfHeight);
    return path;
}

void paintClothes(QPainter& painter, const Figure& figure)
{
    const double x = figure.head.x();
    // The body spans 2.9 head half-widths each side.
    const double half = figure.headWidth * 2.9;
    // A wide dome gives shoulders that slope from the neck, as in a bust.
    const double dome = figure.headHeight * 0.95;
    // The dome's centre sits `dome` below its top, which lands 0.08 half-heights above the
    // shoulder line. With a half-height of 150, the top is 12 pixels above it.
    const double middle = figure.shoulders() - figure.headHeight * 0.08 + dome;
    // Below the shoulders the arms part a little towards the foot of the picture.
    QPainterPath torso;
    // A trapezoid from the dome's middle to 10 pixels past the bottom, widening by 12%. It is
    // united with the dome so the outline is filled in one piece.
    torso.addPolygon(QPolygonF({QPointF(x - half, middle), QPointF(x + half, middle),
                                QPointF(x + half * 1.12, height + 10), QPointF(x - half * 1.12, height + 10)}));
    QLinearGradient cloth(0, figure.shoulders(), 0, height);
    cloth.setColorAt(0, figure.clothes.lighter(118));
    cloth.setColorAt(1, figure.clothes.darker(140));
    painter.setBrush(cloth);
    painter.drawPath(ellipse({x, middle}, half, dome).united(torso));
}

void paintNeck(QPainter& painter, const Figure& figure)
{
    const double x = figure.head.x();
    const double y = figure.shoulders();
    // The neck is 0.84 head half-widths wide. It runs from 0.4 half-heights below the head's
    // centre, hidden under the head, to 12 pixels below the shoulders, hidden under the collar.
    const double neckHalf = figure.headWidth * 0.42;
    const double top = figure.head.y() + figure.headHeight * 0.4;
    QPainterPath neck;
    neck.addRoundedRect(QRectF(x - neckHalf, top, 2 * neckHalf, y - top + 12), neckHalf * 0.5, neckHalf * 0.5);
    // The neckline's width is a multiple of the neck's half-width. The collar starts and ends 8
    // pixels above the shoulder line and dips `depth` below it.
    const double opening = figure.neckline.width * neckHalf;
    QPainterPath collar;
    collar.moveTo(x - opening, y - 8);
    if (figure.neckline.pointed) {
        collar.lineTo(x, y + figure.neckline.depth);
        collar.lineTo(x + opening, y - 8);
    } else {
        collar.quadTo(x, y + figure.neckline.depth, x + opening, y - 8);
    }
    // A closed copy of the collar fills the dip with skin, joined to the neck. The open original
    // is stroked afterwards as the collar's trim.
    QPainterPath skin = collar;
    skin.closeSubpath();
    painter.setBrush(figure.skin);
    painter.drawPath(neck.united(skin));
    // The chin's shadow on the neck.
    painter.setBrush(QColor(0, 0, 0, 40));
    // A dark oval under the chin, clipped to the neck so it shades only the neck.
    painter.drawPath(ellipse({x, figure.head.y() + figure.headHeight * 0.78}, neckHalf * 1.1, figure.headHeight * 0.3)
                         .intersected(neck));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(figure.clothes.lighter(135), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(collar);
    painter.setPen(Qt::NoPen);
}

// The cap of hair over the top of the head: an oval a little larger than the head, less the face
// lowered by `fringe` (a share of the head's height) and moved aside where the hair is parted.
QPainterPath hairCap(const Figure& figure, double fringe)
{
    // The cap's centre is raised by 0.08 half-heights. The face cut from it is moved sideways by
    // parting × headWidth and down by fringe × headHeight; with fringe 0.22 and a half-height of
    // 150, the face drops 33 pixels and hair shows above it.
    const QPointF top(figure.head.x(), figure.head.y() - figure.headHeight * 0.08);
    return ellipse(top, figure.headWidth * 1.1, figure.headHeight * 1.02)
        .subtracted(ellipse(figure.head + QPointF(figure.headWidth * figure.parting, figure.headHeight * fringe),
                            figure.headWidth, figure.headHeight));
}

// The head turns a little about the base of the neck, for as long as this lives.
class TiltedHead {
public:
    TiltedHead(QPainter& painter, const Figure& figure) : painter_(painter)
    {
        // Moves the origin to the neck base, rotates, and moves it back, so the turn pivots there.
        // save in the constructor and restore in the destructor limit the tilt to this object's
        // lifetime; the head and the hair behind it turn while the clothes and neck stay upright.
        painter.save();
        painter.translate(figure.neckBase());
        painter.rotate(figure.tilt);
        painter.translate(-figure.neckBase());
    }
    ~TiltedHead() { painter_.restore(); }
    TiltedHead(const TiltedHead&) = delete;
    TiltedHead& operator=(const TiltedHead&) = delete;

private:
    QPainter& painter_;
};

// Long hair falls behind the shoulders; a bun and curls sit around the top of the head.
void paintHairBehind(QPainter& painter, const Figure& figure, SeededRandom& random)
{
    const TiltedHead tilted(painter, figure);
    const double x = figure.head.x();
    const double w = figure.headWidth;
    const double h = figure.headHeight;
    painter.setBrush(figure.hair);
    if (figure.hairStyle == Hair::shoulderLength) {
        // The fall runs down both sides of the head to 0.5 to 0.9 half-heights below the
        // shoulders. It is united with the same oval hairCap cuts from, so the top joins the cap
        // without a gap.
        const double spread = random.uniform(1.25, 1.45);
        const double end = figure.shoulders() + h * random.uniform(0.5, 0.9);
        QPainterPath fall;
        fall.moveTo(x - w * 1.08, figure.head.y());
        fall.cubicTo(x - w * 1.1, figure.head.y() + h * 0.9, x - w * spread, figure.shoulders() - h * 0.3,
                     x - w * (spread - 0.1), end);
        fall.lineTo(x + w * (spread - 0.1), end);
        fall.cubicTo(x + w * spread, figure.shoulders() - h * 0.3, x + w * 1.1, figure.head.y() + h * 0.9, x + w * 1.08,
                     figure.head.y());
        fall.closeSubpath();
        painter.drawPath(fall.united(ellipse(figure.head - QPointF(0, h * 0.08), w * 1.1, h * 1.02)));
    } else if (figure.hairStyle == Hair::bun) {
        const double radius = w * 0.46;
        // The bun is centred one half-height above the head's centre, on the top of the outline,
        // moved up to 20 pixels sideways.
        painter.drawEllipse(QPointF(x + random.uniform(-20, 20), figure.head.y() - h), radius, radius);
    } else if (figure.hairStyle == Hair::curls) {
        for (int i = 0; i <= 12; ++i) {
            // Thirteen curls from 1.05π to 1.95π, about 189 to 351 degrees. With y pointing down,
            // the sine is negative there, so they ring the top of the head.
            const double angle = std::numbers::pi * (1.05 + 0.9 * i / 12.0);
            const QPointF at(x + std::cos(angle) * w * 1.02, figure.head.y() - h * 0.05 + std::sin(angle) * h * 0.98);
            const double radius = w * random.uniform(0.26, 0.34);
            painter.drawEllipse(at, radius, radius);
        }
    }
}

void paintHead(QPainter& painter, const Figure& figure)
{
    const TiltedHead tilted(painter, figure);
    // Ears are painted at the head's sides, a little darker than the skin, for every style except
    // shoulder length.
    if (figure.hairStyle != Hair::shoulderLength) {
        painter.setBrush(figure.skin.darker(108));
        for (const double side : {-1.0, 1.0}) {
            painter.drawEllipse(QPointF(figure.head.x() + side * figure.headWidth * 0.97, figure.head.y() + 10),
                                figure.headWidth * 0.16, figure.headHeight * 0.2);
        }
    }
    // The light's centre sits up and to the left of the head's centre, with a radius of two
    // half-heights.
    QRadialGradient light(figure.head - QPointF(figure.headWidth * 0.4, figure.headHeight * 0.4),
                          figure.headHeight * 2);
    light.setColorAt(0, figure.skin.lighter(112));
    light.setColorAt(1, figure.skin.darker(112));
    painter.setBrush(light);
    painter.drawPath(ellipse(figure.head, figure.headWidth, figure.headHeight));

    painter.setBrush(figure.hair);
    // Curls lower the fringe to 0.3 of the head's height, against 0.22 for the other styles.
    painter.drawPath(hairCap(figure, figure.hairStyle == Hair::curls ? 0.3 : 0.22));
    // Light catching the hair.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 45), figure.headWidth * 0.07, Qt::SolidLine, Qt::RoundCap));
    const QRectF crown(figure.head.x() - figure.headWidth * 0.85, figure.head.y() - figure.headHeight * 0.98,
                       figure.headWidth * 1.7, figure.headHeight * 1.6);
    // drawArc measures in sixteenths of a degree: a 45-degree highlight starting at 100 degrees,
    // on the upper left of the crown.
    painter.drawArc(crown, 100 * 16, 45 * 16);
    painter.setPen(Qt::NoPen);
}

void paintVignette(QPainter& painter)
{
    // Clear out to 55% of the radius, then darkening to opacity 70 at the rim. The centre sits a
    // little above the middle of the picture.
    QRadialGradient vignette(QPointF(width / 2, height * 0.42), height * 0.8);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 70));
    painter.fillRect(QRectF(0, 0, width, height), vignette);
}

void paintInitial(QPainter& painter, const QString& initial)
{
    // A fixed badge near the top left, 26 pixels in radius, with the text centred in its bounding
    // square.
    const QPointF centre(52, 76);
    constexpr double radius = 26;
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QColor(255, 255, 255, 230));
    // Text goes through brandFont; per asset_writer.h, a QGuiApplication must exist.
    painter.setFont(brandFont({24, FontWeight::bold}));
    painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                     initial);
    painter.setPen(Qt::NoPen);
}

} // namespace

QImage paintPortrait(const PhotoAsset& photo)
{
    // The background gradient covers every pixel first, because QImage does not initialise its
    // pixels.
    QImage image(portraitSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Seeded by the whole path with '/' separators, while dressPerson seeds by the person's name
    // alone.
    SeededRandom random(photo.file.generic_string());
    const double hue = photo.hue;
    // The figure is built first, so its draws precede those of the background and scene.
    const Figure figure = figureFor(photo, random);
    paintBackground(painter, hue, random);
    paintScene(painter, hue, figure, random);
    paintHalo(painter, figure);
    paintHairBehind(painter, figure, random);
    paintClothes(painter, figure);
    paintNeck(painter, figure);
    paintHead(painter, figure);
    paintVignette(painter);
    // Without an initial, no badge is painted.
    if (photo.initial) paintInitial(painter, QString::fromStdString(*photo.initial));
    return image;
}

} // namespace zeruv::demo
