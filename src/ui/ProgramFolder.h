#pragma once

#include <QString>

namespace fretscape {

// Where the program keeps its settings file, "New.cho" and "Background.bmp":
// beside the executable when that folder is writable (a build tree, a
// portable copy), else the user's data folder for the program.
QString ProgramFolder();

} // namespace fretscape
