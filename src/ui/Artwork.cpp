#include "ui/Artwork.h"

namespace fretscape {

namespace {

QString artPath(const QString &name)
{
    return QStringLiteral(":/art/") + name;
}

} // namespace

QImage ArtImage(const QString &name, qreal ratio)
{
    if (ratio <= 1)
        return QImage(artPath(name));
    QString doubled = name;
    doubled.insert(doubled.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    QImage image(artPath(doubled));
    image.setDevicePixelRatio(2);
    return image;
}

DualPicture ArtPictures(const QString &name)
{
    return {ArtImage(name), ArtImage(name, 2)};
}

QIcon ArtIcon(const QString &name)
{
    // Given a file, QIcon adds the file's @2x version itself when a screen needs it.
    return QIcon(artPath(name));
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/art/icons/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace fretscape
