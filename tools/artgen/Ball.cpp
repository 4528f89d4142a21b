#include "Ball.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

namespace fretscape::art {

void paintBall(QPainter &painter, const QPointF &centre, qreal radius, BallColour colour)
{
    const BallTones tones = tonesOf(colour);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The body darkens away from the light at the upper left.
    const QPointF focus = centre + QPointF(-0.4 * radius, -0.45 * radius);
    QRadialGradient body(centre, radius, focus);
    body.setColorAt(0.0, mix(tones.base, tones.highlight, 0.35));
    body.setColorAt(0.3, tones.base);
    body.setColorAt(0.55, mix(tones.base, tones.shade, 0.25));
    body.setColorAt(0.86, tones.shade);
    body.setColorAt(1.0, tones.rim);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);

    // A soft gloss rather than a hard point: a sharp spot beside a label
    // reads as a stray mark at this size.
    const QPointF glossCentre = centre + QPointF(-0.36 * radius, -0.42 * radius);
    QRadialGradient gloss(glossCentre, 0.5 * radius);
    QColor glossColour = tones.highlight;
    glossColour.setAlphaF(0.75f);
    gloss.setColorAt(0.0, glossColour);
    glossColour.setAlphaF(0.3f);
    gloss.setColorAt(0.5, glossColour);
    glossColour.setAlphaF(0.0f);
    gloss.setColorAt(1.0, glossColour);
    painter.setBrush(gloss);
    painter.drawEllipse(glossCentre, 0.5 * radius, 0.5 * radius);

    // A faint reflected light low on the right keeps the shaded side round
    // rather than flat.
    QRadialGradient bounce(centre + QPointF(0.45 * radius, 0.55 * radius), 0.6 * radius);
    QColor bounceColour = tones.base;
    bounceColour.setAlphaF(0.45f);
    bounce.setColorAt(0.0, bounceColour);
    bounceColour.setAlphaF(0.0f);
    bounce.setColorAt(1.0, bounceColour);
    painter.setBrush(bounce);
    painter.drawEllipse(centre, radius - 0.8, radius - 0.8);

    // The rim line keeps neighbouring balls apart on the busy board.
    QColor rim = tones.rim;
    rim.setAlphaF(0.55f);
    painter.setPen(QPen(rim, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius - 0.5, radius - 0.5);
    painter.restore();
}

namespace {

struct LabelPiece {
    QString text;
    QFont font;
    qreal advance = 0;
};

} // namespace

void paintBallLabel(QPainter &painter, const QPointF &centre, const QString &label,
                    BallColour colour, qreal pixelSize)
{
    if (label.isEmpty())
        return;
    const BallTones tones = tonesOf(colour);

    const QFont mainFont = labelFont(pixelSize);
    const QFont flatFont = labelFont(pixelSize - 1);

    QList<LabelPiece> pieces;
    for (const QChar ch : label) {
        const QFont &font = (ch == u'b' && label.size() > 1) ? flatFont : mainFont;
        pieces.append({QString(ch), font, QFontMetricsF(font).horizontalAdvance(ch)});
    }
    // Two glyphs sit a little closer than the font spaces them: the label
    // has to stay inside an 18 pixel ball.
    const qreal tighten = pieces.size() > 1 ? 0.6 : 0.0;
    qreal width = -tighten * (pieces.size() - 1);
    for (const LabelPiece &piece : pieces)
        width += piece.advance;

    // Centre on the cap height: digits and capitals have no descenders.
    const qreal capHeight = QFontMetricsF(mainFont).capHeight();
    const qreal baseline = centre.y() + capHeight / 2.0;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Light text gets a soft dark shadow so it stands off the lit side.
    const bool lightText = tones.label.lightness() > 128;
    const auto draw = [&](const QPointF &offset, const QColor &colour) {
        qreal x = centre.x() - width / 2.0;
        for (const LabelPiece &piece : pieces) {
            painter.setFont(piece.font);
            painter.setPen(colour);
            painter.drawText(QPointF(x, baseline) + offset, piece.text);
            x += piece.advance - tighten;
        }
    };
    if (lightText)
        draw(QPointF(0.6, 0.7), QColor(0, 0, 0, 110));
    draw(QPointF(), tones.label);
    painter.restore();
}

} // namespace fretscape::art
