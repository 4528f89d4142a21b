// The program's icon: a fret on a patch of fingerboard with a green note (a
// tonic) before it and a yellow note behind it, as on the neck itself.
// One drawing serves every pixel size and the scalable SVG.

#include "Artwork.h"
#include "Ball.h"
#include "Palette.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace fretscape::art {

namespace {

// The drawing's own square; every size is this one scaled.
constexpr qreal Side = 64;

void paintBoard(QPainter &painter)
{
    const QRectF board(3, 3, Side - 6, Side - 6);
    QLinearGradient wood(board.topLeft(), board.bottomRight());
    wood.setColorAt(0.0, RosewoodLight);
    wood.setColorAt(0.55, Rosewood);
    wood.setColorAt(1.0, RosewoodDark);
    painter.setPen(QPen(QColor(20, 12, 8), 2.0));
    painter.setBrush(wood);
    painter.drawRoundedRect(board, 11, 11);

    // Two strings across, a shadow under each.
    for (const qreal y : {21.0, 43.0}) {
        painter.setPen(QPen(QColor(0, 0, 0, 110), 2.0));
        painter.drawLine(QPointF(5, y + 1.5), QPointF(Side - 5, y + 1.5));
        painter.setPen(QPen(QColor(216, 206, 186), 2.2));
        painter.drawLine(QPointF(5, y), QPointF(Side - 5, y));
    }
}

void paintFret(QPainter &painter)
{
    const QRectF wire(29.5, 4, 5, Side - 8);
    QLinearGradient metal(wire.topLeft(), wire.topRight());
    metal.setColorAt(0.0, QColor(120, 118, 112));
    metal.setColorAt(0.35, QColor(238, 238, 230));
    metal.setColorAt(1.0, Nickel.darker(160));
    painter.setPen(QPen(QColor(40, 36, 30), 1.0));
    painter.setBrush(metal);
    painter.drawRect(wire);
}

void paintProgramIcon(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    paintBoard(painter);
    paintFret(painter);
    paintBall(painter, QPointF(16.5, 21), 11, BallColour::Green);
    paintBall(painter, QPointF(47.5, 43), 11, BallColour::Yellow);
}

QImage renderProgramIcon(int size)
{
    QImage image = transparentCanvas(QSize(size, size), 1);
    QPainter painter(&image);
    painter.scale(size / Side, size / Side);
    paintProgramIcon(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool writeProgramIconSvg(const QString &path)
{
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(Side, Side));
    svg.setViewBox(QRectF(0, 0, Side, Side));
    svg.setTitle(QStringLiteral("Fretscape"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paintProgramIcon(painter);
    painter.end();
    // The generator gives the size in millimetres; an icon's is in pixels.
    QString text = QString::fromUtf8(buffer.data());
    text.replace(QRegularExpression(QStringLiteral(R"(width="[0-9.]+mm" height="[0-9.]+mm")")),
                 QStringLiteral(R"(width="%1" height="%1")").arg(Side));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

QString writeProgramIcons(const QDir &outDir)
{
    for (const int size : ProgramIconSizes) {
        const QString path = outDir.filePath(QStringLiteral("icon-%1.png").arg(size));
        if (!renderProgramIcon(size).save(path, "PNG"))
            return path;
    }
    const QString svg = outDir.filePath(QStringLiteral("icon.svg"));
    return writeProgramIconSvg(svg) ? QString() : svg;
}

} // namespace fretscape::art
