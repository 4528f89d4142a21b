#pragma once
// Pictures read from the user's files: only the part the program shows is
// decoded, so a picture of any size loads without the memory of the whole.

#include <QImage>
#include <QSize>
#include <QString>

namespace fretscape {

struct LoadedPicture {
    // Null when the file could not be read as a picture.
    QImage image;
    // Why, for the user.
    QString error;
};

// The top-left part (at most `part` pixels) of a picture file. Only readable
// regular files are opened: a named pipe or a device never blocks the program.
LoadedPicture ReadPicturePart(const QString &path, QSize part);

} // namespace fretscape
