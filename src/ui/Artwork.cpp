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

} // namespace fretscape
