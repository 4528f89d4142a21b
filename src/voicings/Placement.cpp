#include "voicings/Placement.h"

#include "naming/Spelling.h"

namespace fretscape::voicings {

std::vector<ShapePress> PressesFor(const naming::Shape &shape, int root, const Tuning &tuning)
{
    int tonic = 0;
    int lowest = 0;
    for (int s = 1; s <= 6; ++s) {
        const int fret = shape[static_cast<std::size_t>(s - 1)];
        if (fret == naming::Muted)
            continue;
        const int pitch = tuning.Pitch(s, fret);
        if (naming::PitchClassOf(pitch) == naming::PitchClassOf(root)
            && (tonic == 0 || pitch < lowest)) {
            tonic = s;
            lowest = pitch;
        }
    }
    std::vector<ShapePress> presses;
    if (tonic > 0)
        presses.push_back({true, tonic, shape[static_cast<std::size_t>(tonic - 1)]});
    for (int s = 1; s <= 6; ++s) {
        const int fret = shape[static_cast<std::size_t>(s - 1)];
        if (s != tonic && fret != naming::Muted)
            presses.push_back({false, s, fret});
    }
    return presses;
}

} // namespace fretscape::voicings
