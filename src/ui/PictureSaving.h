#pragma once
// Saving what the window shows as a picture file: PNG, at the screen's size
// or twice it, or an SVG drawing.

#include "core/Files.h"

#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace fretscape {

enum class PictureFormat { Png, Svg };

// ".svg" in any case makes a drawing; every other name a PNG picture.
PictureFormat PictureFormatOf(const QString &path);

// Paints the picture, `size` screen pixels large, and writes it to the file
// in the format its name asks for, with `scale` pixels for each screen pixel
// in a PNG. The file is replaced whole or not at all; on failure the message
// for the user.
FileError SavePicture(const QString &path, QSize size, int scale,
                      const std::function<void(QPainter &)> &paint);

// The file dialog of "Save picture...": a PNG or an SVG file, starting in the
// folder given (else in the user's pictures); empty when cancelled.
QString AskForPictureFile(QWidget *parent, const QString &folder);

} // namespace fretscape
