#pragma once
// Every picture the program ships, each drawn from scratch by one function.
// A picture is drawn in its own pixel coordinates onto a canvas of a scale:
// at scale 2 the canvas has twice the pixels each way and a device pixel
// ratio of 2, so the same drawing gives the @2x picture for dense screens.

#include <QImage>

class QDir;

namespace fretscape::art {

inline QImage canvas(QSize size, QImage::Format format, int scale)
{
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

// A canvas that is transparent until drawn on.
inline QImage transparentCanvas(QSize size, int scale)
{
    QImage image = canvas(size, QImage::Format_ARGB32_Premultiplied, scale);
    image.fill(Qt::transparent);
    return image;
}

QImage renderNeck(int scale);
QImage renderButtonStrip(int scale);
// The example set beside the program: square buttons on a magenta mask.
// Sets loaded from files come at one size only.
inline constexpr int SquareButtonSize = 18;
QImage renderSquareButtonStrip();

enum class ModeIcon { Pencil, Logical, AllNotes, Intervals, Chord };
enum class ArrowDirection { Left, Right, Up, Down };

QImage renderModeIcon(ModeIcon icon, int scale);
// The same drawing, greyed and dimmed, for a mode that is switched off.
QImage inactiveLook(const QImage &active);
QImage renderClearIcon(int scale);
QImage renderArrow(ArrowDirection direction, int scale);
QImage renderListIcon(bool active, int scale);
QImage renderPianoIcon(int scale);

QImage renderInfoPanel(int scale);
QImage renderKeyboard(int scale);

// The About window: its background (title, version, text and the link
// along the last line) and the picture its puzzle is cut from.
inline constexpr int AboutWidth = 506;
inline constexpr int AboutHeight = 176;
inline constexpr int PuzzleSize = 132;
QImage renderAboutPicture(const QString &version, int scale);
QImage renderPuzzlePicture(int scale);
// The small picture of the print options window.
QImage renderPrintOptionsPicture(int scale);

// Pieces of the neck for the help pages.
QImage renderHelpRoles(int scale);
QImage renderHelpAllNotes(int scale);
QImage renderHelpIntervals(int scale);

// The program's icon at every size a desktop asks for ("icon-16.png" ...)
// and as "icon.svg"; the path that could not be written, else empty.
inline constexpr int ProgramIconSizes[] = {16, 32, 48, 64, 128, 256};
QString writeProgramIcons(const QDir &outDir);

} // namespace fretscape::art
