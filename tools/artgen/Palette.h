#pragma once
// The colours and fonts every picture of the program shares, so the neck,
// the note buttons and the small icons read as one set.

#include <QColor>
#include <QFont>

namespace fretscape::art {

// The fretboard wood. Note buttons are flattened onto this colour, so their
// edges melt into the board instead of showing a light fringe.
inline constexpr QColor Rosewood(58, 36, 27);
inline constexpr QColor RosewoodLight(92, 58, 40);
inline constexpr QColor RosewoodDark(30, 18, 13);

// The end of the headstock, a warmer and lighter mahogany.
inline constexpr QColor Mahogany(104, 54, 30);
inline constexpr QColor MahoganyLight(140, 78, 44);
inline constexpr QColor MahoganyDark(66, 32, 18);

inline constexpr QColor Bone(234, 225, 198);
inline constexpr QColor Nickel(196, 196, 188);
inline constexpr QColor Pearl(238, 234, 222);

// Warm text colours of the dark panels.
inline constexpr QColor Gold(236, 190, 96);
inline constexpr QColor Cream(246, 236, 210);

// Light label colour on the dark balls. Never pure white: pure white is the
// transparency key of the button strip.
inline constexpr QColor LabelLight(255, 255, 235);
inline constexpr QColor LabelDark(28, 22, 16);

// The five note roles, in the column order of the plain balls.
enum class BallColour { Yellow, Green, Red, Blue, Brown };

struct BallTones {
    QColor highlight; // the lit spot at the upper left
    QColor base; // the body
    QColor shade; // the side turned away from the light
    QColor rim; // the outermost ring
    QColor label; // text drawn on the ball
};

BallTones tonesOf(BallColour colour);

// Bold Liberation Sans at an exact pixel size, independent of screen DPI.
QFont labelFont(qreal pixelSize, int weight = QFont::Bold);

// Linear blend: t = 0 gives a, t = 1 gives b.
QColor mix(const QColor &a, const QColor &b, qreal t);

} // namespace fretscape::art
