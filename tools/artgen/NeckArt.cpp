// The guitar neck: headstock end, nut, rosewood board with frets and inlays,
// and six strings, all laid out through the built-in note-button places.

#include "Artwork.h"
#include "NeckGeometry.h"
#include "Palette.h"
#include "Wood.h"

#include "core/Fretboard.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace fretscape::art {

namespace {

void strokeLine(QPainter &painter, const QPolygonF &line, const QColor &colour, qreal width,
                const QPointF &offset = {})
{
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line.translated(offset));
}

void paintBoard(QPainter &painter, int scale)
{
    const WoodLook rosewood{RosewoodDark, Rosewood, RosewoodLight, 0x5eed01u,
                            90.0f,        2.2f,     1.9f,          0.9f};
    painter.drawImage(0, 0, woodTexture(QSize(NeckWidth, NeckHeight), rosewood, scale));

    // The board's edges round off towards the sides of the neck, with a
    // thin dark binding at the very edge.
    const auto edge = [&](qreal from, qreal to) {
        QLinearGradient shade(0, from, 0, to);
        shade.setColorAt(0.0, QColor(10, 5, 2, 230));
        shade.setColorAt(0.2, QColor(10, 5, 2, 200));
        shade.setColorAt(0.25, QColor(12, 6, 3, 110));
        shade.setColorAt(1.0, QColor(12, 6, 3, 0));
        painter.fillRect(QRectF(0, qMin(from, to), NeckWidth, qAbs(to - from)), shade);
    };
    edge(0, 8);
    edge(NeckHeight, NeckHeight - 8);
}

void paintHeadstock(QPainter &painter, const QPolygonF &nut, int scale)
{
    QPolygonF area = nut;
    area << QPointF(0, NeckHeight) << QPointF(0, 0);
    QPainterPath clip;
    clip.addPolygon(area);

    painter.save();
    painter.setClipPath(clip);
    const WoodLook mahogany{MahoganyDark, Mahogany, MahoganyLight, 0x5eed02u,
                            60.0f,        3.0f,     1.5f,          0.5f};
    painter.drawImage(0, 0, woodTexture(QSize(40, NeckHeight), mahogany, scale));
    // The headstock tilts back from the nut, so it darkens away from it.
    QLinearGradient tilt(0, 0, 34, 0);
    tilt.setColorAt(0.0, QColor(20, 8, 2, 120));
    tilt.setColorAt(1.0, QColor(20, 8, 2, 0));
    painter.fillRect(QRectF(0, 0, 40, NeckHeight), tilt);
    // A clear lacquer sheen.
    QLinearGradient sheen(0, 0, 0, NeckHeight);
    sheen.setColorAt(0.0, QColor(255, 220, 180, 40));
    sheen.setColorAt(0.45, QColor(255, 220, 180, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 60));
    painter.fillRect(QRectF(0, 0, 40, NeckHeight), sheen);
    painter.restore();
}

void paintInlay(QPainter &painter, const QPointF &centre, qreal diameter)
{
    const qreal r = diameter / 2.0;
    painter.setPen(Qt::NoPen);
    // Set into the wood: a darker ring of glue line around the pearl.
    painter.setBrush(QColor(22, 12, 8, 160));
    painter.drawEllipse(centre, r + 0.7, r + 0.7);

    QRadialGradient pearl(centre, r, centre + QPointF(-0.35 * r, -0.35 * r));
    pearl.setColorAt(0.0, QColor(252, 250, 240));
    pearl.setColorAt(0.45, QColor(232, 228, 214));
    pearl.setColorAt(0.8, QColor(206, 200, 196));
    pearl.setColorAt(1.0, QColor(170, 160, 150));
    painter.setBrush(pearl);
    painter.drawEllipse(centre, r, r);
    // A faint play of colour, as mother of pearl has.
    QLinearGradient shimmer(centre + QPointF(-r, -r), centre + QPointF(r, r));
    shimmer.setColorAt(0.0, QColor(190, 230, 220, 0));
    shimmer.setColorAt(0.5, QColor(200, 225, 235, 60));
    shimmer.setColorAt(0.75, QColor(240, 210, 225, 50));
    shimmer.setColorAt(1.0, QColor(240, 210, 225, 0));
    painter.setBrush(shimmer);
    painter.drawEllipse(centre, r, r);
}

