/*
 * Paints fret numbers in 10-pixel text above whatever lies beneath this widget, which ignores the
 * mouse. Each number is placed from the model's board and picture geometry, so the numbers follow
 * any change in where the buttons are drawn.
 */
#include "ui/FretNumbers.h"

#include "app/Model.h"

#include <QPainter>

namespace fretscape {

FretNumbers::FretNumbers(const Model &model, QWidget *parent) : QWidget(parent), model_(model)
{
    setObjectName(QStringLiteral("FretNumbers"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
}

void FretNumbers::setTextColour(const QColor &colour)
{
    colour_ = colour;
    update();
}

void FretNumbers::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(colour_);
    const int half = model_.pictures().buttonWidth() / 2;
    for (const int fret : {3, 5, 7, 9, 12, 15, 17, 19, 21}) {
        // The centre is the string-1 button's x at that fret plus half a button width, mapped
        // through ShownX. Each number is drawn in a 24 px box around it: a centre of 100 gives a
        // box from 88 to 112.
        const int centre = model_.pictures().ShownX(model_.board().cell(1, fret).ButtonX + half);
        p.drawText(QRect(centre - 12, 0, 24, height()), Qt::AlignCenter, QString::number(fret));
    }
}

} // namespace fretscape
