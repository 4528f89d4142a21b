#pragma once
// The shaded note ball: the one motif shared by the button strip and the
// mode icons, so an icon shows exactly what the neck will show.

#include "Palette.h"

#include <QPointF>
#include <QString>

class QPainter;

namespace fretscape::art {

// A sphere lit from the upper left, with a slightly darker rim.
void paintBall(QPainter &painter, const QPointF &centre, qreal radius, BallColour colour);

// A short label centred on a ball. A flat sign ("b") is set a little smaller
// than its letter or digit so two-character labels fit inside the ball.
void paintBallLabel(QPainter &painter, const QPointF &centre, const QString &label,
                    BallColour colour, qreal pixelSize);

} // namespace fretscape::art
