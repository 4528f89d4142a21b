#pragma once
// How a voicing is put on the neck as a user would mark it: in pencil mode
// on a clear neck, a right press on its lowest root (the tonic), then a left
// press on every other string it plays.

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

} // namespace fretscape::voicings
