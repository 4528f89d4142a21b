#pragma once
// Every picture the program ships, each drawn from scratch by one function.

#include <QImage>

class QDir;

namespace fretscape::art {

QImage renderNeck();
QImage renderButtonStrip();
// The example set beside the program: square buttons on a magenta mask.
inline constexpr int SquareButtonSize = 18;
QImage renderSquareButtonStrip();

enum class ModeIcon { Pencil, Logical, AllNotes, Intervals, Chord };
enum class ArrowDirection { Left, Right, Up, Down };

QImage renderModeIcon(ModeIcon icon);
// The same drawing, greyed and dimmed, for a mode that is switched off.
QImage inactiveLook(const QImage &active);
QImage renderClearIcon();
QImage renderArrow(ArrowDirection direction);
QImage renderListIcon(bool active);
QImage renderPianoIcon();

QImage renderInfoPanel();
QImage renderKeyboard();

// The About window: its background (title, version, text and the link
// along the last line) and the picture its puzzle is cut from.
inline constexpr int AboutWidth = 506;
inline constexpr int AboutHeight = 176;
inline constexpr int PuzzleSize = 132;
QImage renderAboutPicture(const QString &version);
QImage renderPuzzlePicture();
// The small picture of the print options window.
QImage renderPrintOptionsPicture();

// Pieces of the neck for the help pages.
QImage renderHelpRoles();
QImage renderHelpAllNotes();
QImage renderHelpIntervals();

// The program's icon at every size a desktop asks for ("icon-16.png" ...)
// and as "icon.svg"; the path that could not be written, else empty.
inline constexpr int ProgramIconSizes[] = {16, 32, 48, 64, 128, 256};
QString writeProgramIcons(const QDir &outDir);

} // namespace fretscape::art
