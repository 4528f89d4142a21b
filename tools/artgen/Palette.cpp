/*
 * Supplies the colours and font the artwork draws with. tonesOf maps each ball colour to four
 * shades, from light to dark, plus a label colour: LabelDark for yellow and green, LabelLight for
 * red, blue and brown. labelFont builds the label font, and mix blends two colours.
 */
#include "Palette.h"

namespace fretscape::art {

BallTones tonesOf(BallColour colour)
{
    switch (colour) {
    case BallColour::Yellow:
        return {QColor(255, 248, 196), QColor(244, 196, 52), QColor(196, 132, 20),
                QColor(122, 76, 10), LabelDark};
    case BallColour::Green:
        return {QColor(214, 250, 180), QColor(112, 196, 82), QColor(56, 140, 46),
                QColor(22, 78, 24), LabelDark};
    case BallColour::Red:
        return {QColor(255, 190, 166), QColor(212, 58, 40), QColor(150, 26, 20), QColor(86, 12, 10),
                LabelLight};
    case BallColour::Blue:
        return {QColor(196, 222, 255), QColor(58, 112, 212), QColor(30, 64, 150),
                QColor(14, 30, 86), LabelLight};
    case BallColour::Brown:
        return {QColor(240, 206, 164), QColor(164, 108, 62), QColor(112, 68, 34),
                QColor(62, 36, 16), LabelLight};
    }
    // A value outside the listed colours falls through the switch and gets the yellow tones.
    return tonesOf(BallColour::Yellow);
}

QFont labelFont(qreal pixelSize, int weight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // qRound makes the size a whole number of pixels, so 8.4 becomes 8 and 8.5 becomes 9.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    // Each channel, alpha included, moves linearly from a toward b: t = 0 gives a, t = 1 gives b,
    // and 0.5 gives the midpoint.
    const auto lerp = [t](qreal x, qreal y) { return x + (y - x) * t; };
    return QColor::fromRgbF(static_cast<float>(lerp(a.redF(), b.redF())),
                            static_cast<float>(lerp(a.greenF(), b.greenF())),
                            static_cast<float>(lerp(a.blueF(), b.blueF())),
                            static_cast<float>(lerp(a.alphaF(), b.alphaF())));
}

} // namespace fretscape::art
