#pragma once
// Where things lie on the neck picture. Everything follows the built-in
// note-button places, which were placed by hand: the frets and strings are
// drawn through them rather than the buttons being fitted to ideal frets.

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

namespace fretscape::art {

inline constexpr int NeckWidth = 795;
inline constexpr int NeckHeight = 146;
inline constexpr int ButtonWidth = 19;
inline constexpr int ButtonHeight = 20;
inline constexpr int LastFret = 22;

QRectF buttonRect(int fret, int string);
QPointF buttonCentre(int fret, int string);

// A string from the left edge to the right edge, through its button centres.
QPolygonF stringLine(int string);

// Wire 0 is the nut, wires 1..22 the frets; each runs from the top edge to
// the bottom edge, ordered top to bottom.
QPolygonF fretLine(int wire);

// The x of a top-to-bottom line at height y.
qreal xOnLine(const QPolygonF &line, qreal y);

// The middle of the fret space of `fret`, between `lowerString` and the
// string above it (lowerString + 1).
QPointF inlayCentre(int fret, int lowerString);

} // namespace fretscape::art
