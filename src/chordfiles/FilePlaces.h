#pragma once
// Where the open window starts: the folder and drive of the last file picked
// in it, one place for chord files (in either of their uses) and one for
// background pictures.

#include <string>

namespace fretscape {

struct FilePlace {
    std::string folder;
    std::string drive;
    bool known = false;
};

struct FilePlaces {
    FilePlace chordFiles;
    FilePlace pictures;
};

} // namespace fretscape
