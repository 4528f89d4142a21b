#pragma once
// The playable shapes in which a chord or scale is laid out around its
// tonic: for each interval letter, the string and the fret distance from the
// tonic at which it is marked.

#include <array>
#include <cstdint>
#include <string_view>

namespace fretscape {

struct ShapeCell {
    std::int8_t string = 0;
    std::int8_t offset = 0;
    // Where the interval goes instead when any of these letters is in the record too.
    std::int8_t altString = 0;
    std::int8_t altOffset = 0;
    std::string_view altWhen;
};

// Columns: the interval letters "p2m34l5s6x7" (1 to 11 semitones).
using ShapeRow = std::array<ShapeCell, 11>;

// Shapes around a tonic the user pressed: [string - 1][0 below fret 12, 1 from 12 up].
const ShapeRow &ChordListShape(int string, int fret);
const ShapeRow &ScaleListShape(int string, int fret);
// Shapes of a search result, tonic on string 1 or 2.
const ShapeRow &ResultChordShape(int string);
ShapeRow ResultScaleShape(int string);

// Where the cell of a letter goes for a record's interval letters.
struct ShapePlace {
    int string;
    int offset;
};
ShapePlace PlaceOf(const ShapeCell &cell, std::string_view intervals);

} // namespace fretscape
