/*
 * Turns a painting function into PNG or SVG bytes and writes them to a file, and runs the dialog
 * that picks the file. SavePicture chooses the format from the name's extension and builds the
 * bytes in memory through a QBuffer. It passes them to ReplaceFile only when they are non-empty,
 * so a painter that could not start gives the failure message without writing. AskForPictureFile
 * keeps the default suffix in step with the chosen filter and picks a folder to start in.
 */
#include "ui/PictureSaving.h"

#include "ui/SecondaryWindow.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgGenerator>

namespace fretscape {

namespace {

// The filterSelected handler compares against these exact texts to choose the suffix.
const QString PngFilter = QStringLiteral("PNG picture (*.png)");
const QString SvgFilter = QStringLiteral("SVG drawing (*.svg)");

QByteArray pngBytes(QSize size, int scale, const std::function<void(QPainter &)> &paint)
{
    // The views paint at the finer resolution themselves, so that a picture
    // twice the size holds detail instead of enlarged pixels.
    QImage image(size * scale, QImage::Format_RGB32);
    // With ratio `scale` the painter still works in screen pixels: 795 x 146 at scale 2 gives a
    // 1590 x 292 PNG.
    image.setDevicePixelRatio(scale);
    // RGB32 has no alpha, so whatever the painting leaves untouched stays white.
    image.fill(Qt::white);
    {
        QPainter p(&image);
        paint(p);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // SavePicture reports an empty result as a failure.
    return bytes;
}

QByteArray svgBytes(QSize size, const std::function<void(QPainter &)> &paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    // The view box equals the size, so one SVG unit is one screen pixel.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    // Its size is written in millimetres: at the 96 pixels per inch of web
    // browsers and drawing programs it opens at the size on the screen.
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Fretscape"));
    QPainter p;
    // A painter that cannot begin on the generator gives no bytes, which SavePicture treats as a
    // failure.
    if (!p.begin(&svg))
        return {};
    paint(p);
    p.end();
    return bytes;
}

} // namespace

PictureFormat PictureFormatOf(const QString &path)
{
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? PictureFormat::Svg
                                                                      : PictureFormat::Png;
}

FileError SavePicture(const QString &path, QSize size, int scale,
                      const std::function<void(QPainter &)> &paint)
{
    const QByteArray bytes = PictureFormatOf(path) == PictureFormat::Svg
        ? svgBytes(size, paint)
        : pngBytes(size, scale, paint);
    const std::string failure = "Could not save the picture " + path.toStdString();
    if (bytes.isEmpty())
        return failure;
    // The file is replaced only with the finished bytes; the failure message names the path.
    return ReplaceFile(path.toStdString(), bytes.toStdString(), failure);
}

QString AskForPictureFile(QWidget *parent, const QString &folder)
{
    QFileDialog dialog(parent, QStringLiteral("Save picture"));
    dialog.setObjectName(QStringLiteral("PictureFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({PngFilter, SvgFilter});
    // A name typed without an extension takes the chosen format's.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &f) {
        dialog.setDefaultSuffix(QLatin1String(f == SvgFilter ? "svg" : "png"));
    });
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The empty check matters because QDir("") refers to the current directory, which exists.
    // Otherwise the dialog falls back to the pictures folder, then to the home folder.
    const QString start = QDir(folder).exists() && !folder.isEmpty() ? folder
        : QDir(pictures).exists()                                    ? pictures
                                                                     : QDir::homePath();
    dialog.setDirectory(start);
    // The proposed name ends in ".png" to match the first filter, which is the one selected at the
    // start.
    dialog.selectFile(QStringLiteral("Fretscape.png"));
    // Cancelling, or accepting with no file selected, gives an empty string.
    if (ExecOver(parent, dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace fretscape
