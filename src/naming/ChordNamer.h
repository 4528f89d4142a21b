#pragma once
// Which chord do these notes sound like? Every way to name the sounding notes
// with a chord of the dictionary, best first, as guitarists name chords.

#include "core/Fretboard.h"
#include "core/Tuning.h"
#include "naming/ChordDictionary.h"

#include <span>
#include <string>
#include <vector>

namespace fretscape::naming {

struct ChordName {
    // Pitch classes, C = 0.
    int Root = 0;
    int Bass = 0;
    // The dictionary's type, or -1 for a lone note.
    int Type = -1;
    // The type's interval set, and the tones of it that do not sound.
    int Mask = 1;
    int LeftOut = 0;
    bool Common = true;
    std::string RootName;
    std::string BassName;
    // As shown: root, symbol and, when the bass is not the root, "/" and the bass.
    std::string Text;
};

// The names of the notes of these MIDI pitches (any order; the lowest is the
// bass). A name is possible when every sounding pitch class is one of its
// tones and its root sounds; it may leave out its perfect fifth, an eleventh
// chord also its ninth, a thirteenth chord also its ninth and eleventh.
// Ranked: common chords first; the root in the bass before a slash name;
// fewer left-out tones; fewer tones. A bass that is no chord tone makes a
// slash name only when no name takes in every note. One pitch class is named
// as the note; two a fifth apart as the power chord.
std::vector<ChordName> NameChord(std::span<const int> midiPitches,
                                 const ChordDictionary &dictionary);

// The MIDI pitches of the marked (active) positions of the neck in this tuning.
std::vector<int> SoundingPitches(const Fretboard &board, const Tuning &tuning);

// The tones a type may leave out: its perfect fifth; in an eleventh chord
// also the ninth; in a thirteenth chord also the ninth and the eleventh.
int OmittableTones(int mask);

// "0,4,7,10": the semitones of an interval set, ascending.
std::string IntervalList(int mask);

} // namespace fretscape::naming

namespace fretscape::naming {

// What the window's name line shows: the best name, and the next two names
// of other texts ("or Am/C, Em7#5/C"); both empty when nothing is named.
struct NameLineText {
    std::string best;
    std::string others;
};
NameLineText NameLineOf(const std::vector<ChordName> &names);

} // namespace fretscape::naming
