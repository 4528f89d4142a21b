#pragma once
// Laying a chord or scale out on the neck in a playable shape.

#include "core/ChordTable.h"
#include "core/Fretboard.h"
#include "search/Search.h"
#include "search/Shapes.h"

#include <optional>

namespace fretscape {

// Marks the record around a tonic the user pressed at (string, fret).
void PlaceChord(Fretboard &board, const ChordRecord &record, int string, int fret);
// Marks a search result's record with its root at (string, fret) on string 1
// or 2; a scale also marks the root's octave, in the role given.
void PlaceResultChord(Fretboard &board, const ChordRecord &record, int string, int fret,
                      Role octaveRole);

// Where a chord search line is laid out: its root, and the bass of a slash
// chord on string 1.
struct ResultPlaces {
    ShapePlace root;
    std::optional<int> bassFret;
};
ResultPlaces PlacesOfResult(const ResultEntry &entry);
// The same on a retuned neck or above a capo: each place moved along its
// string to the same note.
ResultPlaces PlacesOfResult(const ResultEntry &entry, const Fretboard &board);

// Where the roots of a polychord's lower and upper chords go, so that both
// shapes stay on the neck.
std::pair<ShapePlace, ShapePlace> PlacesOfPolychord(const ResultEntry &entry);
std::pair<ShapePlace, ShapePlace> PlacesOfPolychord(const ResultEntry &entry,
                                                    const Fretboard &board);

} // namespace fretscape
