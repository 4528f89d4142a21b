#pragma once

#include <QString>

namespace fretscape {

struct ProgramFolders {
    // Where the program keeps its settings file, "New.cho" and
    // "Background.bmp": beside the executable when that folder is writable
    // (a build tree, a portable copy), else the user's data folder.
    QString own;
    // Beside a read-only executable: the defaults read while the user's
    // folder has none. Empty when the program keeps its files there itself.
    QString defaults;
};
ProgramFolders ProgramFolder();

} // namespace fretscape
