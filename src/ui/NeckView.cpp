#include "ui/NeckView.h"

#include "assets/NeckPictures.h"
#include "ui/MouseButtons.h"
#include "ui/NoteButtonSet.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace fretscape {

namespace {
const QColor EmptyNeckColour(240, 240, 240);

QImage cleanFrom(const QImage &picture, int ratio)
{
    QImage clean = RatioImage(NeckView::CleanSize, ratio);
    clean.fill(EmptyNeckColour);
    QPainter p(&clean);
    p.drawImage(0, 0, picture);
    return clean;
}
} // namespace

NeckView::NeckView(QWidget *parent) : BackedWidget(parent), ratio_(backingRatio())
{
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(ViewSize);
    setCleanNeck(QImage());
    resetView();
}

void NeckView::setCleanNeck(const QImage &picture, const QImage &doubled)
{
    clean_.normal = cleanFrom(picture, 1);
    clean_.doubled = doubled.isNull() ? QImage() : cleanFrom(doubled, 2);
    shownClean_ = shownClean(ratio_);
}

// The clean neck cut to the view, mirrored across it when the view is: the
// neck's column x then shows at column MirroredX(x).
QImage NeckView::shownClean(int ratio) const
{
    QImage clean = clean_.at(ratio);
    if (clean.devicePixelRatio() != ratio)
        clean = clean.scaled(CleanSize * ratio);
    if (shade_ > 0) {
        clean = clean.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&clean);
        p.fillRect(QRect(0, 0, shade_ * ratio, clean.height()), QColor(96, 96, 96, 160));
    }
    int left = 0;
    if (mirrored_) {
        clean = clean.mirrored(true, false);
        left = (CleanSize.width() - ViewSize.width()) * ratio;
    }
    QImage shown = clean.copy(QRect(QPoint(left, 0), ViewSize * ratio));
    shown.setDevicePixelRatio(ratio);
    return shown;
}

QRect NeckView::shownArea(const QRect &area) const
{
    if (!mirrored_)
        return area;
    return {MirroredLeft(area.x(), area.width()), area.y(), area.width(), area.height()};
}

void NeckView::setMirrored(bool mirrored)
{
    if (mirrored == mirrored_)
        return;
    mirrored_ = mirrored;
    repaintClean();
}

void NeckView::setShade(int x)
{
    if (x == shade_)
        return;
    shade_ = x;
    repaintClean();
}

// The neck's look changed: the clean neck is cut anew and the marks drawn
// over it again.
void NeckView::repaintClean()
{
    shownClean_ = shownClean(ratio_);
    paintView();
}

// Every change of the picture asks for a repaint of what it touched, so
// that what is on the screen never lags behind what was drawn.
void NeckView::resetView()
{
    marks_.clear();
    paintView();
}

void NeckView::paintView()
{
    backing_ = picture(ratio_);
    update();
}

void NeckView::drawButton(int x, int y, const DualPicture &picture)
{
    addMark({QRect(QPoint(x, y), picture.normal.size()), picture, std::nullopt});
}

void NeckView::drawNoteButton(int x, int y, const DualPicture &picture, NotePicture which)
{
    addMark({QRect(QPoint(x, y), picture.normal.size()), picture, which});
}

std::optional<NotePicture> NeckView::noteButtonAt(int x, int y) const
{
    for (auto m = marks_.rbegin(); m != marks_.rend(); ++m) {
        if (m->area.topLeft() == QPoint(x, y))
            return m->which;
    }
    return std::nullopt;
}

void NeckView::eraseButton(int x, int y, int width, int height)
{
    addMark({QRect(x, y, width, height), {}, std::nullopt});
}

void NeckView::addMark(Mark mark)
{
    {
        QPainter p(&backing_);
        paintMark(p, mark, shownClean_);
    }
    update(shownArea(mark.area));
    // A mark hides every earlier one inside its area, and erasing where no
    // button is drawn changes nothing: neither is worth keeping.
    std::erase_if(marks_, [&](const Mark &m) { return mark.area.contains(m.area); });
    const bool erasing = mark.picture.normal.isNull();
    if (!erasing || std::any_of(marks_.begin(), marks_.end(), [&](const Mark &m) {
            return m.area.intersects(mark.area);
        }))
        marks_.push_back(std::move(mark));
}

void NeckView::paintMark(QPainter &p, const Mark &mark, const QImage &shownClean) const
{
    const QRect area = shownArea(mark.area);
    const qreal ratio = shownClean.devicePixelRatio();
    if (ratio == 1)
        p.drawImage(area.topLeft(), shownClean, area);
    else
        p.drawImage(QRectF(area), shownClean, DevicePixels(area, ratio));
    if (!mark.picture.normal.isNull())
        p.drawImage(area.topLeft(), mark.picture.at(ratio));
}

// Drawn anew from the clean neck and the marks; at the view's own ratio it
// is what the view shows.
QImage NeckView::picture(int ratio) const
{
    const QImage clean = ratio == ratio_ ? shownClean_ : shownClean(ratio);
    QImage view = clean;
    QPainter p(&view);
    for (const Mark &mark : marks_)
        paintMark(p, mark, clean);
    p.end();
    return view;
}

void NeckView::render(QPainter &painter) const
{
    const int ratio = painter.device() ? DrawingRatio(*painter.device()) : 1;
    painter.drawImage(QRect(QPoint(0, 0), ViewSize), picture(ratio));
}

void NeckView::mousePressEvent(QMouseEvent *event)
{
    if (!onPress)
        return;
    const QPoint pos = event->position().toPoint();
    onPress(ModelButton(event->button()), pos.x(), pos.y());
}

// ---------------------------------------------------------------------------
// What the model draws

void NeckView::drawNotePicture(int x, int y, NotePicture picture)
{
    if (buttons_ != nullptr)
        drawNoteButton(x, y, buttons_->pictures(picture), picture);
}

void NeckView::eraseNoteButton(int x, int y)
{
    if (sizes_ != nullptr)
        eraseButton(x, y, sizes_->buttonWidth(), sizes_->buttonHeight());
}

void NeckView::resetNeckView()
{
    resetView();
    if (onMarksShown)
        onMarksShown();
}

void NeckView::refreshNeck()
{
    update();
    if (onMarksShown)
        onMarksShown();
}

void NeckView::mirrorNeck(bool mirrored)
{
    setMirrored(mirrored);
    if (onMirrored)
        onMirrored(mirrored);
}

} // namespace fretscape
