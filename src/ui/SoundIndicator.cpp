/*
 * Paints a speaker and a caption from a status that is asked for afresh at each paint; each paint
 * also refreshes the accessible name and description.
 */
#include "ui/SoundIndicator.h"

#include "ui/QtValues.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace fretscape {

SoundIndicator::SoundIndicator(QWidget *parent, std::function<SoundStatus()> status)
    : QWidget(parent), status_(std::move(status))
{
    setObjectName(QStringLiteral("SoundIndicator"));
}

void SoundIndicator::setTextColour(const QColor &colour)
{
    textColour_ = colour;
    update();
}

void SoundIndicator::mouseMoveEvent(QMouseEvent *event)
{
    // Accepted, so the move does not reach the parent surface.
    event->accept();
}

void SoundIndicator::paintEvent(QPaintEvent *)
{
    const SoundStatus sound = status_();
    setAccessibleName(qs(sound.caption));
    setAccessibleDescription(qs(sound.helpText).trimmed());

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The speaker: a box and its cone, 20 pixels high, centred above the caption.
    const qreal left = width() / 2.0 - 13;
    QPainterPath speaker;
    speaker.moveTo(left, 8);
    speaker.lineTo(left + 5, 8);
    speaker.lineTo(left + 12, 2);
    speaker.lineTo(left + 12, 20);
    speaker.lineTo(left + 5, 14);
    speaker.lineTo(left, 14);
    speaker.closeSubpath();
    p.setPen(QPen(textColour_, 1.2));
    // A pale fill when sounding, grey when not.
    p.setBrush(sound.sounding ? QColor(250, 250, 240) : QColor(170, 170, 170));
    p.drawPath(speaker);
    if (sound.sounding) {
        // Two sound waves.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 160, 60), 2, Qt::SolidLine, Qt::RoundCap));
        // Arcs around (left + 13, 11) with radii 5 and 9, running from -45 to 45 degrees in
        // sixteenths, so they open to the right.
        for (const qreal r : {5.0, 9.0})
            p.drawArc(QRectF(left + 13 - r, 11 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    } else {
        p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(left + 16, 6), QPointF(left + 25, 16));
        p.drawLine(QPointF(left + 25, 6), QPointF(left + 16, 16));
    }
    p.setPen(textColour_);
    // The caption sits below the 22-pixel band that holds the figure.
    p.drawText(QRect(0, 22, width(), height() - 22), Qt::AlignHCenter | Qt::AlignTop,
               qs(sound.caption));
}

} // namespace fretscape
