/*
 * Cuts a note-button strip into lists of W x H pictures, one list per row. Pixels of the mask
 * colour become transparent and every other pixel becomes opaque. cutFile reads only the 12 W x 10
 * H corner of a file, sets the mask and hands the strip to cut. cut stores the size and rebuilds
 * the normal lists and, when a doubled strip is given, the doubled ones. picture and pictures then
 * look a picture up by its list and its number, counted from 1.
 */
#include "ui/NoteButtonSet.h"

#include <QImageReader>

namespace fretscape {

void NoteButtonSet::cut(const QImage &strip, int width, int height, const QImage &doubled)
{
    width_ = width;
    height_ = height;
    lists_ = cutLists(strip, width, height);
    // Cleared first, so a strip cut without a doubled one drops the doubled pictures of the
    // previous set.
    doubled_ = {};
    if (!doubled.isNull()) {
        // Its pieces keep the strip's pixel ratio: drawn, they cover W x H.
        QImage fine = doubled;
        // At ratio 2 the 2W x 2H pieces draw over the same W x H area as the normal ones.
        fine.setDevicePixelRatio(2);
        doubled_ = cutLists(fine, 2 * width, 2 * height);
    }
}

NoteButtonSet::Lists NoteButtonSet::cutLists(const QImage &strip, int width, int height) const
{
    Lists lists;
    // In ARGB32 each scan line is a row of QRgb words, which the loop below rewrites in place.
    const QImage rgb = strip.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < PictureListCount; ++row) {
        auto &list = lists[static_cast<std::size_t>(row)];
        for (int i = 0; i < PicturesInList(static_cast<PictureList>(row)); ++i) {
            QImage picture = rgb.copy(i * width, row * height, width, height);
            // Pixels of the mask colour are left out when the button is drawn.
            for (int y = 0; y < picture.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
                for (int x = 0; x < picture.width(); ++x) {
                    // The colour is rebuilt with full alpha before the comparison, so only red,
                    // green and blue count. With a white mask, a pixel (255, 255, 255) at any
                    // alpha becomes fully transparent; any other pixel gets alpha 255.
                    line[x] = (qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == mask_)
                        ? qRgba(0, 0, 0, 0)
                        : (line[x] | 0xff000000u);
                }
            }
            list.push_back(std::move(picture));
        }
    }
    return lists;
}

QImage NoteButtonSet::picture(NotePicture which) const
{
    const auto &list = lists_[static_cast<std::size_t>(which.list)];
    // Picture numbers count from 1, so 0, a negative number or one past the list's end gives a
    // null image.
    if (which.number < 1 || which.number > static_cast<int>(list.size()))
        return {};
    return list[static_cast<std::size_t>(which.number - 1)];
}

DualPicture NoteButtonSet::pictures(NotePicture which) const
{
    const auto &list = doubled_[static_cast<std::size_t>(which.list)];
    // The doubled lists are empty when the set was cut without a doubled strip, so the second
    // picture is then null.
    const bool doubled = which.number >= 1 && which.number <= static_cast<int>(list.size());
    return {picture(which), doubled ? list[static_cast<std::size_t>(which.number - 1)] : QImage()};
}

bool NoteButtonSet::cutFile(const QString &path, int width, int height, QRgb mask)
{
    // Twelve pictures across and ten rows: with W = 30 and H = 20 the file must be at least 360 x
    // 200.
    const QRect needed(0, 0, 12 * width, 10 * height);
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.width() < needed.width() || size.height() < needed.height())
        return false;
    // Formats that cannot decode a part decode the whole picture first; the
    // model refuses strips too large for that (MaxStripPixels).
    reader.setClipRect(needed);
    const QImage strip = reader.read();
    // Checked again after reading, because decoding can fail or give less than the header
    // promised.
    if (strip.isNull() || strip.width() < needed.width() || strip.height() < needed.height())
        return false;
    // The mask is set only once the strip has been read, so a failure leaves both the mask and the
    // lists as they were.
    mask_ = mask;
    // No doubled strip is passed, so a set cut from a file has no doubled pictures.
    cut(strip, width, height);
    return true;
}

} // namespace fretscape
