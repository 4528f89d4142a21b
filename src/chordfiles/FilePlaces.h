#pragma once
// Where the file windows start: for the open window the folder and drive of
// the last file picked in it, one place for chord files (in either of their
// uses) and one for background pictures; and the folder a picture of the
// neck was last saved in.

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
    // Where the open window starts for chord files while none has been
    // picked: the chord library shipped with the program (empty: none).
    std::string chordLibrary;
    // Empty until a picture is saved; kept in the settings file.
    std::string savedPictures;
    // The same for sound exported to a file.
    std::string savedSounds;
};

} // namespace fretscape
