#pragma once
// The built-in artwork embedded in the program, at its own size and at
// twice that size for dense screens ("name@2x.png", as Qt names them).

#include <QIcon>
#include <QImage>

namespace fretscape {

// A picture at the program's size and, where there is one, at twice that
// size with a device pixel ratio of 2. Pictures from the user's files come at
// one size only; drawn at a higher ratio they are scaled up.
struct DualPicture {
    QImage normal;
    QImage doubled;

    // The one to draw at a device pixel ratio.
    const QImage &at(qreal ratio) const
    {
        return ratio > 1 && !doubled.isNull() ? doubled : normal;
    }
};

// A built-in picture by file name, e.g. "neck.png"; at a ratio above 1 its
// @2x version, which carries a device pixel ratio of 2.
QImage ArtImage(const QString &name, qreal ratio = 1);
DualPicture ArtPictures(const QString &name);
// An icon that offers both sizes: the screen's ratio picks one.
QIcon ArtIcon(const QString &name);
// The program's icon at every size it is drawn in.
QIcon ProgramIcon();

} // namespace fretscape
