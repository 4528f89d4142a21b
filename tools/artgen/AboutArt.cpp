// The About window's pictures: its background with the title, version and a
// few lines of text, and the puzzle picture of a guitar on the shore at
// sunset. Also the small picture of the print options window.

#include "Artwork.h"
#include "Ball.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace fretscape::art {

namespace {

void paintText(QPainter &painter, const QPointF &at, const QFont &font, const QColor &colour,
               const QString &text)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(at, text);
}

} // namespace

QImage renderAboutPicture(const QString &version, int scale)
{
    QImage picture = canvas(QSize(AboutWidth, AboutHeight), QImage::Format_RGB32, scale);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The puzzle sits in a frame at the left; its buttons cover 6..140 x 11..145.
    painter.setPen(QPen(QColor(196, 186, 168), 1.0));
    painter.setBrush(QColor(244, 240, 232));
    painter.drawRoundedRect(QRectF(2.5, 7.5, 141, 141), 4, 4);

    // Title, in the wood colour of the neck, with a gold rule under it.
    const QColor ink(58, 36, 27);
    paintText(painter, QPointF(176, 44), labelFont(34), ink, QStringLiteral("Fretscape"));
    QLinearGradient rule(176, 0, 492, 0);
    rule.setColorAt(0.0, Gold);
    rule.setColorAt(1.0, QColor(236, 190, 96, 0));
    painter.fillRect(QRectF(176, 52, 316, 2), rule);
    paintText(painter, QPointF(176, 70), labelFont(12, QFont::Normal), QColor(120, 96, 80),
              QStringLiteral("Version ") + version);

    // The five note colours, as the neck shows them.
    constexpr std::array<BallColour, 5> colours
        = {BallColour::Yellow, BallColour::Green, BallColour::Red, BallColour::Blue,
           BallColour::Brown};
    for (std::size_t i = 0; i < colours.size(); ++i)
        paintBall(painter, QPointF(432 + 14.0 * static_cast<qreal>(i), 31), 6, colours[i]);

    const QFont body = labelFont(12, QFont::Normal);
    const QColor text(40, 36, 32);
    paintText(painter, QPointF(176, 92), body, text,
              QStringLiteral("Chords and scales on the guitar neck: mark notes,"));
    paintText(painter, QPointF(176, 108), body, text,
              QStringLiteral("find every chord and scale that holds them, see"));
    paintText(painter, QPointF(176, 124), body, text,
              QStringLiteral("them in playable shapes and hear them played."));
    paintText(painter, QPointF(176, 145), labelFont(11, QFont::Normal), QColor(120, 96, 80),
              QStringLiteral("Slide the squares at the left back into their places."));

    // The link along the last line; the window lays an invisible strip over it.
    QFont link = labelFont(10, QFont::Normal);
    link.setUnderline(true);
    paintText(painter, QPointF(176, 168), link, QColor(30, 80, 170),
              QStringLiteral("Fretscape home page and help"));
    painter.end();
    return picture;
}

namespace {

// A guitar lying across the picture, drawn along the x axis with the body's
// centre at the origin.
void paintGuitar(QPainter &painter)
{
    QPainterPath body;
    body.addEllipse(QPointF(-14, 0), 24, 21);
    body.addEllipse(QPointF(14, 0), 18, 16);
    body.setFillRule(Qt::WindingFill);
    QLinearGradient wood(0, -22, 0, 22);
    wood.setColorAt(0.0, QColor(236, 170, 86));
    wood.setColorAt(0.5, QColor(210, 132, 52));
    wood.setColorAt(1.0, QColor(150, 84, 30));
    painter.setPen(QPen(QColor(90, 46, 18), 1.6));
    painter.setBrush(wood);
    painter.drawPath(body.simplified());

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 24, 14));
    painter.drawEllipse(QPointF(6, 0), 7, 7);
    painter.setBrush(QColor(70, 40, 20));
    painter.drawRect(QRectF(-30, -6, 5, 12)); // the bridge

    // Neck, frets and head.
    painter.setBrush(Rosewood);
    painter.drawRect(QRectF(14, -4, 62, 8));
    painter.setPen(QPen(Nickel, 0.8));
    for (int i = 0; i < 9; ++i)
        painter.drawLine(QPointF(20 + 6.5 * i, -4), QPointF(20 + 6.5 * i, 4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 46, 18));
    painter.drawRoundedRect(QRectF(75, -6, 16, 12), 2, 2);
    painter.setBrush(Nickel);
    for (int i = 0; i < 3; ++i) {
        painter.drawEllipse(QPointF(79 + 5.0 * i, -7.5), 1.6, 1.6);
        painter.drawEllipse(QPointF(79 + 5.0 * i, 7.5), 1.6, 1.6);
    }
    painter.setPen(QPen(QColor(250, 244, 226), 0.5));
    for (int i = 0; i < 6; ++i) {
        const qreal y = -3 + 1.2 * i;
        painter.drawLine(QPointF(-28, y), QPointF(80, y));
    }
}

} // namespace

