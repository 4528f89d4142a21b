// The two large opaque pictures: the start-up information panel and the
// piano keyboard.

#include "Artwork.h"
#include "Ball.h"
#include "NeckGeometry.h"
#include "Palette.h"
#include "Wood.h"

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

namespace {

constexpr int KeyboardWidth = 677;
constexpr int KeyboardHeight = 82;
constexpr int WhiteKeys = 28;
constexpr int WhiteKeyPitch = 24;
constexpr int WhiteKeyWidth = 26; // neighbours share a 2 pixel outline
constexpr int BlackKeyWidth = 19;
constexpr int BlackKeyHeight = 49;
constexpr int BlackKeyLead = 9; // a black key starts this far left of its white key
// The white keys a black key lies just before.
constexpr std::array<int, 19> BlackKeyPlaces
    = {2, 3, 4, 6, 7, 9, 10, 11, 13, 14, 16, 17, 18, 20, 21, 23, 24, 25, 27};

void paintWhiteKey(QPainter &painter, int index)
{
    const int left = index * WhiteKeyPitch;
    const QRect inside(left + 2, 0, WhiteKeyWidth - 4, KeyboardHeight - 1);
    QLinearGradient ivory(0, 0, 0, KeyboardHeight);
    ivory.setColorAt(0.0, QColor(236, 230, 216));
    ivory.setColorAt(0.06, QColor(250, 247, 238));
    ivory.setColorAt(0.80, QColor(246, 242, 230));
    ivory.setColorAt(0.90, QColor(232, 226, 210));
    ivory.setColorAt(1.0, QColor(204, 196, 178));
    painter.fillRect(inside, ivory);
    // Each key is lit a touch more on its left than on its right.
    QLinearGradient side(inside.left(), 0, inside.right() + 1, 0);
    side.setColorAt(0.0, QColor(255, 255, 250, 70));
    side.setColorAt(0.25, QColor(255, 255, 250, 0));
    side.setColorAt(0.85, QColor(120, 100, 70, 0));
    side.setColorAt(1.0, QColor(120, 100, 70, 28));
    painter.fillRect(inside, side);
}

void paintBlackKey(QPainter &painter, int place)
{
    const QRect key(place * WhiteKeyPitch - BlackKeyLead, 0, BlackKeyWidth, BlackKeyHeight);

    // A soft shadow on the white keys below the front edge.
    QLinearGradient shadow(0, key.bottom() + 1, 0, key.bottom() + 4);
    shadow.setColorAt(0.0, QColor(60, 50, 40, 70));
    shadow.setColorAt(1.0, QColor(60, 50, 40, 0));
    painter.fillRect(QRect(key.left() + 1, key.bottom() + 1, key.width() - 2, 3), shadow);

    painter.fillRect(key, QColor(4, 4, 5));
    const QRect top = key.adjusted(1, 0, -1, -7);
    QLinearGradient body(top.left(), 0, top.right() + 1, 0);
    body.setColorAt(0.0, QColor(34, 33, 36));
    body.setColorAt(0.25, QColor(62, 60, 64));
    body.setColorAt(0.45, QColor(28, 27, 30));
    body.setColorAt(1.0, QColor(12, 12, 14));
    painter.fillRect(top, body);
    // The gloss: a light streak down the upper part of the key.
    QLinearGradient gloss(0, 0, 0, top.bottom());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 0));
    gloss.setColorAt(0.2, QColor(255, 255, 255, 34));
    gloss.setColorAt(0.7, QColor(255, 255, 255, 10));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(QRect(top.left() + 3, 0, 4, top.height()), gloss);
    // The sloped front of the key catches the light.
    const QRect front(key.left() + 1, top.bottom() + 1, key.width() - 2, 6);
    QLinearGradient lip(0, front.top(), 0, front.bottom() + 1);
    lip.setColorAt(0.0, QColor(88, 86, 92));
    lip.setColorAt(1.0, QColor(30, 30, 34));
    painter.fillRect(front, lip);
}

} // namespace

QImage renderKeyboard(int scale)
{
    QImage keyboard = canvas(QSize(KeyboardWidth, KeyboardHeight), QImage::Format_RGB32, scale);
    // Beyond the last key: the dark cheek of the case.
    keyboard.fill(QColor(40, 26, 20));
    // Keys are pixel exact: no anti-aliasing, so later boxes line up.
    QPainter painter(&keyboard);

    for (int i = 0; i < WhiteKeys; ++i)
        paintWhiteKey(painter, i);
    const QColor outline(150, 144, 134);
    for (int i = 0; i <= WhiteKeys; ++i)
        painter.fillRect(QRect(i * WhiteKeyPitch, 0, 2, KeyboardHeight), outline);
    painter.fillRect(QRect(0, KeyboardHeight - 1, WhiteKeys * WhiteKeyPitch + 2, 1), outline);

    for (const int place : BlackKeyPlaces)
        paintBlackKey(painter, place);
    painter.end();
    return keyboard;
}

} // namespace fretscape::art
