#pragma once
// Drawing for dense screens. Places and sizes stay in the program's own
// pixels; pictures drawn on are made with more device pixels, a whole
// number of them to each of ours, so that every place falls on a device
// pixel and texts and shapes drawn there gain detail.

#include <QImage>
#include <QPaintDevice>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace fretscape {

// Places and lengths given in twips: fifteen to each of our pixels.
constexpr double TwipsPerPixel = 15.0;

// The ratio to draw at for a device: 1 on an ordinary screen, 2 on a 2x one,
// 2 as well for a desktop scaled by 1.25 or 1.5 (the screen then scales down).
inline int DrawingRatio(qreal devicePixelRatio)
{
    return std::max(1, static_cast<int>(std::ceil(devicePixelRatio - 1e-6)));
}
inline int DrawingRatio(const QPaintDevice &device)
{
    return DrawingRatio(device.devicePixelRatio());
}

// A picture of size in our pixels, with ratio device pixels to each.
inline QImage RatioImage(QSize size, int ratio, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size * ratio, format);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The device pixels of a picture that a rectangle in our pixels covers.
inline QRectF DevicePixels(const QRectF &rect, qreal ratio)
{
    return {rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio};
}

// The size of a picture in our pixels.
inline QRect LogicalRect(const QImage &image)
{
    return {QPoint(0, 0), image.deviceIndependentSize().toSize()};
}

} // namespace fretscape
