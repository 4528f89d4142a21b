#include "ui/NeckView.h"

#include "ui/MouseButtons.h"

#include <QMouseEvent>
#include <QPainter>

namespace fretscape {

namespace {
const QColor EmptyNeckColour(240, 240, 240);
}

NeckView::NeckView(QWidget *parent) : BackedWidget(parent), clean_(CleanSize, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(ViewSize);
    clean_.fill(EmptyNeckColour);
    backing_ = QImage(ViewSize, QImage::Format_RGB32);
    backing_.fill(EmptyNeckColour);
}

void NeckView::setCleanNeck(const QImage &picture)
{
    clean_.fill(EmptyNeckColour);
    QPainter p(&clean_);
    p.drawImage(0, 0, picture);
}

// Every change of the picture asks for a repaint of what it touched, so
// that what is on the screen never lags behind what was drawn.
void NeckView::resetView()
{
    QPainter p(&backing_);
    p.drawImage(0, 0, clean_);
    update();
}

void NeckView::drawButton(int x, int y, const QImage &picture)
{
    const QRect area(x, y, picture.width(), picture.height());
    QPainter p(&backing_);
    p.drawImage(area.topLeft(), clean_, area);
    p.drawImage(x, y, picture);
    update(area);
}

void NeckView::eraseButton(int x, int y, int width, int height)
{
    const QRect area(x, y, width, height);
    QPainter p(&backing_);
    p.drawImage(area.topLeft(), clean_, area);
    update(area);
}

void NeckView::mousePressEvent(QMouseEvent *event)
{
    if (!onPress)
        return;
    const QPoint pos = event->position().toPoint();
    onPress(ModelButton(event->button()), pos.x(), pos.y());
}

} // namespace fretscape
