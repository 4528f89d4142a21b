#pragma once
// Where the program keeps its own files and finds the files it ships with.

#include "app/Model.h"

#include <QString>

namespace fretscape {

struct ProgramFolders {
    // Where the program keeps its settings file, "New.cho" and
    // "Background.bmp": beside the executable when that folder is writable
    // (a build tree, a portable copy), else the user's data folder.
    QString own;
    // Read while the user's folder has none of them: the shipped data
    // folder of an installed copy, else the folder of a read-only
    // executable. Empty when the program keeps its files beside itself.
    QString defaults;
};
ProgramFolders ProgramFolder();
// The same for an executable in that folder, with that user data folder.
ProgramFolders ProgramFolderFor(const QString &executableFolder, const QString &userDataFolder);

// The folder of data shipped with the program ("buttons", "chords"): beside
// the executable in a build tree or a portable copy, else in the installed
// share/fretscape. Empty when there is neither.
QString ShippedDataFolder(const QString &name);
QString ShippedDataFolderFor(const QString &executableFolder, const QString &name);

// A first start: the default settings file shipped with the program become
// the user's own. True when it was copied.
bool CopyDefaultSettings(const ProgramFolders &folders);

// The folders start-up reads from; an explicit program folder (tests) has
// no defaults.
Model::StartUpOptions StartUpFolders(const QString &explicitProgramFolder);

} // namespace fretscape
