#include "ui/KeyboardArt.h"

#include "ui/PixelRatio.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace fretscape {

namespace {

// Keys are pixel exact, as in the built-in picture: twips rounded to pixels.
int pixels(int twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

void paintWhiteKey(QPainter &painter, const QRect &inside)
{
    QLinearGradient ivory(0, 0, 0, inside.height() + 1);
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

void paintBlackKey(QPainter &painter, const QRect &key)
{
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

QImage CleanKeyboard(const PianoLayout &layout, QSize size, int ratio)
{
    QImage keyboard = RatioImage(size, ratio);
    // Beyond the last key: the dark cheek of the case.
    keyboard.fill(QColor(40, 26, 20));
    QPainter painter(&keyboard);

    const int height = size.height();
    const auto &whites = layout.whiteKeys();
    const auto edge = [&](std::size_t i) {
        return pixels(layout.scaled(WhiteKeyStepTwips * static_cast<int>(i)));
    };
    for (std::size_t i = 0; i < whites.size(); ++i)
        paintWhiteKey(painter, QRect(edge(i) + 2, 0, edge(i + 1) - edge(i) - 2, height - 1));
    const QColor outline(150, 144, 134);
    for (std::size_t i = 0; i <= whites.size(); ++i)
        painter.fillRect(QRect(edge(i), 0, 2, height), outline);
    painter.fillRect(QRect(0, height - 1, edge(whites.size()) + 2, 1), outline);

    for (const int key : layout.blackKeys())
        paintBlackKey(painter,
                      QRect(pixels(layout.keyLeft(key)), 0, pixels(layout.blackWidth()),
                            pixels(BlackKeyHeightTwips)));
    painter.end();
    return keyboard;
}

} // namespace fretscape
