#include "ui/NoteButtonSet.h"

#include "core/Text.h"

namespace fretscape {

void NoteButtonSet::cut(const QImage &strip, int width, int height)
{
    width_ = width;
    height_ = height;
    const QImage rgb = strip.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < PictureListCount; ++row) {
        auto &list = lists_[static_cast<std::size_t>(row)];
        list.clear();
        for (int i = 0; i < PicturesInList(static_cast<PictureList>(row)); ++i) {
            QImage picture = rgb.copy(i * width, row * height, width, height);
            // Pixels of the mask colour are left out when the button is drawn.
            for (int y = 0; y < picture.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
                for (int x = 0; x < picture.width(); ++x) {
                    line[x] = (qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == mask_)
                        ? qRgba(0, 0, 0, 0)
                        : (line[x] | 0xff000000u);
                }
            }
            list.push_back(std::move(picture));
        }
    }
}

QImage NoteButtonSet::picture(NotePicture which) const
{
    const auto &list = lists_[static_cast<std::size_t>(which.list)];
    if (which.number < 1 || which.number > static_cast<int>(list.size()))
        return {};
    return list[static_cast<std::size_t>(which.number - 1)];
}

QString NoteButtonSet::stripSizeError(const QString &path, int width, int height, QSize stripSize)
{
    if (12 * width <= stripSize.width() && 10 * height <= stripSize.height())
        return {};
    const auto n = [](long long v) { return QString::fromStdString(NumberText(v)); };
    return QStringLiteral("Error! The bitmapfile:  ") + path
        + QStringLiteral("  is not large enought.\r") + QStringLiteral("Minimum size: ")
        + n(12LL * width) + QStringLiteral(" * ") + n(10LL * height)
        + QStringLiteral("\rActually size: ") + n(stripSize.width()) + QStringLiteral(" * ")
        + n(stripSize.height());
}

} // namespace fretscape
