#pragma once
// A widget that keeps a backing picture of everything drawn on it and
// repaints from that picture, so drawing persists and never flickers. On a
// dense screen the backing picture has the screen's pixels (PixelRatio.h).

#include "ui/PixelRatio.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <functional>

namespace fretscape {

class BackedWidget : public QWidget
{
public:
    explicit BackedWidget(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // The ratio the backing picture is made at: that of the screen the
    // widget starts on.
    int backingRatio() const { return DrawingRatio(*this); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        const QRect r = event->rect();
        const qreal ratio = backing_.devicePixelRatio();
        if (ratio == 1) {
            p.drawImage(r.topLeft(), backing_, r);
            return;
        }
        // A screen between two ratios takes the finer picture scaled down.
        p.setRenderHint(QPainter::SmoothPixmapTransform, ratio != devicePixelRatio());
        p.drawImage(QRectF(r), backing_, DevicePixels(r, ratio));
    }

    QImage backing_;
};

// A window's surface: a backing picture of everything drawn on the window
// (background, switches, texts), black until drawn on; a press on it is
// handed on as a position.
class DrawnSurface : public BackedWidget
{
public:
    DrawnSurface(QWidget *parent, QSize pictureSize) : BackedWidget(parent)
    {
        backing_ = RatioImage(pictureSize, backingRatio());
        backing_.fill(Qt::black);
    }

    QImage &image() { return backing_; }
    const QImage &image() const { return backing_; }

    std::function<void(int x, int y)> onPress;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (onPress) {
            const QPoint pos = event->position().toPoint();
            onPress(pos.x(), pos.y());
        }
    }
};

} // namespace fretscape
