#pragma once
// The pictures of a note-button set: ten lists cut from one strip, one row
// of the strip per list, with a mask colour drawn transparent.

#include "core/NoteStyles.h"
#include "ui/Artwork.h"

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace fretscape {

class NoteButtonSet
{
public:
    int width() const { return width_; }
    int height() const { return height_; }
    QRgb maskColour() const { return mask_; }
    void setMaskColour(QRgb mask) { mask_ = mask; }

    // Cuts the ten lists from the strip: picture i of row r is the W x H
    // rectangle at (i W, r H). The strip must be at least 12 W x 10 H.
    // A doubled strip, the same at twice the size, gives the pictures for
    // dense screens; without one they are the others scaled up.
    void cut(const QImage &strip, int width, int height, const QImage &doubled = {});
    bool isEmpty() const { return lists_[0].empty(); }

    // The picture, with mask-colour pixels transparent; a null image when
    // the list has no such picture.
    QImage picture(NotePicture which) const;
    // The same with its doubled version, if the set has one.
    DualPicture pictures(NotePicture which) const;

    // Reads only the part of the strip file the lists are cut from; false,
    // and the lists unchanged, when it cannot be decoded or is smaller than
    // 12 W x 10 H.
    bool cutFile(const QString &path, int width, int height, QRgb mask);

private:
    int width_ = 0;
    int height_ = 0;
    QRgb mask_ = qRgb(255, 255, 255);
    using Lists = std::array<std::vector<QImage>, PictureListCount>;
    Lists cutLists(const QImage &strip, int width, int height) const;

    Lists lists_;
    Lists doubled_;
};

} // namespace fretscape
