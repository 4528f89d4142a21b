// The small button pictures: mode icons, clear, arrows, list and piano.
// The mode icons show the note balls on a patch of fretboard, so each one
// previews what the mode does to the neck.

#include "Artwork.h"
#include "Ball.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <array>
#include <initializer_list>

namespace fretscape::art {

namespace {

// Draws the small button pictures into images. Each public render function takes a canvas from
// transparentCanvas with the given scale, turns on antialiasing, draws with the private helpers,
// ends the painter and passes the result through finished. The mode icons share one layering:
// paintTile lays the wooden patch, then string and fret lines go over it, then paintBall draws the
// notes, so whatever is painted later covers what came before. Drawing uses a 36-unit square
// (IconSize), except the 21-unit arrow and the 27 by 14 list icon. inactiveLook makes a dimmed
// copy of any finished icon.
constexpr int IconSize = 36;

void beginPainting(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// Stored straight (not premultiplied) so every loader sees the same colours.
QImage finished(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The rounded patch of fretboard the mode icons are drawn on.
constexpr QRectF Tile(2.5, 2.5, 31, 31);

// The wood shades from light at the top through mid to dark at the bottom of the tile, inside a
// near-black outline one unit wide.
void paintTile(QPainter &painter)
{
    QLinearGradient wood(Tile.topLeft(), Tile.bottomLeft());
    wood.setColorAt(0.0, RosewoodLight);
    wood.setColorAt(0.5, Rosewood);
    wood.setColorAt(1.0, RosewoodDark);
    painter.setPen(QPen(QColor(24, 14, 10), 1.0));
    painter.setBrush(wood);
    painter.drawRoundedRect(Tile, 4.5, 4.5);
    // A lit upper edge gives the tile some thickness.
    painter.setPen(QPen(QColor(255, 220, 180, 60), 1.0));
    painter.setBrush(Qt::NoBrush);
    // Inset by one unit on every side with the corner radius cut from 4.5 to 3.5, so the highlight
    // ring follows the outer corners at an even distance.
    painter.drawRoundedRect(Tile.adjusted(1, 1, -1, -1), 3.5, 3.5);
}

// For each height, a translucent dark line one unit lower is drawn first and the pale string on
// top of it, so the shadow shows only beneath. Both lines stop one unit inside the tile's left and
// right edges.
void paintStringLines(QPainter &painter, const std::initializer_list<qreal> &heights)
{
    painter.setBrush(Qt::NoBrush);
    for (const qreal y : heights) {
        painter.setPen(QPen(QColor(0, 0, 0, 90), 1.0));
        painter.drawLine(QPointF(Tile.left() + 1, y + 1), QPointF(Tile.right() - 1, y + 1));
        painter.setPen(QPen(QColor(210, 200, 180), 1.0));
        painter.drawLine(QPointF(Tile.left() + 1, y), QPointF(Tile.right() - 1, y));
    }
}

// A wide grey stroke, then a thin pale one 0.3 to its left, so each wire shows a highlight on one
// side; the lines run from one unit below the tile's top to one unit above its bottom.
void paintFretLines(QPainter &painter, const std::initializer_list<qreal> &positions)
{
    for (const qreal x : positions) {
        painter.setPen(QPen(QColor(120, 118, 112), 1.6));
        painter.drawLine(QPointF(x, Tile.top() + 1), QPointF(x, Tile.bottom() - 1));
        painter.setPen(QPen(QColor(220, 220, 212), 0.7));
        painter.drawLine(QPointF(x - 0.3, Tile.top() + 1), QPointF(x - 0.3, Tile.bottom() - 1));
    }
}

// A single yellow note beside the one fret, with a pencil on top. The pencil's point at (15.2,
// 14.8) is about 5.6 from the ball centre (11, 18.5), just outside its 5.5 radius.
void paintPencilIcon(QPainter &painter)
{
    paintTile(painter);
    paintStringLines(painter, {9.5, 18.5, 27.5});
    paintFretLines(painter, {18.5});
    paintBall(painter, QPointF(11, 18.5), 5.5, BallColour::Yellow);

    // The pencil lies along a diagonal, its point touching the ball.
    painter.save();
    // With y pointing down, rotating by -45 turns the local +x axis up and to the right, so the
    // pencil body rises away from the ball.
    painter.translate(15.2, 14.8);
    painter.rotate(-45);
    // Local frame: the point at the origin, the body along +x.
    const qreal half = 3.2;
    QPainterPath cone;
    cone.moveTo(0, 0);
    cone.lineTo(6, -half);
    cone.lineTo(6, half);
    cone.closeSubpath();
    painter.setPen(QPen(QColor(60, 36, 20), 0.8));
    painter.setBrush(QColor(232, 196, 150));
    painter.drawPath(cone);
    // The lead is drawn after the wooden cone and over its first 2.2 units, so its dark tip covers
    // the cone's point.
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(2.2, -1.2);
    lead.lineTo(2.2, 1.2);
    lead.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(50, 50, 56));
    painter.drawPath(lead);

    // The gradient runs across the pencil's width in the rotated frame, so the shading turns with
    // the pencil. The body (6 to 14), ferrule (14 to 16.5) and eraser (16.5 to 20) each start
    // where the last ends.
    QLinearGradient body(0, -half, 0, half);
    body.setColorAt(0.0, QColor(255, 214, 120));
    body.setColorAt(0.45, QColor(236, 168, 40));
    body.setColorAt(1.0, QColor(160, 96, 16));
    painter.setPen(QPen(QColor(70, 40, 10), 0.8));
    painter.setBrush(body);
    painter.drawRect(QRectF(6, -half, 8, 2 * half));
    QLinearGradient ferrule(0, -half, 0, half);
    ferrule.setColorAt(0.0, QColor(236, 236, 228));
    ferrule.setColorAt(0.5, QColor(180, 178, 170));
    ferrule.setColorAt(1.0, QColor(110, 108, 100));
    painter.setBrush(ferrule);
    painter.drawRect(QRectF(14, -half, 2.5, 2 * half));
    QLinearGradient eraser(0, -half, 0, half);
    eraser.setColorAt(0.0, QColor(246, 170, 170));
    eraser.setColorAt(1.0, QColor(190, 96, 96));
    painter.setBrush(eraser);
    painter.drawRoundedRect(QRectF(16.5, -half, 3.5, 2 * half), 1.2, 1.2);
    // Restoring drops the translation and rotation, so nothing drawn later with this painter
    // inherits them.
    painter.restore();
}

// A filled arrow head at the end of a path, pointing along its last direction.
void paintArrowHead(QPainter &painter, const QPointF &tip, qreal angleDegrees, qreal size,
                    const QColor &fill)
{
    // In the rotated frame the tip sits at the origin, the two back corners at -size and ±0.62
    // size, and the notch at -0.72 size, so the head points along +x. With y pointing down, a
    // positive angle turns it clockwise.
    painter.save();
    painter.translate(tip);
    painter.rotate(angleDegrees);
    QPainterPath head;
    head.moveTo(0, 0);
    head.lineTo(-size, -size * 0.62);
    head.lineTo(-size * 0.72, 0);
    head.lineTo(-size, size * 0.62);
    head.closeSubpath();
    painter.setPen(QPen(QColor(40, 24, 8), 0.8));
    painter.setBrush(fill);
    painter.drawPath(head);
    painter.restore();
}

void paintLogicalIcon(QPainter &painter)
{
    paintTile(painter);
    paintStringLines(painter, {9.5, 18.5, 27.5});
    paintFretLines(painter, {18.5});
    // A chord shape, and the curved move to its next note.
    paintBall(painter, QPointF(10, 27.5), 4.2, BallColour::Green);
    paintBall(painter, QPointF(10, 18.5), 4.2, BallColour::Yellow);
    paintBall(painter, QPointF(26, 18.5), 4.2, BallColour::Yellow);

    // The arc starts above the left yellow note and ends above the right one.
    QPainterPath arc;
    arc.moveTo(11, 12.5);
    arc.cubicTo(13, 4.5, 24, 4.0, 25.6, 11.2);
    painter.setBrush(Qt::NoBrush);
    // The dark 3.0 stroke goes first and the 1.8 gold stroke over it, leaving a 0.6 dark rim on
    // each side of the curve.
    painter.setPen(QPen(QColor(40, 24, 8), 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arc);
    painter.setPen(QPen(Gold, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arc);
    // At 75 degrees and size 5.2 the notch falls near (25.2, 10.4), so the arc's end at (25.6,
    // 11.2) lies inside the head. The tip at y 14.0 stops just above the note at (26, 18.5), whose
    // 4.2 radius reaches up to 14.3.
    paintArrowHead(painter, QPointF(26.2, 14.0), 75, 5.2, Gold);
}

void paintAllNotesIcon(QPainter &painter)
{
    paintTile(painter);
    paintStringLines(painter, {8.5, 15.5, 22.5, 29.5});
    paintFretLines(painter, {12.0, 25.0});
    // One note, found once on every string.
    for (const QPointF &centre :
         {QPointF(7.5, 22.5), QPointF(18.5, 8.5), QPointF(18.5, 29.5), QPointF(29.0, 15.5)}) {
        paintBall(painter, centre, 3.6, BallColour::Yellow);
    }
}

void paintIntervalsIcon(QPainter &painter)
{
    paintTile(painter);
    paintStringLines(painter, {9.5, 18.5, 27.5});
    // Steps climbing from the root, each labelled with its interval.
    QPainterPath steps;
    steps.moveTo(10, 27.5);
    steps.lineTo(18, 18.5);
    steps.lineTo(26, 9.5);
    // The dashed path is drawn before the balls, so its ends lie hidden under them.
    painter.setPen(QPen(QColor(236, 190, 96, 200), 1.4, Qt::DashLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(steps);
    const auto labelled = [&painter](const QPointF &centre, BallColour colour, const char *label) {
        paintBall(painter, centre, 5.6, colour);
        paintBallLabel(painter, centre, QString::fromLatin1(label), colour, 8.0);
    };
    labelled(QPointF(10, 27.5), BallColour::Green, "1");
    labelled(QPointF(18, 18.5), BallColour::Yellow, "3");
    labelled(QPointF(26, 9.5), BallColour::Yellow, "5");
}

void paintChordIcon(QPainter &painter)
{
    paintTile(painter);
    // A chord box: strings run down, frets across, the nut at the top.
    constexpr std::array<qreal, 5> strings = {8.5, 13.25, 18.0, 22.75, 27.5};
    // The strings are 4.75 apart and the frets 7.5 apart. The first fret line serves as the nut.
    constexpr std::array<qreal, 4> frets = {7.5, 15.0, 22.5, 30.0};
    painter.setPen(QPen(QColor(200, 196, 186), 1.0));
    for (const qreal y : frets)
        painter.drawLine(QPointF(strings.front(), y), QPointF(strings.back(), y));
    // Drawn after the fret lines, wider, and 0.5 past each outer string, so the nut covers the
    // first thin line.
    painter.setPen(QPen(Bone, 2.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(strings.front() - 0.5, frets.front()),
                     QPointF(strings.back() + 0.5, frets.front()));
    painter.setPen(QPen(QColor(214, 206, 190), 0.9));
    for (const qreal x : strings)
        painter.drawLine(QPointF(x, frets.front()), QPointF(x, frets.back()));

    // A dot sits halfway between frets[fret - 1] and frets[fret], so fret runs from 1 to 3 and
    // string from 0 to 4. For dot(0, 3): y = (22.5 + 30) / 2 = 26.25, x = 8.5.
    const auto dot = [&](int string, int fret, BallColour colour) {
        const qreal y
            = (frets[static_cast<std::size_t>(fret - 1)] + frets[static_cast<std::size_t>(fret)])
            / 2.0;
        paintBall(painter, QPointF(strings[static_cast<std::size_t>(string)], y), 3.3, colour);
    };
    dot(0, 3, BallColour::Green);
    dot(1, 2, BallColour::Yellow);
    dot(3, 1, BallColour::Yellow);
    dot(4, 3, BallColour::Yellow);
}

} // namespace

QImage renderModeIcon(ModeIcon icon, int scale)
{
    QImage image = transparentCanvas(QSize(IconSize, IconSize), scale);
    QPainter painter(&image);
    beginPainting(painter);
    // The switch has no default case, so a value outside the five listed leaves the canvas
    // undrawn.
    switch (icon) {
    case ModeIcon::Pencil: paintPencilIcon(painter); break;
    case ModeIcon::Logical: paintLogicalIcon(painter); break;
    case ModeIcon::AllNotes: paintAllNotesIcon(painter); break;
    case ModeIcon::Intervals: paintIntervalsIcon(painter); break;
    case ModeIcon::Chord: paintChordIcon(painter); break;
    }
    painter.end();
    return finished(image);
}

QImage inactiveLook(const QImage &active)
{
    // Converting to straight ARGB32 lets the loop read and write colour channels directly, without
    // alpha already multiplied into them.
    QImage image = active.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int grey = qGray(p);
            // Mostly grey, a trace of the colour left so it is still the same icon.
            const auto dim = [grey](int channel) {
                // Each channel is 20% its own value and 80% the pixel's grey, then scaled by 0.78
                // and lifted by 18, so results lie between 18 and 216. A channel of 255 with grey
                // 200 gives (51 + 160) * 0.78 + 18 = 182.
                return qBound(0, static_cast<int>((0.2 * channel + 0.8 * grey) * 0.78 + 18), 255);
            };
            // Alpha drops to 80%, so 255 becomes 204, and fully transparent pixels stay
            // transparent.
            line[x] = qRgba(dim(qRed(p)), dim(qGreen(p)), dim(qBlue(p)),
                            static_cast<int>(qAlpha(p) * 0.8));
        }
    }
    return image;
}

QImage renderClearIcon(int scale)
{
    QImage image = transparentCanvas(QSize(IconSize, IconSize), scale);
    QPainter painter(&image);
    beginPainting(painter);
    paintTile(painter);
    paintStringLines(painter, {9.5, 18.5, 27.5});
    paintBall(painter, QPointF(18, 9.5), 4.2, BallColour::Yellow);
    paintBall(painter, QPointF(8.5, 18.5), 4.2, BallColour::Green);
    paintBall(painter, QPointF(27.5, 18.5), 4.2, BallColour::Blue);
    paintBall(painter, QPointF(18, 27.5), 4.2, BallColour::Brown);

    // A red cross over the notes.
    QPainterPath cross;
    // The second moveTo starts a separate stroke in the same path, so one drawPath call strokes
    // both bars of the cross.
    cross.moveTo(11.5, 11.5);
    cross.lineTo(24.5, 24.5);
    cross.moveTo(24.5, 11.5);
    cross.lineTo(11.5, 24.5);
    painter.setBrush(Qt::NoBrush);
    // The cross is drawn three times: a dark wide base, a narrower red over it, then a thin pale
    // line moved 0.6 up and left as a highlight.
    painter.setPen(QPen(QColor(50, 8, 6, 220), 5.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(cross);
    painter.setPen(QPen(QColor(220, 48, 34), 3.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(cross);
    painter.setPen(QPen(QColor(255, 160, 140, 150), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(cross.translated(-0.6, -0.6));
    painter.end();
    return finished(image);
}

QImage renderArrow(ArrowDirection direction, int scale)
{
    constexpr int size = 21;
    // Drawn pointing right and turned; the shading is applied afterwards in
    // picture space so the light always falls from above.
    QPainterPath arrow;
    arrow.moveTo(2.5, 7.5);
    arrow.lineTo(10.5, 7.5);
    arrow.lineTo(10.5, 3.0);
    arrow.lineTo(18.5, 10.5);
    arrow.lineTo(10.5, 18.0);
    arrow.lineTo(10.5, 13.5);
    arrow.lineTo(2.5, 13.5);
    arrow.closeSubpath();

    qreal angle = 0;
    switch (direction) {
    case ArrowDirection::Right: angle = 0; break;
    case ArrowDirection::Down: angle = 90; break;
    case ArrowDirection::Left: angle = 180; break;
    case ArrowDirection::Up: angle = 270; break;
    }
    // Translating to the centre (10.5, 10.5), rotating and translating back turns the arrow about
    // the middle of the picture. With y pointing down, 90 degrees turns the rightward arrow to
    // point down.
    const QTransform turn = QTransform()
                                .translate(size / 2.0, size / 2.0)
                                .rotate(angle)
                                .translate(-size / 2.0, -size / 2.0);
    const QPainterPath shape = turn.map(arrow);

    QImage image = transparentCanvas(QSize(size, size), scale);
    QPainter painter(&image);
    beginPainting(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the turned shape moved 0.6 right and 1.0 down, painted first so the arrow
    // covers most of it.
    painter.drawPath(shape.translated(0.6, 1.0));

    QLinearGradient fill(0, 2, 0, 19);
    fill.setColorAt(0.0, QColor(255, 222, 140));
    fill.setColorAt(0.5, QColor(226, 160, 52));
    fill.setColorAt(1.0, QColor(150, 88, 22));
    painter.setPen(QPen(QColor(74, 40, 10), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill);
    painter.drawPath(shape);
    // A bright inner edge along the top makes the arrow look raised.
    painter.setClipPath(shape);
    painter.setPen(QPen(QColor(255, 246, 210, 150), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape.translated(0.7, 0.9));
    painter.end();
    return finished(image);
}

QImage renderListIcon(bool active, int scale)
{
    QImage image = transparentCanvas(QSize(27, 14), scale);
    QPainter painter(&image);
    beginPainting(painter);
    // Only the active state gets the golden rounded backing. The inactive state is just the rows
    // on transparency.
    if (active) {
        QLinearGradient glow(0, 0, 0, 14);
        glow.setColorAt(0.0, QColor(255, 226, 150));
        glow.setColorAt(1.0, QColor(222, 160, 60));
        painter.setPen(QPen(QColor(120, 70, 16), 1.0));
        painter.setBrush(glow);
        painter.drawRoundedRect(QRectF(0.5, 0.5, 26, 13), 3, 3);
    }
    constexpr std::array<qreal, 3> rows = {3.5, 7.0, 10.5};
    constexpr std::array<BallColour, 3> colours
        = {BallColour::Green, BallColour::Yellow, BallColour::Red};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        paintBall(painter, QPointF(4.5, rows[i]), 1.9, colours[i]);
        painter.setPen(QPen(active ? QColor(70, 36, 8) : QColor(72, 62, 54), 1.6, Qt::SolidLine,
                            Qt::RoundCap));
        // The middle row's line stops at 19 instead of 23, so the three lines do not all end at
        // the same place.
        painter.drawLine(QPointF(9, rows[i]), QPointF(i == 1 ? 19.0 : 23.0, rows[i]));
    }
    painter.end();
    return finished(image);
}

QImage renderPianoIcon(int scale)
{
    QImage image = transparentCanvas(QSize(IconSize, IconSize), scale);
    QPainter painter(&image);
    beginPainting(painter);

    // The cheek of the case behind the keys.
    const QRectF body(2.5, 6.5, 31, 24);
    QLinearGradient caseWood(body.topLeft(), body.bottomLeft());
    caseWood.setColorAt(0.0, RosewoodLight);
    caseWood.setColorAt(1.0, RosewoodDark);
    painter.setPen(QPen(QColor(24, 14, 10), 1.0));
    painter.setBrush(caseWood);
    painter.drawRoundedRect(body, 3, 3);

    constexpr int whiteKeys = 5;
    const qreal left = 4.5;
    // 27 / 5 gives keys 5.4 wide, spanning x from 4.5 to 31.5.
    const qreal keyWidth = 27.0 / whiteKeys;
    const qreal top = 10.5;
    const qreal bottom = 28.5;
    for (int i = 0; i < whiteKeys; ++i) {
        const QRectF key(left + i * keyWidth, top, keyWidth, bottom - top);
        QLinearGradient ivory(key.topLeft(), key.bottomLeft());
        ivory.setColorAt(0.0, QColor(252, 248, 236));
        ivory.setColorAt(0.85, QColor(238, 232, 216));
        ivory.setColorAt(1.0, QColor(196, 188, 170));
        painter.setPen(QPen(QColor(120, 112, 100), 0.8));
        painter.setBrush(ivory);
        painter.drawRoundedRect(key, 0.8, 0.8);
    }
    // Black keys between the 1st/2nd, 2nd/3rd and 4th/5th white keys.
    for (const int after : {1, 2, 4}) {
        // Each black key is centred on the boundary between two white keys; after = 1 puts it at
        // 9.9, spanning 8.0 to 11.8. It starts 0.5 above the white keys and is drawn after them,
        // so it covers their upper part.
        const QRectF key(left + after * keyWidth - 1.9, top - 0.5, 3.8, 10.5);
        QLinearGradient ebony(key.topLeft(), key.topRight());
        ebony.setColorAt(0.0, QColor(70, 66, 64));
        ebony.setColorAt(0.35, QColor(26, 24, 24));
        ebony.setColorAt(1.0, QColor(8, 8, 8));
        painter.setPen(QPen(QColor(0, 0, 0), 0.7));
        painter.setBrush(ebony);
        painter.drawRoundedRect(key, 0.7, 0.7);
    }
    painter.end();
    return finished(image);
}

} // namespace fretscape::art
