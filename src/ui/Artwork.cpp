#include "ui/Artwork.h"

#include <QPixmap>

namespace fretscape {

QImage ArtImage(const QString &name)
{
    return QImage(QStringLiteral(":/art/") + name);
}

QIcon ArtIcon(const QString &name)
{
    return QIcon(QPixmap::fromImage(ArtImage(name)));
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/art/icons/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace fretscape
