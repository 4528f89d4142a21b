#include "ui/PictureFiles.h"

#include "assets/BmpRegion.h"
#include "assets/PictureSize.h"
#include "core/Files.h"

#include <QFile>
#include <QImageReader>

namespace fretscape {

LoadedPicture ReadPicturePart(const QString &path, QSize part)
{
    const std::string name = QFile::encodeName(path).toStdString();
    // Known by its content, as the drivers know it: a BMP, PNG, GIF or JPEG.
    if (!ReadableFileLength(name) || !ReadPictureSize(name))
        return {{}, QStringLiteral("The file is missing, cannot be read or is no picture file.")};
    // Qt reads a BMP whole; the rows shown are cut out of the file first.
    if (const auto bmp = BmpRegion(name, part.width(), part.height())) {
        QImage image;
        if (image.loadFromData(reinterpret_cast<const uchar *>(bmp->data()),
                               static_cast<int>(bmp->size()), "BMP"))
            return {image, {}};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (size.isValid() && reader.supportsOption(QImageIOHandler::ClipRect))
        reader.setClipRect(QRect(QPoint(0, 0), size.boundedTo(part)));
    QImage image = reader.read();
    if (image.isNull())
        return {{}, reader.errorString()};
    if (image.width() > part.width() || image.height() > part.height())
        image = image.copy(QRect(QPoint(0, 0), image.size().boundedTo(part)));
    return {image, {}};
}

} // namespace fretscape
