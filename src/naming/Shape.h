#pragma once
// One way to hold the strings: a fret for each string, string 1 (low E)
// first, or Muted for a string not played. Written as guitarists write it,
// "x32010", or with blanks between the fields when a fret is 10 or more
// ("x x 10 9 8 8").

#include "core/Tuning.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fretscape::naming {

inline constexpr int Muted = -1;
using Shape = std::array<int, 6>;

// The shape a text spells, frets 0..highestFret; nothing for any other text.
std::optional<Shape> ParseShape(std::string_view text, int highestFret = 22);
std::string ShapeText(const Shape &shape);
// The MIDI pitches of the strings that sound, string 1 first.
std::vector<int> ShapePitches(const Shape &shape, const Tuning &tuning);

} // namespace fretscape::naming
