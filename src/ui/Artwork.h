#pragma once
// The built-in artwork embedded in the program.

#include <QIcon>
#include <QImage>

namespace fretscape {

// A built-in picture by file name, e.g. "neck.png".
QImage ArtImage(const QString &name);
QIcon ArtIcon(const QString &name);
// The program's icon at every size it is drawn in.
QIcon ProgramIcon();

} // namespace fretscape
