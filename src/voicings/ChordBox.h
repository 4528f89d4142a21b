#pragma once
// Chord boxes as chord books draw them, written as SVG drawings (vector
// shapes and text), and a voicing as a ChordPro definition line.

#include "voicings/Voicings.h"

#include <string>
#include <string_view>
#include <vector>

namespace fretscape::voicings {

// The fret drawn on the first row: 1 (with the nut) when the shape fits the
// first four frets, else its lowest fretted fret.
int BaseFret(const naming::Shape &frets);

inline constexpr int ChordBoxWidth = 120;
inline constexpr int ChordBoxHeight = 160;

// One chord box for a voicing named `name`, at (x, y) of a larger drawing.
std::string ChordBoxSvgElements(const Voicing &voicing, std::string_view name, int x, int y);
// A whole SVG document of chord boxes in rows of `perRow`.
std::string ChordBoxesSvg(const std::vector<Voicing> &voicings, std::string_view name,
                          int perRow = 4);

// {define: Cmaj7 base-fret 1 frets x 3 2 0 0 0 fingers 0 3 2 0 0 0}
std::string ChordProDefine(const Voicing &voicing, std::string_view name);

} // namespace fretscape::voicings
