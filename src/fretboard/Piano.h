#pragma once
// The piano keyboard below the neck. In standard tuning it has 47 keys from
// the guitar's lowest note (open low E) to its highest (high E string, fret
// 22); a retuned neck that sounds lower or higher notes widens it. Key k
// always stands for the pitch k - 4 semitones above the standard low E (MIDI
// note k + 36 at the default octave), so it can be 0 or less in a lowered
// tuning. Its geometry is given in twips (15 to a pixel), as the window was
// laid out; a wider keyboard keeps its box and narrows its keys.

#include "core/Fretboard.h"
#include "core/Frontend.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace fretscape {

// The keys of the standard keyboard.
inline constexpr int StandardFirstKey = 4;
inline constexpr int StandardLastKey = 50;

inline constexpr std::array<int, 28> WhiteKeyTable
    = {4,  5,  7,  9,  11, 12, 14, 16, 17, 19, 21, 23, 24, 26,
       28, 29, 31, 33, 35, 36, 38, 40, 41, 43, 45, 47, 48, 50};
inline constexpr std::array<int, 19> BlackKeyTable
    = {6, 8, 10, 13, 15, 18, 20, 22, 25, 27, 30, 32, 34, 37, 39, 42, 44, 46, 49};

// Left edge of a key of the standard keyboard in twips from its left.
int KeyLeftTwips(int key);
// Whether key k is a white key (C D E F G A B); any key number.
bool IsWhiteKey(int key);
// The neck cells' Pitch of key k.
constexpr int PitchOfKey(int key)
{
    return key - StandardFirstKey;
}
// White keys start this far apart and overlap their neighbours a little.
inline constexpr int WhiteKeyStepTwips = 360;
inline constexpr int WhiteKeyWidthTwips = 390;
inline constexpr int WhiteKeyHeightTwips = 1230;
inline constexpr int BlackKeyWidthTwips = 285;
inline constexpr int BlackKeyHeightTwips = 735;

// The key of the standard keyboard under a press at (x, y) twips, if any.
std::optional<int> PianoKeyAt(int xTwips, int yTwips);
// The PositionIndex of the lowest-fret place of key k on the neck; 0 above 50.
int PianoKeyToPosition(int key);
// The same on a tuned neck: the place of key k's pitch at the lowest fret the
// capo leaves playable; nothing when the neck cannot play it.
std::optional<int> PianoKeyToPosition(const Fretboard &board, int key);

// Which keys the keyboard shows for a tuning, and where each lies in the
// keyboard's box. The standard range (every tuning whose notes lie within
// it) is the standard keyboard exactly; a wider range spreads its white keys
// over the same width, every length scaled alike.
class PianoLayout
{
public:
    PianoLayout() = default; // the standard keyboard
    // From the lowest open string to the top fret of the highest, and at
    // least the standard range, starting and ending on a white key.
    explicit PianoLayout(const Tuning &tuning);

    int firstKey() const { return first_; }
    int lastKey() const { return last_; }
    int keyCount() const { return last_ - first_ + 1; }
    bool contains(int key) const { return key >= first_ && key <= last_; }
    bool standardRange() const { return first_ == StandardFirstKey && last_ == StandardLastKey; }
    const std::vector<int> &whiteKeys() const { return whites_; }
    const std::vector<int> &blackKeys() const { return blacks_; }

    // A horizontal length of the standard keyboard, in twips, on this one.
    int scaled(int twips) const;
    // Left edge of a key in twips from the left of the keyboard.
    int keyLeft(int key) const;
    int whiteWidth() const { return scaled(WhiteKeyWidthTwips); }
    int blackWidth() const { return scaled(BlackKeyWidthTwips); }
    // The key under a press at (x, y) twips, if any.
    std::optional<int> keyAt(int xTwips, int yTwips) const;

    bool operator==(const PianoLayout &other) const
    {
        return first_ == other.first_ && last_ == other.last_;
    }

private:
    void listKeys();

    int first_ = StandardFirstKey;
    int last_ = StandardLastKey;
    std::vector<int> whites_ = std::vector<int>(WhiteKeyTable.begin(), WhiteKeyTable.end());
    std::vector<int> blacks_ = std::vector<int>(BlackKeyTable.begin(), BlackKeyTable.end());
};

// What a redraw shows on one key.
struct PianoKey {
    // Greyed: the neck cannot sound its pitch (beyond the strings' range, or
    // under the capo); a press on it does nothing.
    bool playable = true;
    bool marked = false;
    bool candidate = false;
    // The colour, when marked: drone, tonic, bass or ordinary.
    std::optional<Role> colour;
    // The note name or interval printed on it; empty for none.
    std::string label;
    bool labelIsNoteName = false;
};
// Every key of a layout, by key number.
class PianoKeys
{
public:
    explicit PianoKeys(const PianoLayout &layout = {})
        : layout_(layout), keys_(static_cast<std::size_t>(layout.keyCount()))
    {
    }
    const PianoLayout &layout() const { return layout_; }
    const PianoKey &at(int key) const { return keys_[index(key)]; }
    PianoKey &at(int key) { return keys_[index(key)]; }

private:
    std::size_t index(int key) const { return static_cast<std::size_t>(key - layout_.firstKey()); }

    PianoLayout layout_;
    std::vector<PianoKey> keys_;
};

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
    // The keys for the neck as it is tuned now (also while hidden).
    PianoLayout layout() const { return PianoLayout(board_.tuning()); }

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
