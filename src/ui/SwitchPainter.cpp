/*
 * Paints check switches as a sunken square with a cross, and option switches as flat rings with a
 * dot, each with its caption to the right. Draw mode paints the whole switch; Toggle paints only
 * the mark, in black or white. SwitchArea gives the rectangle a switch covers. DrawnSwitches
 * records, by each switch's X and Y, what was last painted: callers report each paint through
 * painted and each background repaint through paintedOver, and find reads the record back. Each
 * painting function saves and restores the painter, so the caller's pen, brush and hints survive.
 */
#include "ui/SwitchPainter.h"

#include <QFontMetrics>
#include <QPainter>

namespace fretscape {

namespace {

QColor grey(int level)
{
    return {level, level, level};
}

// A horizontal line from x1 up to (not including) x2, one pixel high.
void hline(QPainter &p, int x1, int x2, int y, const QColor &c)
{
    // hline(p, 10, 20, ...) fills x 10 to 19.
    p.fillRect(QRect(x1, y, x2 - x1, 1), c);
}

void vline(QPainter &p, int x, int y1, int y2, const QColor &c)
{
    p.fillRect(QRect(x, y1, 1, y2 - y1), c);
}

void paintCaption(QPainter &p, int x, int y, const FormSwitch &sw, const SwitchLook &look)
{
    p.setFont(look.font);
    // Disabled captions are grey 100, whatever the text colour.
    p.setPen(sw.Enabled ? look.textColour : grey(100));
    p.drawText(QRect(x, y, 1000, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               QString::fromStdString(sw.Caption));
}

void paintCross(QPainter &p, const FormSwitch &sw, const QColor &c)
{
    const int x = sw.X, y = sw.Y, w = sw.Size, h = sw.Height;
    // Without antialiasing, a white cross covers exactly the pixels of a black one, so toggling
    // off erases it.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(c, 2));
    p.drawLine(x + 4, y + 4, x + w - 4, y + h - 4);
    p.drawLine(x + 4, y + h - 4, x + w - 4, y + 4);
}

// Option switches are ellipses of aspect 0.5: the given radius across, half of it up and down.
QRectF flatEllipse(const FormSwitch &sw, double radius)
{
    // Radius 6 gives a rectangle 12 wide and 6 high, centred on (X, Y).
    return {sw.X - radius, sw.Y - radius / 2.0, 2.0 * radius, radius};
}

void paintDot(QPainter &p, const FormSwitch &sw, const QColor &c)
{
    // Size 10 gives 10 - 7 = 3; Size 13 gives 13 - 9 = 4.
    const int r = sw.Size - static_cast<int>(0.7 * sw.Size);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPoint(sw.X, sw.Y), r, r);
}

} // namespace

void PaintCheckSwitch(QPainter &p, const FormSwitch &sw, SwitchDrawMode mode,
                      const SwitchLook &look)
{
    p.save();
    if (mode == SwitchDrawMode::Toggle) {
        paintCross(p, sw, sw.Value ? Qt::black : Qt::white);
        p.restore();
        return;
    }
    const int x = sw.X, y = sw.Y, w = sw.Size, h = sw.Height;
    const QColor dark = grey(100), light = grey(200);
    // White, or grey 200 when disabled, reaching one pixel past the bevel's width and height.
    p.fillRect(QRect(x, y, w + 1, h + 1), grey(sw.Enabled ? 255 : 200));
    // Dark then black on the top and left, light on the right and bottom, which gives a sunken
    // box.
    hline(p, x, x + w, y, dark);
    vline(p, x, y, y + h, dark);
    hline(p, x + 1, x + w - 1, y + 1, Qt::black);
    vline(p, x + 1, y + 1, y + h, Qt::black);
    vline(p, x + w - 1, y + 1, y + h - 1, light);
    hline(p, x + 1, x + w, y + h - 1, light);
    paintCaption(p, x + w + 1, y + h / 2 - 6, sw, look);
    if (sw.Value)
        paintCross(p, sw, sw.Enabled ? QColor(Qt::black) : dark);
    p.restore();
}

void PaintOptionSwitch(QPainter &p, const FormSwitch &sw, SwitchDrawMode mode,
                       const SwitchLook &look)
{
    p.save();
    if (mode == SwitchDrawMode::Toggle) {
        paintDot(p, sw, sw.Value ? Qt::black : Qt::white);
        p.restore();
        return;
    }
    const int r = sw.Size;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the upper-left half runs from 45 to 225 degrees, the
    // lower-right from 225 to 405.
    constexpr int upperLeftStart = 45 * 16, lowerRightStart = 225 * 16, half = 180 * 16;
    p.setPen(QPen(Qt::black, 1));
    p.drawArc(flatEllipse(sw, r + 1), upperLeftStart, half);
    p.setPen(QPen(grey(100), 1));
    p.drawArc(flatEllipse(sw, r + 2), upperLeftStart, half);
    p.setPen(QPen(grey(200), 1));
    p.drawArc(flatEllipse(sw, r + 1), lowerRightStart, half);
    p.setPen(QPen(Qt::white, 1));
    p.drawArc(flatEllipse(sw, r + 2), lowerRightStart, half);
    p.setPen(Qt::NoPen);
    // The face is filled last at radius r, inside the rings at r + 1 and r + 2.
    p.setBrush(sw.Enabled ? QColor(Qt::white) : grey(200));
    p.drawEllipse(flatEllipse(sw, r));
    if (sw.Value)
        paintDot(p, sw, sw.Enabled ? QColor(Qt::black) : grey(100));
    paintCaption(p, sw.X + r + 4, sw.Y - static_cast<int>(0.4 * r) - 4, sw, look);
    p.restore();
}

void PaintSwitch(QPainter &p, const FormSwitch &sw, SwitchKind kind, SwitchDrawMode mode,
                 const SwitchLook &look)
{
    if (kind == SwitchKind::Check)
        PaintCheckSwitch(p, sw, mode, look);
    else
        PaintOptionSwitch(p, sw, mode, look);
}

QRect SwitchArea(const FormSwitch &sw, SwitchKind kind, const QFont &font)
{
    const QFontMetrics metrics(font);
    const int captionWidth = metrics.horizontalAdvance(QString::fromStdString(sw.Caption)) + 2;
    if (kind == SwitchKind::Check)
        return {sw.X, sw.Y, sw.Size + 1 + captionWidth, sw.Height + 1};
    // The ring and the caption beside it, and nothing more: option switches
    // stand 15 pixels apart, so any more would reach into the next one.
    const int r = sw.Size;
    // With r 10 and Y 100: captionTop is 92, top is min(93, 92) = 92, bottom is at least 107, and
    // the left edge is X - 13.
    const int captionTop = sw.Y - static_cast<int>(0.4 * r) - 4;
    const int top = std::min(sw.Y - (r + 2) / 2 - 1, captionTop);
    const int bottom = std::max(sw.Y + (r + 2) / 2 + 1, captionTop + metrics.height() - 1);
    // A QRect built from two points includes the bottom-right point.
    return QRect(QPoint(sw.X - r - 3, top), QPoint(sw.X + r + 4 + captionWidth, bottom));
}

void DrawnSwitches::painted(const FormSwitch &sw, SwitchDrawMode mode)
{
    // operator[] makes an entry the first time a switch is seen. A first Toggle then leaves shown
    // false, since only Draw sets enabled and shown.
    DrawnSwitch &drawn = switches_[{sw.X, sw.Y}];
    drawn.on = sw.Value;
    if (mode == SwitchDrawMode::Draw) {
        drawn.enabled = sw.Enabled;
        drawn.shown = true;
    }
}

void DrawnSwitches::paintedOver(const QRect &area)
{
    for (auto &[place, drawn] : switches_) {
        // Only the switch's place is tested, not its caption.
        if (area.contains(place.first, place.second))
            drawn.shown = false;
    }
}

std::optional<DrawnSwitch> DrawnSwitches::find(const FormSwitch &sw) const
{
    const auto it = switches_.find({sw.X, sw.Y});
    if (it == switches_.end())
        return std::nullopt;
    return it->second;
}

} // namespace fretscape
