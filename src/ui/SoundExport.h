#pragma once
// "Export sound...": the file dialog. (ExportSound in midi/backends/WavRenderer.h
// writes the file.)

#include <QString>

class QWidget;

namespace fretscape {

// The file dialog of "Export sound...": a WAV file, starting in the folder
// given (else in the user's music folder); empty when cancelled.
QString AskForSoundFile(QWidget *parent, const QString &folder);

} // namespace fretscape
