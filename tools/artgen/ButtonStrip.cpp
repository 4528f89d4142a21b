// The note-button strips: ten rows of twelve cells. The program draws
// every pixel that is not the mask colour, so each button is flattened onto
// the fretboard colour before it is stored. The built-in strip holds 19 x 20
// balls on white; the example set beside the program, 18 x 18 tiles on
// magenta.

#include "Artwork.h"
#include "Ball.h"

#include "core/Notes.h"

#include <QLinearGradient>
#include <QPainter>

#include <array>
#include <functional>

namespace fretscape::art {

namespace {

constexpr int Columns = 12;
constexpr int Rows = 10;
// Below this coverage a pixel is left to the board; above it, it belongs to
// the ball. A low cut keeps the rim round without a light fringe.
constexpr int MaskAlphaCut = 102; // 0.4 of full coverage

enum class LabelKind { None, NoteName, Interval };

struct RowContent {
    BallColour colour;
    LabelKind labels;
};

constexpr std::array<RowContent, Rows - 1> LabelledRows = {{
    {BallColour::Yellow, LabelKind::NoteName},
    {BallColour::Yellow, LabelKind::Interval},
    {BallColour::Green, LabelKind::NoteName},
    {BallColour::Red, LabelKind::NoteName},
    {BallColour::Red, LabelKind::Interval},
    {BallColour::Blue, LabelKind::NoteName},
    {BallColour::Blue, LabelKind::Interval},
    {BallColour::Brown, LabelKind::NoteName},
    {BallColour::Brown, LabelKind::Interval},
}};

QString labelOf(LabelKind kind, int column)
{
    const auto index = static_cast<std::size_t>(column);
    switch (kind) {
    case LabelKind::NoteName: return QString::fromLatin1(NoteDisplayName(NoteLetters[index]));
    case LabelKind::Interval:
        return QString::fromLatin1(IntervalDisplayName(IntervalLetters[index]));
    case LabelKind::None: break;
    }
    return {};
}

// One button, drawn with its colour and label onto a transparent cell.
using CellPainter = std::function<void(QPainter &, QSizeF cell, BallColour, const QString &label)>;

// Mask or flatten each pixel of a button layer onto the board colour.
void placeFlattened(QImage &strip, const QImage &layer, int left, int top, QRgb mask)
{
    const QRgb board = Rosewood.rgb();
    for (int y = 0; y < layer.height(); ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        auto *dst = reinterpret_cast<QRgb *>(strip.scanLine(top + y)) + left;
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb p = src[x];
            const int a = qAlpha(p);
            if (a < MaskAlphaCut) {
                dst[x] = mask;
                continue;
            }
            const auto over = [a](int premultiplied, int background) {
                return premultiplied + (background * (255 - a) + 127) / 255;
            };
            QRgb out = qRgb(over(qRed(p), qRed(board)), over(qGreen(p), qGreen(board)),
                            over(qBlue(p), qBlue(board)));
            // A drawn pixel must never turn into a hole.
            if (out == mask)
                out ^= 0x00010101u;
            dst[x] = out;
        }
    }
}

QImage renderStrip(QSize cell, QRgb mask, int scale, const CellPainter &paint)
{
    QImage strip
        = canvas(QSize(Columns * cell.width(), Rows * cell.height()), QImage::Format_RGB32, scale);
    strip.fill(mask);
    const auto place = [&](BallColour colour, const QString &label, int column, int row) {
        QImage layer = transparentCanvas(cell, scale);
        QPainter painter(&layer);
        paint(painter, QSizeF(cell), colour, label);
        painter.end();
        placeFlattened(strip, layer, column * layer.width(), row * layer.height(), mask);
    };

    // Row 0: the plain buttons, the green tonic marked "1", and unused cells.
    constexpr std::array<BallColour, 5> plain
        = {BallColour::Yellow, BallColour::Green, BallColour::Red, BallColour::Blue,
           BallColour::Brown};
    for (std::size_t i = 0; i < plain.size(); ++i)
        place(plain[i], {}, static_cast<int>(i), 0);
    place(BallColour::Green, QStringLiteral("1"), 5, 0);
    QPainter(&strip).fillRect(QRect(6 * cell.width(), 0, 6 * cell.width(), cell.height()),
                              QColor(200, 198, 192));

    for (int row = 1; row < Rows; ++row) {
        const RowContent &content = LabelledRows[static_cast<std::size_t>(row - 1)];
        for (int column = 0; column < Columns; ++column)
            place(content.colour, labelOf(content.labels, column), column, row);
    }
    return strip;
}

} // namespace

QImage renderButtonStrip(int scale)
{
    return renderStrip(QSize(19, 20), 0xffffffff, scale,
                       [](QPainter &painter, QSizeF cell, BallColour colour, const QString &label) {
                           const QPointF centre(cell.width() / 2.0, cell.height() / 2.0);
                           paintBall(painter, centre, 9.0, colour);
                           paintBallLabel(painter, centre, label, colour, 10.0);
                       });
}

QImage renderSquareButtonStrip()
{
    return renderStrip(QSize(SquareButtonSize, SquareButtonSize), qRgb(255, 0, 255), 1,
                       [](QPainter &painter, QSizeF cell, BallColour colour, const QString &label) {
                           const BallTones tones = tonesOf(colour);
                           const QRectF tile
                               = QRectF(QPointF(0, 0), cell).adjusted(0.5, 0.5, -0.5, -0.5);
                           QLinearGradient body(tile.topLeft(), tile.bottomLeft());
                           body.setColorAt(0.0, mix(tones.base, tones.highlight, 0.45));
                           body.setColorAt(0.5, tones.base);
                           body.setColorAt(1.0, tones.shade);
                           painter.setRenderHint(QPainter::Antialiasing);
                           painter.setPen(QPen(tones.rim, 1.0));
                           painter.setBrush(body);
                           painter.drawRoundedRect(tile, 3.5, 3.5);
                           paintBallLabel(painter, tile.center(), label, colour, 10.0);
                       });
}

} // namespace fretscape::art
