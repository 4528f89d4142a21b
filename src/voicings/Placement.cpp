/*
 * PressesFor turns a fixed shape into the presses a user would make: one right press on the string
 * with the lowest pitch of the root's pitch class, then a left press on each other sounding
 * string, in string order. PlaceOnTunedNeck marks ordinary notes around a clicked root. For a
 * chord record it asks FindVoicings for voicings on the board's tuning and keeps the one with the
 * lowest cost tuple. For a scale, or when no voicing is found, it marks every note of the set
 * within a five-fret window. Cells already marked as tonic or bass are left as they are.
 */
#include "voicings/Placement.h"

#include "naming/Spelling.h"
#include "voicings/Voicings.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace fretscape::voicings {

std::vector<ShapePress> PressesFor(const naming::Shape &shape, int root, const Tuning &tuning)
{
    // Strings run 1..6, so tonic 0 means no root found yet. The comparison is strict, so when two
    // strings sound the same lowest root pitch, the lower-numbered string keeps it.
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
    // A shape that never sounds the root gets no right press, and every press is a left one.
    if (tonic > 0)
        presses.push_back({true, tonic, shape[static_cast<std::size_t>(tonic - 1)]});
    for (int s = 1; s <= 6; ++s) {
        const int fret = shape[static_cast<std::size_t>(s - 1)];
        if (s != tonic && fret != naming::Muted)
            presses.push_back({false, s, fret});
    }
    return presses;
}

void PlaceOnTunedNeck(Fretboard &board, const ChordRecord &record, int string, int fret)
{
    const Tuning &tuning = board.tuning();
    const int root = naming::PitchClassOf(tuning.Pitch(string, fret));
    // Bit 0, the interval of zero semitones above the root, is always set, so the root counts as a
    // chord tone even when the record's intervals leave it out.
    const int mask = static_cast<int>(MaskOf(record.Intervals)) | 1;
    const auto mark = [&](int s, int f) {
        NeckCell &c = board.cell(s, f);
        // A cell already marked as tonic or bass keeps its marking, so the user's own marks are
        // never overwritten.
        if (!c.Tonic && !c.Bass)
            c.Active = c.Ordinary = c.Shown = true;
    };
    if (record.ChordFlag == 'Y') {
        const bool bassMarked = board.BassSet;
        // Without a marked bass, the bass is the root, so the search asks for a chord in root
        // position.
        const int bass = bassMarked
            ? naming::PitchClassOf(tuning.Pitch(board.BassString, board.BassFret))
            : root;
        const auto found = FindVoicings(root, mask, bass, tuning);
        const auto plays = [](const Voicing &v, int s, int f) {
            return v.frets[static_cast<std::size_t>(s - 1)] == f;
        };
        // Playing the root and the bass where they are marked first, then
        // nearness to the root, then the finder's own order.
        const auto cost = [&](const Voicing &v) {
            int low = 99, high = 0;
            for (const int f : v.frets) {
                if (f > 0) {
                    low = std::min(low, f);
                    high = std::max(high, f);
                }
            }
            // If nothing is fretted (open or muted strings only), low stays above high and the
            // distance is the clicked fret itself. Otherwise the distance is 0 when the fret lies
            // within low..high, else the gap to it. For frets 5..7, a click at 3 or at 9 gives 2.
            const int distance = low > high ? fret : std::max({0, low - fret, fret - high});
            // Tuples compare in order and false sorts before true, so playing the clicked cell
            // outweighs everything else. std::min_element returns the first of equal minima, which
            // leaves the finder's ranking as the final tie-break.
            return std::make_tuple(!plays(v, string, fret),
                                   bassMarked && !plays(v, board.BassString, board.BassFret),
                                   distance);
        };
        const auto best
            = std::min_element(found.begin(), found.end(), [&](const Voicing &a, const Voicing &b) {
                  return cost(a) < cost(b);
              });
        if (best != found.end()) {
            for (int s = 1; s <= 6; ++s) {
                const int f = best->frets[static_cast<std::size_t>(s - 1)];
                if (f != naming::Muted)
                    mark(s, f);
            }
            return;
        }
    }
    const int classes = naming::PitchClassesOf(root, mask);
    // The window starts one fret below the click but never below the capo, and it spans five frets
    // up to the last fret. A click at fret 7 with no capo marks frets 6..10.
    const int from = std::max(tuning.Capo, fret - 1);
    for (int s = 1; s <= 6; ++s) {
        for (int f = from; f <= std::min(from + 4, FretCount - 1); ++f) {
            if ((classes & (1 << naming::PitchClassOf(tuning.Pitch(s, f)))) != 0)
                mark(s, f);
        }
    }
}

} // namespace fretscape::voicings
