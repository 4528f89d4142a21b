#pragma once
// A widget that keeps a backing picture of everything drawn on it and
// repaints from that picture, so drawing persists and never flickers.

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace fretscape {

class BackedWidget : public QWidget
{
public:
    explicit BackedWidget(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.drawImage(event->rect().topLeft(), backing_, event->rect());
    }

    QImage backing_;
};

} // namespace fretscape
