/*
 * Draws the twelve zodiac animals in code, from Qt painter primitives in a 64-unit box. The small
 * helpers each set their own pen and brush before drawing, so no painter state carries from one
 * shape to the next unless a drawing sets it by hand. Within each animal, later shapes cover
 * earlier ones, so parts meant to sit behind are painted first. A table pairs each animal's badge
 * colour with its drawing function in index order, monkey first. zodiacPicture paints the badge
 * and then the animal; an index outside 0..11 gets a painting function that draws nothing.
 */
#include "date/zodiac_pictures.h"

#include "shell/program_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace vizadivu {
namespace {

// Every animal is drawn in a 64-unit box on a round badge of its own colour.
void disc(QPainter& p, QPointF centre, double radius, QColor colour) {
    // The pen is switched off so the disc has no stroked edge.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

void oval(QPainter& p, QPointF centre, double width, double height, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Width and height are full sizes, halved because drawEllipse takes radii: oval 26 by 17 draws
    // radii 13 and 8.5.
    p.drawEllipse(centre, width / 2, height / 2);
}

void tiltedOval(QPainter& p, QPointF centre, double width, double height, double degrees,
                QColor colour) {
    // save and restore keep the translation and rotation to this one oval. Drawing it at the
    // origin makes it turn about its own centre.
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    oval(p, {0, 0}, width, height, colour);
    p.restore();
}

void line(QPainter& p, QPointF from, QPointF to, double width, QColor colour) {
    // Round caps and joins give every stroke rounded tips.
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
}

void shape(QPainter& p, const QPainterPath& path, QColor fill, QColor outline = Qt::transparent,
           double width = 0) {
    // A width of zero or less means fill only, with no outline.
    p.setPen(width > 0 ? QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                       : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

void curve(QPainter& p, const QPainterPath& path, double width, QColor colour) {
    // The transparent fill leaves open paths as bare strokes, so the brush does not fill the area
    // their ends would enclose.
    shape(p, path, Qt::transparent, colour, width);
}

void eyes(QPainter& p, double y, double left, double right, double radius = 2.4) {
    disc(p, {left, y}, radius, QColor(0x22, 0x1c, 0x18));
    disc(p, {right, y}, radius, QColor(0x22, 0x1c, 0x18));
}

// The ear discs come before the head. The head disc of radius 19 reaches x 13 and 51, so only the
// outer part of each ear ring shows.
void drawMonkey(QPainter& p) {
    const QColor fur(0x8a, 0x55, 0x2e);
    const QColor skin(0xf3, 0xcf, 0xa5);
    disc(p, {14, 31}, 8, fur);
    disc(p, {50, 31}, 8, fur);
    disc(p, {14, 31}, 4, skin);
    disc(p, {50, 31}, 4, skin);
    disc(p, {32, 32}, 19, fur);
    disc(p, {26, 29}, 8, skin);
    disc(p, {38, 29}, 8, skin);
    oval(p, {32, 41}, 26, 17, skin);
    eyes(p, 29, 26, 38);
    // These are the two nostrils, in the fur colour on the skin muzzle.
    disc(p, {30, 38}, 1.2, fur);
    disc(p, {34, 38}, 1.2, fur);
    // The control point at y 47 lies below both ends, so the curve sags into a smile.
    QPainterPath mouth({27, 43});
    mouth.quadTo(32, 47, 37, 43);
    curve(p, mouth, 1.6, fur);
}

// The tail is painted first so the white body covers its root.
void drawRooster(QPainter& p) {
    const QColor red(0xd8, 0x2a, 0x20);
    QPainterPath tail({44, 40});
    tail.cubicTo(52, 34, 56, 24, 54, 16);
    tail.cubicTo(60, 24, 60, 40, 48, 48);
    shape(p, tail, QColor(0x2f, 0x6b, 0x3a));
    disc(p, {28, 18}, 5, red);
    disc(p, {34, 15}, 5.5, red);
    disc(p, {40, 18}, 5, red);
    // The body is the one outlined shape here. This pen holds only until shape resets it for the
    // beak.
    p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(33, 35), 15, 16);
    QPainterPath beak({19, 31});
    beak.lineTo(9, 35);
    beak.lineTo(19, 38);
    beak.closeSubpath();
    shape(p, beak, QColor(0xf2, 0xb1, 0x1c));
    // The red oval below the beak is the wattle.
    oval(p, {22, 44}, 7, 10, red);
    disc(p, {27, 30}, 2.5, QColor(0x22, 0x1c, 0x18));
}

void drawDog(QPainter& p) {
    const QColor ear(0x6b, 0x43, 0x24);
    disc(p, {32, 33}, 17, QColor(0xd9, 0xa0, 0x62));
    // The ears are tilted 18 degrees the opposite ways to mirror each other, and are drawn after
    // the head so they overlap its sides.
    tiltedOval(p, {15, 34}, 10, 20, 18, ear);
    tiltedOval(p, {49, 34}, 10, 20, -18, ear);
    oval(p, {32, 43}, 18, 13, QColor(0xf7, 0xe6, 0xcc));
    oval(p, {32, 38}, 8, 5.5, QColor(0x22, 0x1c, 0x18));
    // The line runs from under the nose down the muzzle; the pink oval below is the tongue.
    line(p, {32, 40}, {32, 45}, 1.4, QColor(0x22, 0x1c, 0x18));
    oval(p, {32, 49}, 5, 6, QColor(0xe8, 0x6a, 0x7a));
    eyes(p, 29, 25, 39);
}

void drawBoar(QPainter& p) {
    const QColor hide(0x5a, 0x3b, 0x26);
    // Both ear triangles are closed subpaths of one path, so a single shape call fills them.
    QPainterPath ears({14, 24});
    ears.lineTo(18, 9);
    ears.lineTo(28, 19);
    ears.closeSubpath();
    ears.moveTo(50, 24);
    ears.lineTo(46, 9);
    ears.lineTo(36, 19);
    ears.closeSubpath();
    shape(p, ears, hide);
    oval(p, {32, 34}, 42, 34, hide);
    // These are three bristles on top, each leaning one unit right from y 17 to y 12.
    for (double x : {26.0, 32.0, 38.0}) {
        line(p, {x, 17}, {x + 1, 12}, 2, hide);
    }
    // The two tusk shapes each curve out from the snout and close back with a straight edge.
    QPainterPath tusks({21, 45});
    tusks.quadTo(16, 42, 17, 35);
    tusks.lineTo(23, 42);
    tusks.closeSubpath();
    tusks.moveTo(43, 45);
    tusks.quadTo(48, 42, 47, 35);
    tusks.lineTo(41, 42);
    tusks.closeSubpath();
    shape(p, tusks, QColor(0xfb, 0xf6, 0xe8));
    oval(p, {32, 42}, 19, 13, QColor(0xe2, 0x9c, 0x96));
    oval(p, {28, 42}, 2.4, 3.6, hide);
    oval(p, {36, 42}, 2.4, 3.6, hide);
    eyes(p, 30, 24, 40, 2);
}

void drawRat(QPainter& p) {
    const QColor fur(0x8d, 0x8f, 0x99);
    const QColor pink(0xf0, 0xa8, 0xb4);
    disc(p, {18, 20}, 10, fur);
    disc(p, {46, 20}, 10, fur);
    disc(p, {18, 20}, 6, pink);
    disc(p, {46, 20}, 6, pink);
    // Three cubics make a rounded crown and narrow to the chin at (32, 53), where the pink nose
    // sits.
    QPainterPath head({14, 32});
    head.cubicTo(14, 18, 50, 18, 50, 32);
    head.cubicTo(50, 40, 38, 48, 32, 53);
    head.cubicTo(26, 48, 14, 40, 14, 32);
    shape(p, head, fur);
    disc(p, {32, 51}, 2.6, pink);
    eyes(p, 33, 25, 39);
    const QColor whisker(0x4a, 0x4a, 0x52);
    line(p, {28, 47}, {13, 44}, 1, whisker);
    line(p, {28, 48}, {14, 50}, 1, whisker);
    line(p, {36, 47}, {51, 44}, 1, whisker);
    line(p, {36, 48}, {50, 50}, 1, whisker);
}

void drawOx(QPainter& p) {
    const QColor hide(0x3b, 0x30, 0x2b);
    // The horns are two open subpaths stroked 5 wide. They come first so the head covers their
    // roots.
    QPainterPath horns({22, 22});
    horns.cubicTo(14, 20, 9, 14, 10, 6);
    horns.moveTo(42, 22);
    horns.cubicTo(50, 20, 55, 14, 54, 6);
    curve(p, horns, 5, QColor(0xee, 0xe3, 0xc4));
    tiltedOval(p, {12, 29}, 12, 7, -20, hide);
    tiltedOval(p, {52, 29}, 12, 7, 20, hide);
    // drawRoundedRect goes through no helper, so the pen and brush are set here by hand.
    p.setPen(Qt::NoPen);
    p.setBrush(hide);
    // The head is a 26 by 36 rectangle from (19, 15) with corners of radius 11.
    p.drawRoundedRect(QRectF(19, 15, 26, 36), 11, 11);
    oval(p, {32, 22}, 8, 7, Qt::white);
    oval(p, {32, 47}, 24, 13, QColor(0xe6, 0xa6, 0x9c));
    disc(p, {27, 47}, 1.8, hide);
    disc(p, {37, 47}, 1.8, hide);
    // The white discs of radius 2.6 are the eye whites; the dark eyes of radius 1.4 sit on them.
    disc(p, {26, 31}, 2.6, Qt::white);
    disc(p, {38, 31}, 2.6, Qt::white);
    eyes(p, 31, 26, 38, 1.4);
}

void drawTiger(QPainter& p) {
    const QColor orange(0xf0, 0x8c, 0x1e);
    const QColor black(0x22, 0x1c, 0x18);
    disc(p, {17, 17}, 7, orange);
    disc(p, {47, 17}, 7, orange);
    disc(p, {17, 17}, 3, black);
    disc(p, {47, 17}, 3, black);
    disc(p, {32, 34}, 20, orange);
    line(p, {32, 15}, {32, 22}, 2.4, black);
    line(p, {26, 16}, {27.5, 21}, 2.2, black);
    line(p, {38, 16}, {36.5, 21}, 2.2, black);
    // The test y < 34 bends each cheek stripe toward the middle: y 31 ends at 32 and y 37 ends at
    // 36.
    for (double y : {31.0, 37.0}) {
        line(p, {12.5, y}, {19, y + (y < 34 ? 1 : -1)}, 2.2, black);
        line(p, {51.5, y}, {45, y + (y < 34 ? 1 : -1)}, 2.2, black);
    }
    disc(p, {28, 43}, 6.5, Qt::white);
    disc(p, {36, 43}, 6.5, Qt::white);
    QPainterPath nose({28.5, 38});
    nose.lineTo(35.5, 38);
    nose.lineTo(32, 42);
    nose.closeSubpath();
    shape(p, nose, QColor(0xd9, 0x5b, 0x6a));
    // Yellow irises go under smaller dark pupils.
    disc(p, {25, 30}, 3, QColor(0xf6, 0xe7, 0x5c));
    disc(p, {39, 30}, 3, QColor(0xf6, 0xe7, 0x5c));
    eyes(p, 30, 25, 39, 1.6);
}

void drawRabbit(QPainter& p) {
    const QColor outline(0xa0, 0x9c, 0xb0);
    const QColor pink(0xf2, 0xa5, 0xbc);
    // The outlined pen is set again before the face, because the oval calls for the inner ears
    // switch the pen off.
    p.setPen(QPen(outline, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 17), 5, 14);
    p.drawEllipse(QPointF(40, 17), 5, 14);
    oval(p, {24, 18}, 4.5, 19, pink);
    oval(p, {40, 18}, 4.5, 19, pink);
    p.setPen(QPen(outline, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(32, 41), 16, 14);
    eyes(p, 38, 26, 38, 2.3);
    disc(p, {32, 44}, 2.2, pink);
    // Two quadratics meet at (32, 46) under the nose, forming the two halves of the mouth.
    QPainterPath mouth({28, 48});
    mouth.quadTo(32, 50, 32, 46);
    mouth.quadTo(32, 50, 36, 48);
    curve(p, mouth, 1.2, outline);
}

void drawDragon(QPainter& p) {
    const QColor green(0x2e, 0x9a, 0x5a);
    const QColor dark(0x1c, 0x5e, 0x37);
    const QColor gold(0xd9, 0xa4, 0x1e);
    // Each antler is a main stroke plus a side tine, started by moveTo so the strokes do not join.
    QPainterPath antlers({25, 20});
    antlers.lineTo(18, 6);
    antlers.moveTo(21, 12);
    antlers.lineTo(13, 10);
    antlers.moveTo(39, 20);
    antlers.lineTo(46, 6);
    antlers.moveTo(43, 12);
    antlers.lineTo(51, 10);
    curve(p, antlers, 3, gold);
    // The whiskers come before the head so it covers their roots.
    QPainterPath whiskers({21, 45});
    whiskers.cubicTo(12, 44, 10, 54, 4, 54);
    whiskers.moveTo(43, 45);
    whiskers.cubicTo(52, 44, 54, 54, 60, 54);
    curve(p, whiskers, 2, dark);
    oval(p, {32, 34}, 32, 30, green);
    oval(p, {32, 45}, 24, 13, QColor(0x8c, 0xd6, 0x8e));
    disc(p, {28, 44}, 1.6, dark);
    disc(p, {36, 44}, 1.6, dark);
    disc(p, {25, 30}, 4.2, QColor(0xf8, 0xe0, 0x4a));
    disc(p, {39, 30}, 4.2, QColor(0xf8, 0xe0, 0x4a));
    eyes(p, 30, 25, 39, 2);
    // The short dark lines slant down toward the middle as brows.
    line(p, {20, 24}, {28, 26}, 2.2, dark);
    line(p, {44, 24}, {36, 26}, 2.2, dark);
}

void drawSnake(QPainter& p) {
    const QColor green(0x5c, 0x9e, 0x2e);
    // The body is one open path of four cubics stroked 7 wide. It runs from (46, 40) round the
    // bottom and up to the head at (36, 20).
    QPainterPath coil({46, 40});
    coil.cubicTo(58, 44, 54, 56, 32, 56);
    coil.cubicTo(10, 56, 8, 44, 22, 40);
    coil.cubicTo(30, 38, 42, 38, 44, 32);
    coil.cubicTo(46, 26, 40, 22, 36, 20);
    curve(p, coil, 7, green);
    const QColor belly(0xd9, 0xec, 0x8c);
    // These three pale dots lie along the bottom of the coil.
    for (const QPointF dot : {QPointF(32, 56), QPointF(18, 53), QPointF(46, 55)}) {
        disc(p, dot, 1.6, belly);
    }
    QPainterPath tongue({24, 19});
    tongue.lineTo(17, 19);
    tongue.lineTo(14, 16);
    // moveTo back to the fork point starts the second prong. The tongue is drawn before the head
    // so the head oval covers its root.
    tongue.moveTo(17, 19);
    tongue.lineTo(14, 22);
    curve(p, tongue, 1.4, QColor(0xd8, 0x2a, 0x20));
    oval(p, {32, 19}, 16, 11, green);
    disc(p, {30, 17}, 1.8, QColor(0x22, 0x1c, 0x18));
}

void drawHorse(QPainter& p) {
    const QColor coat(0xa0, 0x5a, 0x2c);
    const QColor mane(0x3a, 0x24, 0x16);
    // The ear is filled before the head so the head covers its base.
    QPainterPath ear({34, 13});
    ear.lineTo(39, 3);
    ear.lineTo(42, 14);
    ear.closeSubpath();
    shape(p, ear, coat);
    // The closed outline runs from the neck bottom, over the crown, round the muzzle and back down
    // the throat.
    QPainterPath head({46, 58});
    head.lineTo(47, 30);
    head.cubicTo(46, 18, 40, 10, 32, 11);
    head.cubicTo(24, 14, 16, 26, 11, 35);
    head.cubicTo(9, 40, 14, 43, 19, 41);
    head.cubicTo(24, 38, 28, 38, 31, 42);
    head.lineTo(29, 58);
    head.closeSubpath();
    shape(p, head, coat);
    QPainterPath maneLine({40, 12});
    maneLine.cubicTo(50, 18, 52, 34, 53, 56);
    curve(p, maneLine, 6, mane);
    oval(p, {13, 37}, 7, 6, QColor(0x6e, 0x3b, 0x1c));
    disc(p, {14, 36}, 1.3, mane);
    disc(p, {30, 22}, 2.3, QColor(0x22, 0x1c, 0x18));
}

void drawSheep(QPainter& p) {
    const QColor wool(0xfb, 0xf8, 0xee);
    const QColor outline(0xb8, 0xb0, 0x9a);
    p.setPen(QPen(outline, 1));
    p.setBrush(wool);
    // Ten discs at 36-degree steps on a circle of radius 18 make the fleece: i 0 sits at (50, 32),
    // i 5 at about (14, 32).
    for (int i = 0; i < 10; ++i) {
        // Degrees are turned into radians for cos and sin.
        const double angle = i * 36.0 * 3.14159265358979 / 180.0;
        p.drawEllipse(QPointF(32 + 18 * std::cos(angle), 32 + 18 * std::sin(angle)), 8, 8);
    }
    // This wool disc covers the inner halves of the ring discs, so their outlines show only round
    // the rim.
    disc(p, {32, 32}, 19, wool);
    const QColor face(0x4a, 0x44, 0x40);
    tiltedOval(p, {20, 35}, 11, 5, 20, face);
    tiltedOval(p, {44, 35}, 11, 5, -20, face);
    oval(p, {32, 39}, 16, 21, face);
    // Three wool discs across the top of the face form the forelock.
    disc(p, {28, 27}, 5, wool);
    disc(p, {36, 27}, 5, wool);
    disc(p, {32, 25}, 5, wool);
    disc(p, {28, 37}, 2.2, Qt::white);
    disc(p, {36, 37}, 2.2, Qt::white);
    eyes(p, 37, 28, 36, 1.2);
}

// The badge colour and a plain function that draws the animal over the badge.
struct ZodiacDrawing {
    QColor badge;
    void (*draw)(QPainter&);
};

// The table is built on the first call and kept; index 0 is the monkey and index 11 the sheep.
const std::array<ZodiacDrawing, 12>& drawings() {
    static const std::array<ZodiacDrawing, 12> kDrawings{{
        {QColor(0xf9, 0xe4, 0xc4), drawMonkey},
        {QColor(0xfc, 0xdc, 0xd6), drawRooster},
        {QColor(0xdc, 0xe8, 0xfa), drawDog},
        {QColor(0xea, 0xdf, 0xcb), drawBoar},
        {QColor(0xe6, 0xe4, 0xf2), drawRat},
        {QColor(0xd9, 0xee, 0xd0), drawOx},
        {QColor(0xfd, 0xf0, 0xb8), drawTiger},
        {QColor(0xea, 0xdc, 0xf7), drawRabbit},
        {QColor(0xcf, 0xf0, 0xe6), drawDragon},
        {QColor(0xee, 0xf6, 0xcf), drawSnake},
        {QColor(0xf7, 0xdf, 0xc8), drawHorse},
        {QColor(0xd4, 0xe9, 0xf7), drawSheep},
    }};
    return kDrawings;
}

} // namespace

QPixmap zodiacPicture(int index, int logicalSize) {
    if (index < 0 || index >= 12) {
        // 64 is the drawing box passed with the requested logical size.
        return paintedPicture(logicalSize, 64, [](QPainter&) {});
    }
    // The check above keeps the index within 0..11, so the cast cannot wrap.
    const ZodiacDrawing& drawing = drawings()[static_cast<std::size_t>(index)];
    return paintedPicture(logicalSize, 64, [&drawing](QPainter& p) {
        // The badge of radius 31.5 centred in the 64 box leaves half a unit of margin and is
        // painted before the animal so it lies underneath.
        disc(p, {32, 32}, 31.5, drawing.badge);
        drawing.draw(p);
    });
}

} // namespace vizadivu
