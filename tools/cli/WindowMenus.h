#pragma once
// The window runner's menu commands that open a window of their own: the
// chord file and note-button file windows, the Tuning and Capo menus, the
// sound export and the Voicings window, each worked as a user works it.

#include "Driver.h"

#include <optional>
#include <string>
#include <utility>

namespace fretscape {
class ChordBoxView;
class MainWindow;
class VoicingsWindow;
} // namespace fretscape

namespace fretscape::cli {

class WindowMenus
{
public:
    explicit WindowMenus(MainWindow &main) : main_(main) { }

    void chooseChordFile(const std::string &folder, const std::string &name);
    // False when the file cannot be picked in the window (it does not exist).
    bool loadNoteButtons(const std::string &path);
    void chooseTuning(const std::string &key);
    void typeTuning(const std::string &notes);
    void chooseCapo(int fret);
    void exportSound(const std::string &path);
    WindowInput::ShownVoicings showVoicings(const std::string &symbol);
    void chooseVoicing(const std::string &symbol, int k, const voicings::Voicing &expected);
    // "Save this box..." in box K's menu, PATH given to the save window;
    // what the window's message line says of it, if anything.
    std::optional<std::string> saveDiagram(const std::string &symbol, int k,
                                           const voicings::Voicing &expected,
                                           const std::string &path);

private:
    // The Voicings window opened from its menu with SYMBOL typed into its
    // name field; COMMAND names the script's command if it does not open.
    VoicingsWindow &voicingsOf(const std::string &command, const std::string &symbol);
    // The same, and its box K, which must show EXPECTED.
    std::pair<VoicingsWindow *, ChordBoxView *> voicingBox(const char *command,
                                                           const std::string &symbol, int k,
                                                           const voicings::Voicing &expected);

    MainWindow &main_;
};

} // namespace fretscape::cli
