/*
 * Holds the background colour, the tiled picture, and the text colour and font from which every
 * window's surface is restored. region builds a piece of the active background at a device pixel
 * ratio. restore and paintTextPatch both take that ratio from the target surface, so the pieces
 * match its pixels.
 */
#include "ui/BackgroundSurfaces.h"

#include "ui/PixelRatio.h"

#include <QPainter>

#include <cmath>

namespace fretscape {

// For a 300 x 200 picture over 800 x 600, nx = 2 and ny = 3, so 3 x 4 tiles fill a 900 x 800
// image, which is then cut back to 800 x 600.
QImage TilePicture(const QImage &picture, QSize area)
{
    // A null or empty picture gives a null image before any division by its size.
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return {};
    const int nx = area.width() / picture.width();
    const int ny = area.height() / picture.height();
    QImage tiled(std::max(area.width(), (nx + 1) * picture.width()),
                 std::max(area.height(), (ny + 1) * picture.height()), QImage::Format_RGB32);
    tiled.fill(Qt::black);
    QPainter p(&tiled);
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j)
            p.drawImage(i * picture.width(), j * picture.height(), picture);
    // The painter is ended before the copy so that the copy holds every tile.
    p.end();
    return tiled.copy(0, 0, area.width(), area.height());
}

void RegisterLayoutFonts()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

QFont LayoutFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    // Points become pixels at 96 per inch: 8.25 points give 11 pixels and 12 points give 16.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

BackgroundSurfaces::BackgroundSurfaces()
    : colour_(0, 128, 128), textFont_(LayoutFont(QStringLiteral("MS Sans Serif"), 8.25))
{
}

QImage BackgroundSurfaces::region(const QRect &rect, int ratio) const
{
    QImage piece = RatioImage(rect.size(), ratio);
    // The colour is filled first so that it shows wherever the picture is inactive, missing or
    // transparent.
    piece.fill(colour_);
    if (pictureActive_ && !picture_.isNull()) {
        // The picture comes at the program's pixels: at a higher ratio it is scaled up.
        QPainter p(&piece);
        // The same rect picks the source in the picture and is drawn into the piece's logical
        // area; at ratio 2 each picture pixel covers two by two device pixels.
        p.drawImage(QRect(QPoint(0, 0), rect.size()), picture_, rect);
    }
    return piece;
}

void BackgroundSurfaces::restore(QImage &surface, const QRect &rect) const
{
    QPainter p(&surface);
    p.drawImage(rect.topLeft(), region(rect, DrawingRatio(surface.devicePixelRatio())));
}

void BackgroundSurfaces::paintTextPatch(QImage &surface, const QRect &rect,
                                        const QString &text) const
{
    QImage scratch = region(rect, DrawingRatio(surface.devicePixelRatio()));
    if (!text.isEmpty()) {
        QPainter p(&scratch);
        p.setFont(textFont_);
        p.setPen(textColour_);
        p.drawText(scratch.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    QPainter p(&surface);
    p.drawImage(rect.topLeft(), scratch);
}

} // namespace fretscape
