// The note-button strip: ten rows of twelve 19 x 20 cells. The program
// draws every pixel that is not pure white, so white is the mask and each
// ball is flattened onto the fretboard colour before it is stored.

#include "Artwork.h"
#include "Ball.h"

#include "core/Notes.h"

#include <QPainter>

#include <array>

namespace fretscape::art {

namespace {

constexpr int CellWidth = 19;
constexpr int CellHeight = 20;
constexpr int Columns = 12;
constexpr int Rows = 10;
constexpr QRgb MaskColour = 0xffffffff;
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

QImage ballLayer(BallColour colour, const QString &label)
{
    QImage layer(CellWidth, CellHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    const QPointF centre(CellWidth / 2.0, CellHeight / 2.0);
    paintBall(painter, centre, 9.0, colour);
    paintBallLabel(painter, centre, label, colour, 10.0);
    return layer;
}

// Mask or flatten each pixel of a ball layer onto the board colour.
void placeFlattened(QImage &strip, const QImage &layer, int left, int top)
{
    const QRgb board = Rosewood.rgb();
    for (int y = 0; y < layer.height(); ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        auto *dst = reinterpret_cast<QRgb *>(strip.scanLine(top + y)) + left;
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb p = src[x];
            const int a = qAlpha(p);
            if (a < MaskAlphaCut) {
                dst[x] = MaskColour;
                continue;
            }
            const auto over = [a](int premultiplied, int background) {
                return premultiplied + (background * (255 - a) + 127) / 255;
            };
            QRgb out = qRgb(over(qRed(p), qRed(board)), over(qGreen(p), qGreen(board)),
                            over(qBlue(p), qBlue(board)));
            // A lit highlight must never turn into a hole.
            if (out == MaskColour)
                out = qRgb(254, 254, 250);
            dst[x] = out;
        }
    }
}

} // namespace

QImage renderButtonStrip()
{
    QImage strip(Columns * CellWidth, Rows * CellHeight, QImage::Format_RGB32);
    strip.fill(MaskColour);

    // Row 0: the plain balls, the green tonic marked "1", and unused cells.
    constexpr std::array<BallColour, 5> plain
        = {BallColour::Yellow, BallColour::Green, BallColour::Red, BallColour::Blue,
           BallColour::Brown};
    for (std::size_t i = 0; i < plain.size(); ++i)
        placeFlattened(strip, ballLayer(plain[i], {}), static_cast<int>(i) * CellWidth, 0);
    placeFlattened(strip, ballLayer(BallColour::Green, QStringLiteral("1")), 5 * CellWidth, 0);
    {
        QPainter painter(&strip);
        painter.fillRect(QRect(6 * CellWidth, 0, 6 * CellWidth, CellHeight), QColor(200, 198, 192));
    }

    for (int row = 1; row < Rows; ++row) {
        const RowContent &content = LabelledRows[static_cast<std::size_t>(row - 1)];
        for (int column = 0; column < Columns; ++column) {
            placeFlattened(strip, ballLayer(content.colour, labelOf(content.labels, column)),
                           column * CellWidth, row * CellHeight);
        }
    }
    return strip;
}

} // namespace fretscape::art
