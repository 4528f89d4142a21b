#pragma once
// How the guitar is tuned: the MIDI pitch of each open string, string 1 (the
// low E of standard tuning) first, and the fret a capo holds down (0: none).
// The parts that name and lay out chords take it as a parameter.

#include <array>

namespace fretscape {

struct Tuning {
    static constexpr std::array<int, 6> StandardPitches
        = {40, 45, 50, 55, 59, 64}; // E2 A2 D3 G3 B3 E4

    std::array<int, 6> OpenPitches = StandardPitches;
    int Capo = 0;

    // The MIDI pitch of string 1..6 at an absolute fret.
    constexpr int Pitch(int string, int fret) const
    {
        return OpenPitches[static_cast<std::size_t>(string - 1)] + fret;
    }
    bool operator==(const Tuning &) const = default;
};

inline constexpr Tuning StandardTuning{};

} // namespace fretscape
