#pragma once
// Every playable way to hold a chord on the neck, best first, in the order a
// chord book prints them, with the fingering a chord book prints.

#include "core/Tuning.h"
#include "naming/Shape.h"

#include <array>
#include <optional>
#include <vector>

namespace fretscape::voicings {

inline constexpr int HighestVoicingFret = 15;

// One finger laid across adjacent strings at one fret, strings 1..6.
struct Barre {
    int fret = 0;
    int fromString = 0;
    int toString = 0;
    bool operator==(const Barre &) const = default;
};

struct Fingering {
    // Per string: 1..4 the finger, 0 open or not played.
    std::array<int, 6> fingers{};
    std::optional<Barre> barre;
    int fingerCount = 0;
};

struct Voicing {
    naming::Shape frets{};
    Fingering fingering;
    // The chord's tones (intervals above the root) that do not sound.
    int leftOut = 0;
    // A muted string between two that sound.
    bool innerMute = false;
    // The lowest fretted fret (0 for open strings only), the highest, the strings that sound.
    int position = 0;
    int reach = 0;
    int sounding = 0;
    // The capo the voicing was found with; frets stay absolute, the position,
    // reach and fingering count from the capo as from a nut.
    int capo = 0;
};

// The frets as seen from the capo, the shape a guitarist reads: x x 2 4 5 4
// with a capo at 2 reads x x 0 2 3 2.
naming::Shape FretsFromCapo(const Voicing &voicing);

// The fingering of a shape: fingers 1..4 on the fretted strings (one finger
// per fret from the hand's position, the lower string taking the lower finger
// on one fret), with a barre of the first finger at the lowest fret when more
// than four strings are fretted; nothing when four fingers cannot hold it.
std::optional<Fingering> FingeringOf(const naming::Shape &shape);

// Every playable voicing of the chord on root (pitch class, C = 0) with these
// intervals and this bass (the root, or another pitch class for a slash
// chord): each string muted or fretted 0..15, the fretted frets within four,
// at most four fingers, at least three strings sounding; every chord tone
// sounds but those the namer may leave out, no other note, the bass lowest.
// With a capo, the voicings of the guitar the capo makes, at absolute frets.
// Ranked: no muted string between sounding ones; the lower position; the
// smaller reach; more strings; fewer left-out tones; fewer fingers.
std::vector<Voicing> FindVoicings(int root, int mask, int bass,
                                  const Tuning &tuning = StandardTuning);

// "x32000" or "x x 10 ..." as the shape command writes it, and the fingers
// as six characters: 1..4, 0 open, x not played.
std::string FingersText(const Voicing &voicing);

} // namespace fretscape::voicings
