// The two large opaque pictures: the start-up information panel and the
// piano keyboard.

#include "Artwork.h"
#include "Ball.h"
#include "NeckGeometry.h"
#include "Palette.h"
#include "Wood.h"

#include "ui/KeyboardArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace fretscape::art {

namespace {

// A piece of the real neck picture with an open C major chord on it, bass
// red, tonic green, the rest yellow: the program in miniature.
QImage neckMotif(int scale)
{
    const QRect piece(0, 0, 330 * scale, NeckHeight * scale);
    QImage neck = renderNeck(scale).copy(piece);
    QPainter painter(&neck);
    painter.setRenderHint(QPainter::Antialiasing);
    struct Note {
        int string;
        int fret;
        BallColour colour;
    };
    constexpr std::array<Note, 5> chord = {{
        {2, 3, BallColour::Red},
        {3, 2, BallColour::Yellow},
        {4, 0, BallColour::Yellow},
        {5, 1, BallColour::Green},
        {6, 0, BallColour::Yellow},
    }};
    for (const Note &note : chord)
        paintBall(painter, buttonCentre(note.fret, note.string), 9.5, note.colour);
    painter.end();
    const QSize size = QSize(330, NeckHeight) * 0.34;
    return neck.scaled(size * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void paintPanelText(QPainter &painter, const QString &text, const QFont &font, const QPointF &at,
                    const QBrush &fill, qreal shadowOffset)
{
    QPainterPath path;
    path.addText(at, font, text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawPath(path.translated(shadowOffset, shadowOffset));
    painter.setBrush(fill);
    painter.drawPath(path);
}

} // namespace

QImage renderInfoPanel(int scale)
{
    constexpr int width = 385;
    constexpr int height = 94;
    const WoodLook darkWood{QColor(16, 9, 6),
                            QColor(36, 22, 16),
                            QColor(54, 34, 24),
                            0x5eed03u,
                            110.0f,
                            2.6f,
                            1.4f,
                            0.4f};
    QImage panel = woodTexture(QSize(width, height), darkWood, scale);
    QPainter painter(&panel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // A warm light from the upper left, falling off to the right.
    QRadialGradient light(QPointF(60, 10), 260);
    light.setColorAt(0.0, QColor(255, 190, 120, 46));
    light.setColorAt(1.0, QColor(255, 190, 120, 0));
    painter.fillRect(QRect(0, 0, width, height), light);

    // The neck motif at the upper right, set in with a shadow and a thin frame.
    const QImage motif = neckMotif(scale);
    const QSizeF motifSize = motif.deviceIndependentSize();
    const QPointF motifAt(width - motifSize.width() - 12, 9);
    const QRectF motifRect(motifAt, motifSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawRoundedRect(motifRect.translated(1.5, 2), 3, 3);
    {
        QPainterPath clip;
        clip.addRoundedRect(motifRect, 3, 3);
        painter.save();
        painter.setClipPath(clip);
        painter.drawImage(motifAt, motif);
        painter.restore();
    }
    painter.setPen(QPen(QColor(236, 190, 96, 110), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(motifRect.adjusted(-0.5, -0.5, 0.5, 0.5), 3.5, 3.5);

    // Title and subtitle.
    QLinearGradient gold(0, 12, 0, 40);
    gold.setColorAt(0.0, QColor(255, 226, 150));
    gold.setColorAt(0.55, Gold);
    gold.setColorAt(1.0, QColor(196, 134, 48));
    paintPanelText(painter, QStringLiteral("Fretscape"), labelFont(34), QPointF(17, 39), gold, 1.5);
    paintPanelText(painter, QStringLiteral("Chords and scales on the guitar neck"),
                   labelFont(12, QFont::Normal), QPointF(20, 55), QColor(226, 210, 180), 1.0);

    // The quiet band the program writes its status texts into (y 63..78).
    const QRectF band(0, 61, width, 19);
    painter.fillRect(band, QColor(10, 6, 4, 200));
    painter.setPen(QPen(QColor(236, 190, 96, 90), 1.0));
    painter.drawLine(QPointF(0, 60.5), QPointF(width, 60.5));
    painter.drawLine(QPointF(0, 80.5), QPointF(width, 80.5));

    // A bevelled frame.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 1.0));
    painter.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    painter.setPen(QPen(QColor(255, 220, 170, 40), 1.0));
    painter.drawRect(QRectF(1.5, 1.5, width - 3, height - 3));
    painter.end();
    return panel;
}

QImage renderKeyboard(int scale)
{
    // The same drawing the program makes for a keyboard widened by a tuning.
    return CleanKeyboard(PianoLayout{}, QSize(677, 82), scale);
}

} // namespace fretscape::art
