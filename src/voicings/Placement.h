#pragma once
// How a voicing is put on the neck as a user would mark it: in pencil mode
// on a clear neck, a right press on its lowest root (the tonic), then a left
// press on every other string it plays.

#include "core/ChordTable.h"
#include "core/Fretboard.h"
#include "core/Tuning.h"
#include "naming/Shape.h"

#include <vector>

namespace fretscape::voicings {

struct ShapePress {
    bool right = false;
    int string = 1;
    int fret = 0;
    bool operator==(const ShapePress &) const = default;
};

std::vector<ShapePress> PressesFor(const naming::Shape &shape, int root,
                                   const Tuning &tuning = StandardTuning);

// Lays a chord or scale of the chord set out around its root at (string,
// fret) on a neck whose tuning the fixed shapes were not made for: a chord as
// its best voicing that plays the root there (and the marked bass, if any),
// else the one nearest to it; a scale, or a chord no voicing can hold, as its
// notes within a hand's reach of the root. Marks ordinary notes.
void PlaceOnTunedNeck(Fretboard &board, const ChordRecord &record, int string, int fret);

} // namespace fretscape::voicings
