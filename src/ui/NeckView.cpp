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

void NeckView::resetView()
{
    QPainter p(&backing_);
    p.drawImage(0, 0, clean_);
}

void NeckView::drawButton(int x, int y, const QImage &picture)
{
    QPainter p(&backing_);
    p.drawImage(QPoint(x, y), clean_, QRect(x, y, picture.width(), picture.height()));
    p.drawImage(x, y, picture);
}

void NeckView::eraseButton(int x, int y, int width, int height)
{
    QPainter p(&backing_);
    p.drawImage(QPoint(x, y), clean_, QRect(x, y, width, height));
}

void NeckView::mousePressEvent(QMouseEvent *event)
{
    if (!onPress)
        return;
    const QPoint pos = event->position().toPoint();
    onPress(ModelButton(event->button()), pos.x(), pos.y());
}

} // namespace fretscape
