#include "ui/NeckView.h"

#include "ui/MouseButtons.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace fretscape {

namespace {

const QColor EmptyNeckColour(240, 240, 240);

// Draws a part of a picture at its place. For a drawing (SVG) the part is
// cut out first, as it would otherwise take the whole picture.
void drawPart(QPainter &p, const QImage &picture, const QRect &part)
{
    if (p.paintEngine()->type() == QPaintEngine::Raster)
        p.drawImage(part.topLeft(), picture, part);
    else
        p.drawImage(part.topLeft(), picture.copy(part));
}

} // namespace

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

void NeckView::paint(QPainter &p) const
{
    drawPart(p, clean_, QRect(QPoint(0, 0), ViewSize));
    std::vector<const Stroke *> strokes;
    for (const auto &[area, stroke] : strokes_)
        strokes.push_back(&stroke);
    std::sort(strokes.begin(), strokes.end(),
              [](const Stroke *a, const Stroke *b) { return a->order < b->order; });
    for (auto it = strokes.begin(); it != strokes.end(); ++it) {
        // Over the bare neck a restore would only repeat it (and bloat a drawing).
        const bool overOthers = std::any_of(strokes.begin(), it, [&](const Stroke *older) {
            return older->area.intersects((*it)->area);
        });
        paintStroke(p, **it, overOthers);
    }
}

// Every change of the picture asks for a repaint of what it touched, so
// that what is on the screen never lags behind what was drawn.
void NeckView::resetView()
{
    strokes_.clear();
    QPainter p(&backing_);
    p.drawImage(0, 0, clean_);
    update();
}

void NeckView::drawButton(int x, int y, const QImage &picture)
{
    addStroke({QRect(x, y, picture.width(), picture.height()), picture});
}

void NeckView::eraseButton(int x, int y, int width, int height)
{
    addStroke({QRect(x, y, width, height), QImage()});
}

void NeckView::addStroke(Stroke stroke)
{
    {
        QPainter p(&backing_);
        paintStroke(p, stroke, true);
    }
    update(stroke.area);
    if (stroke.area.isEmpty())
        return;
    stroke.order = ++strokeCount_;
    const QRect a = stroke.area;
    strokes_[{a.x(), a.y(), a.width(), a.height()}] = std::move(stroke);
}

void NeckView::paintStroke(QPainter &p, const Stroke &stroke, bool restore) const
{
    if (restore)
        drawPart(p, clean_, stroke.area);
    if (!stroke.picture.isNull())
        p.drawImage(stroke.area.topLeft(), stroke.picture);
}

void NeckView::mousePressEvent(QMouseEvent *event)
{
    if (!onPress)
        return;
    const QPoint pos = event->position().toPoint();
    onPress(ModelButton(event->button()), pos.x(), pos.y());
}

} // namespace fretscape