void paintInlays(QPainter &painter)
{
    struct Inlay {
        int fret;
        int lowerString;
    };
    constexpr std::array<Inlay, 10> inlays = {{
        {3, 3},
        {5, 3},
        {7, 3},
        {9, 3},
        {12, 2},
        {12, 4},
        {15, 3},
        {17, 3},
        {19, 3},
        {21, 3},
    }};
    for (const Inlay &inlay : inlays) {
        // Dots shrink a little as the frets close up.
        const qreal diameter = 9.6 - 2.2 * (inlay.fret - 3) / 18.0;
        paintInlay(painter, inlayCentre(inlay.fret, inlay.lowerString), diameter);
    }
}

void paintFretWire(QPainter &painter, const QPolygonF &wire)
{
    // Shadow on the wood to the lower right of the crown.
    strokeLine(painter, wire, QColor(10, 4, 2, 110), 3.0, QPointF(1.6, 0.5));
    strokeLine(painter, wire, QColor(84, 80, 72), 3.2);
    strokeLine(painter, wire, QColor(164, 162, 152), 2.4);
    // The crown catches the light slightly left of its middle.
    strokeLine(painter, wire, QColor(232, 230, 220), 1.0, QPointF(-0.4, 0));
}

void paintNut(QPainter &painter, const QPolygonF &nut)
{
    strokeLine(painter, nut, QColor(10, 4, 2, 130), 3.0, QPointF(3.0, 0.5));
    strokeLine(painter, nut, QColor(150, 138, 110), 5.4);
    strokeLine(painter, nut, Bone, 4.4);
    strokeLine(painter, nut, QColor(250, 246, 232), 1.4, QPointF(-0.8, 0));
    strokeLine(painter, nut, QColor(196, 184, 156), 1.0, QPointF(1.6, 0));
}

struct StringLook {
    qreal width;
    bool wound;
};

void paintString(QPainter &painter, int string, const StringLook &look)
{
    const QPolygonF line = stringLine(string);
    // Strings stand above the board, so their shadow falls a little below.
    strokeLine(painter, line, QColor(0, 0, 0, 60), look.width + 1.6, QPointF(0.6, 2.2));
    strokeLine(painter, line, QColor(0, 0, 0, 90), look.width, QPointF(0.6, 1.8));

    if (look.wound) {
        strokeLine(painter, line, QColor(74, 52, 26), look.width + 0.6);
        strokeLine(painter, line, QColor(186, 142, 84), look.width - 0.2);
        // The winding: fine ridges across the string.
        QPen ridges(QColor(104, 72, 36, 150), look.width - 0.2, Qt::CustomDashLine, Qt::FlatCap);
        const qreal unit = look.width - 0.2;
        ridges.setDashPattern({0.7 / unit, 1.1 / unit});
        painter.setPen(ridges);
        painter.drawPolyline(line);
        strokeLine(painter, line, QColor(240, 214, 160, 200), 0.8, QPointF(0, -look.width * 0.22));
    } else {
        strokeLine(painter, line, QColor(88, 90, 94), look.width + 0.5);
        strokeLine(painter, line, QColor(206, 208, 212), look.width - 0.1);
        strokeLine(painter, line, QColor(250, 250, 246, 170), 0.6, QPointF(0, -look.width * 0.2));
    }
}

void paintStrings(QPainter &painter)
{
    // Strings 1..6, low E to high E.
    constexpr std::array<StringLook, StringCount> looks = {{
        {3.0, true},
        {2.6, true},
        {2.2, true},
        {1.8, true},
        {1.3, false},
        {1.0, false},
    }};
    for (int string = 1; string <= StringCount; ++string)
        paintString(painter, string, looks[static_cast<std::size_t>(string - 1)]);
}

} // namespace

QImage renderNeck(int scale)
{
    QImage neck = canvas(QSize(NeckWidth, NeckHeight), QImage::Format_RGB32, scale);
    QPainter painter(&neck);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QPolygonF nut = fretLine(0);
    paintBoard(painter, scale);
    paintHeadstock(painter, nut, scale);
    paintInlays(painter);
    for (int wire = 1; wire <= LastFret; ++wire)
        paintFretWire(painter, fretLine(wire));
    paintNut(painter, nut);
    paintStrings(painter);
    painter.end();
    return neck;
}

} // namespace fretscape::art
