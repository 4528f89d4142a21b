/*
 * Runs a modal save dialog for a WAV file and returns the first path chosen, or an empty string
 * when cancelled.
 */
#include "ui/SoundExport.h"

#include "ui/SecondaryWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace fretscape {

QString AskForSoundFile(QWidget *parent, const QString &folder)
{
    QFileDialog dialog(parent, QStringLiteral("Export sound"));
    dialog.setObjectName(QStringLiteral("SoundFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("WAV sound (*.wav)"));
    // A name typed without a suffix gets .wav added.
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // The first folder that exists: the one given, else the music folder, else home. An empty
    // folder and no music location give home.
    const QString start = !folder.isEmpty() && QDir(folder).exists() ? folder
        : !music.isEmpty() && QDir(music).exists()                   ? music
                                                                     : QDir::homePath();
    dialog.setDirectory(start);
    dialog.selectFile(QStringLiteral("Fretscape.wav"));
    if (ExecOver(parent, dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace fretscape
