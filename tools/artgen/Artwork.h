#pragma once
// Every picture the program ships, each drawn from scratch by one function.

#include <QImage>

namespace fretscape::art {

QImage renderNeck();
QImage renderButtonStrip();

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

} // namespace fretscape::art
