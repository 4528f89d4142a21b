#pragma once
// The piano keyboard below the neck: 47 keys from the guitar's lowest note
// (open low E) to its highest (high E string, fret 22). Key k stands for the
// pitch k - 4 semitones above the open low E. Its geometry is given in twips
// (15 to a pixel), as the window was laid out.

#include "core/Fretboard.h"
#include "core/Frontend.h"

#include <array>
#include <optional>
#include <string>

namespace fretscape {

inline constexpr int FirstKey = 4;
inline constexpr int LastKey = 50;
inline constexpr int KeyCount = LastKey - FirstKey + 1;

inline constexpr std::array<int, 28> WhiteKeyTable
    = {4,  5,  7,  9,  11, 12, 14, 16, 17, 19, 21, 23, 24, 26,
       28, 29, 31, 33, 35, 36, 38, 40, 41, 43, 45, 47, 48, 50};
inline constexpr std::array<int, 19> BlackKeyTable
    = {6, 8, 10, 13, 15, 18, 20, 22, 25, 27, 30, 32, 34, 37, 39, 42, 44, 46, 49};

// Left edge of a key in twips from the left of the keyboard.
int KeyLeftTwips(int key);
bool IsWhiteKey(int key);
inline constexpr int WhiteKeyWidthTwips = 390;
inline constexpr int WhiteKeyHeightTwips = 1230;
inline constexpr int BlackKeyWidthTwips = 285;
inline constexpr int BlackKeyHeightTwips = 735;

// The key under a press at (x, y) twips, if any.
std::optional<int> PianoKeyAt(int xTwips, int yTwips);
// The PositionIndex of the lowest-fret place of key k on the neck; 0 above 50.
int PianoKeyToPosition(int key);
// The same on a tuned neck: the place of key k's pitch at the lowest fret the
// capo leaves playable; nothing when the neck cannot play it.
std::optional<int> PianoKeyToPosition(const Fretboard &board, int key);

// What a redraw shows on one key.
struct PianoKey {
    bool marked = false;
    bool candidate = false;
    // The colour, when marked: drone, tonic, bass or ordinary.
    std::optional<Role> colour;
    // The note name or interval printed on it; empty for none.
    std::string label;
    bool labelIsNoteName = false;
};
using PianoKeys = std::array<PianoKey, KeyCount>;

class EntryState;

// The keyboard below the neck: whether it is shown, and what each key shows
// of the marked notes.
class PianoKeyboard
{
public:
    PianoKeyboard(Fretboard &board, const Switchboard &switches, const EntryState &entry,
                  KeyboardDisplay &frontend)
        : board_(board), switches_(switches), entry_(entry), frontend_(frontend)
    {
    }

    bool shown() const { return shown_; }
    const PianoKeys &keys() const { return keys_; }

    // Works out what every key shows, then has it painted.
    void Redraw();
    // Redraws only while the keyboard is shown.
    void Update()
    {
        if (shown_)
            Redraw();
    }
    // The Piano button shows or hides the keyboard.
    void Toggle();

private:
    Fretboard &board_;
    const Switchboard &switches_;
    const EntryState &entry_;
    KeyboardDisplay &frontend_;
    bool shown_ = false;
    PianoKeys keys_{};
};

} // namespace fretscape
