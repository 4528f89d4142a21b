#pragma once
// The active chord set: the built-in set or a chord file, the file it came
// from, and the entry chosen in the chord list under the results.

#include "core/ChordTable.h"
#include "core/Frontend.h"

#include <optional>
#include <string>
#include <string_view>

namespace fretscape {

// Why a file picked in the open window is refused: the message and its icon.
struct PickRefusal {
    std::string_view text;
    MessageIcon icon;
};
// The checks of a chord file picked in the open window, for the main window
// and the editor alike: ".cho" in the file name, 1 to 30000 records.
std::optional<PickRefusal> CheckChordFilePick(const std::string &path);

class ChordSets
{
public:
    ChordSets(SurfaceDisplay &surface, Messages &messages);

    const ChordTable &table() const { return table_; }
    bool fromFile() const { return fromFile_; }
    // The chord file in use, or "Built-in": what the settings file keeps.
    std::string origin() const;

    // The chord list's choice; entry k names record k + 1.
    int chosenEntry() const { return chosen_; }
    void Choose(int entry) { chosen_ = entry; }
    const ChordRecord &ChosenChord() const { return table_.record(chosen_ + 1); }

    // The built-in set becomes the table (nothing is shown or said).
    void LoadBuiltIn();
    // "Choose built-in chord file" after the neck was cleared: the set, its
    // message and the chord-file text.
    void UseBuiltIn();
    // The checks of a file picked in the open window; false after the message.
    bool CheckPicked(const std::string &path);
    // Loads a checked file for the main window, with its message; false when
    // it changed or vanished after the checks.
    bool LoadPicked(const std::string &path);
    // The last chord file, at start-up: true when it became the chord set.
    bool LoadLast(const std::string &path);

    // "Chord file: NAME" under the neck.
    void PaintChordFileText();

private:
    SurfaceDisplay &surface_;
    Messages &messages_;
    ChordTable table_;
    bool fromFile_ = false;
    std::string path_;
    int chosen_ = 0;
};

} // namespace fretscape