QImage renderPuzzlePicture(int scale)
{
    QImage picture = canvas(QSize(PuzzleSize, PuzzleSize), QImage::Format_RGB32, scale);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 78);
    sky.setColorAt(0.0, QColor(92, 72, 160));
    sky.setColorAt(0.55, QColor(236, 120, 110));
    sky.setColorAt(1.0, QColor(255, 196, 120));
    painter.fillRect(QRect(0, 0, PuzzleSize, 78), sky);

    QRadialGradient glow(QPointF(96, 70), 40);
    glow.setColorAt(0.0, QColor(255, 236, 150, 220));
    glow.setColorAt(1.0, QColor(255, 236, 150, 0));
    painter.fillRect(QRect(40, 20, 92, 58), glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 214, 92));
    painter.drawEllipse(QPointF(96, 70), 15, 15);

    QLinearGradient sea(0, 78, 0, 104);
    sea.setColorAt(0.0, QColor(54, 92, 160));
    sea.setColorAt(1.0, QColor(30, 58, 112));
    painter.fillRect(QRect(0, 78, PuzzleSize, 26), sea);
    painter.setPen(QPen(QColor(255, 210, 140, 150), 1.0));
    for (int i = 0; i < 5; ++i) {
        const qreal y = 82 + 4.5 * i;
        const qreal half = 14 - 2.5 * i;
        painter.drawLine(QPointF(96 - half, y), QPointF(96 + half, y));
    }

    // The sand, with the guitar leaning up towards the sun.
    QLinearGradient sand(0, 100, 0, PuzzleSize);
    sand.setColorAt(0.0, QColor(238, 208, 150));
    sand.setColorAt(1.0, QColor(204, 164, 100));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sand);
    QPainterPath shore;
    shore.moveTo(0, 100);
    shore.cubicTo(40, 96, 90, 108, PuzzleSize, 102);
    shore.lineTo(PuzzleSize, PuzzleSize);
    shore.lineTo(0, PuzzleSize);
    shore.closeSubpath();
    painter.drawPath(shore);

    painter.save();
    painter.translate(40, 98);
    painter.rotate(-38);
    paintGuitar(painter);
    painter.restore();

    // Two notes drifting up from the strings.
    paintBall(painter, QPointF(20, 24), 6.5, BallColour::Green);
    paintBall(painter, QPointF(40, 44), 5.5, BallColour::Yellow);
    painter.end();
    return picture;
}

QImage renderPrintOptionsPicture(int scale)
{
    QImage picture = transparentCanvas(QSize(61, 52), scale);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // A sheet coming out of a printer, with a piece of neck and three notes on it.
    painter.setPen(QPen(QColor(150, 150, 150), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(14.5, 2.5, 32, 30));
    painter.fillRect(QRectF(17, 8, 27, 12), Rosewood);
    painter.setPen(QPen(Nickel, 0.6));
    for (int i = 0; i < 4; ++i)
        painter.drawLine(QPointF(17, 9.5 + 3 * i), QPointF(44, 9.5 + 3 * i));
    paintBall(painter, QPointF(24, 12.5), 2.6, BallColour::Green);
    paintBall(painter, QPointF(32, 15.5), 2.6, BallColour::Yellow);
    paintBall(painter, QPointF(38, 9.5), 2.6, BallColour::Red);

    QLinearGradient metal(0, 26, 0, 48);
    metal.setColorAt(0.0, QColor(120, 124, 132));
    metal.setColorAt(1.0, QColor(60, 62, 68));
    painter.setPen(QPen(QColor(40, 40, 44), 1.0));
    painter.setBrush(metal);
    painter.drawRoundedRect(QRectF(2.5, 26.5, 56, 21), 3, 3);
    painter.setBrush(QColor(30, 30, 34));
    painter.drawRect(QRectF(10.5, 30.5, 40, 3));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 220, 90));
    painter.drawEllipse(QPointF(51, 41), 2, 2);
    painter.end();
    return picture;
}

} // namespace fretscape::art
