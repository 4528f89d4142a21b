/*
 * Finds and ranks every playable chord voicing, each with its fingering. FindVoicings moves the
 * capo into the open pitches and calls voicingsFromNut, then adds the capo back onto the frets.
 * voicingsFromNut visits one four-fret window per base fret and recursively chooses, for each
 * string, muted, open or a fretted chord tone. A leaf check rejects shapes with too few strings,
 * no note at the base fret, the wrong bass, missing tones the chord needs, or no fingering.
 * FingeringOf assigns one finger per fret through AssignFingers, falling back to a first-finger
 * barre when five or six strings are fretted.
 */
#include "voicings/Voicings.h"

#include "core/Fretboard.h"
#include "naming/ChordNamer.h"
#include "naming/Spelling.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace fretscape::voicings {

namespace {

using naming::Muted;
using naming::Shape;

// The string here is 0-based, unlike the 1..6 used by Barre and Tuning::Pitch.
struct Note {
    int string = 0; // 0..5
    int fret = 0;
};

// Fingers first..4, rising along the notes (sorted by fret, then string),
// each as near as may be to its fret's place under the hand; on a tie the
// higher fingers, as chord books print open shapes ("x32000": 3 and 2).
std::optional<std::vector<int>> AssignFingers(const std::vector<Note> &notes, int first,
                                              int handFret)
{
    const int n = static_cast<int>(notes.size());
    if (n == 0)
        return std::vector<int>{};
    // Only fingers first..4 are available. With first = 2 (the first finger is on a barre), at
    // most three notes fit.
    if (n > 4 - first + 1)
        return std::nullopt;
    std::optional<std::vector<int>> best;
    int bestCost = 0;
    // Every rising choice of n fingers from first..4.
    for (int pick = 0; pick < 16; ++pick) {
        // Bits 0..3 of pick stand for fingers 1..4. A pick is skipped if it has the wrong number
        // of fingers or uses one below first: with first = 2 the mask is 1, which rules out finger
        // 1.
        if (std::popcount(static_cast<unsigned>(pick)) != n
            || (pick & ((1 << (first - 1)) - 1)) != 0)
            continue;
        std::vector<int> fingers;
        for (int f = 1; f <= 4; ++f) {
            if ((pick & (1 << (f - 1))) != 0)
                fingers.push_back(f);
        }
        // The fret at handFret wants finger 1, the next fret finger 2, and so on. The cost is the
        // total distance of each assigned finger from the finger its fret wants. With the hand at
        // 1, a note at fret 3 costs 0 on finger 3.
        int cost = 0;
        for (int i = 0; i < n; ++i)
            cost += std::abs(fingers[static_cast<std::size_t>(i)]
                             - (notes[static_cast<std::size_t>(i)].fret - handFret + 1));
        // Because of <=, a tie goes to the last pick tried, the one with the larger bit value.
        if (!best || cost <= bestCost) {
            best = fingers;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace

std::optional<Fingering> FingeringOf(const Shape &shape)
{
    std::vector<Note> fretted;
    bool open = false;
    for (int s = 0; s < 6; ++s) {
        const int fret = shape[static_cast<std::size_t>(s)];
        if (fret > 0)
            fretted.push_back({s, fret});
        open = open || fret == 0;
    }
    Fingering result;
    // A shape of only open or muted strings gets an empty fingering with no barre and a count of
    // 0.
    if (fretted.empty())
        return result;
    // The sort is stable, so notes on one fret stay in string order and the lower string index
    // takes the lower finger.
    std::stable_sort(fretted.begin(), fretted.end(),
                     [](const Note &a, const Note &b) { return a.fret < b.fret; });
    const int lowest = fretted.front().fret;
    const int highest = fretted.back().fret;
    // With open strings in the first frets the hand stands at the nut.
    const int hand = open && highest <= 4 ? 1 : lowest;

    const auto place = [&](const std::vector<Note> &notes, const std::vector<int> &fingers) {
        for (std::size_t i = 0; i < notes.size(); ++i)
            result.fingers[static_cast<std::size_t>(notes[i].string)] = fingers[i];
    };
    if (fretted.size() <= 4) {
        const auto fingers = AssignFingers(fretted, 1, hand);
        if (!fingers)
            return std::nullopt;
        place(fretted, *fingers);
        result.fingerCount = static_cast<int>(fretted.size());
        return result;
    }

    // A barre of the first finger at the lowest fret over adjacent strings,
    // none of them open, muted or fretted lower: the widest that holds most.
    std::optional<Barre> barre;
    int covered = 0;
    // From each string at the lowest fret, the run extends while frets stay at or above it, so an
    // open string or a lower fret ends it. A barre must span at least two strings. The strict >
    // keeps the earliest run among those covering the same count. For 133211, the barre covers
    // strings 1..6 and holds three notes.
    for (int from = 0; from < 6; ++from) {
        if (shape[static_cast<std::size_t>(from)] != lowest)
            continue;
        int atLowest = 0;
        for (int to = from; to < 6 && shape[static_cast<std::size_t>(to)] >= lowest; ++to) {
            if (shape[static_cast<std::size_t>(to)] != lowest)
                continue;
            ++atLowest;
            if (to > from && atLowest > covered) {
                barre = Barre{lowest, from + 1, to + 1};
                covered = atLowest;
            }
        }
    }
    // Five or more fretted notes without any barre cannot be fingered.
    if (!barre)
        return std::nullopt;
    std::vector<Note> rest;
    // Strings inside the barre's span but fretted higher still need their own finger, so they stay
    // in rest.
    for (const Note &note : fretted) {
        const bool under = note.string + 1 >= barre->fromString
            && note.string + 1 <= barre->toString && note.fret == lowest;
        if (!under)
            rest.push_back(note);
    }
    // With handFret set to the barre fret, fret lowest+1 wants finger 2. More than three remaining
    // notes means no fingering.
    const auto fingers = AssignFingers(rest, 2, lowest);
    if (!fingers)
        return std::nullopt;
    // Finger 1 is written only on strings the barre actually frets. The others in its span get
    // fingers from place.
    for (int s = barre->fromString; s <= barre->toString; ++s) {
        if (shape[static_cast<std::size_t>(s - 1)] == lowest)
            result.fingers[static_cast<std::size_t>(s - 1)] = 1;
    }
    place(rest, *fingers);
    result.barre = barre;
    result.fingerCount = 1 + static_cast<int>(rest.size());
    return result;
}

namespace {

std::vector<Voicing> voicingsFromNut(int root, int mask, int bass, const Tuning &tuning)
{
    root = naming::PitchClassOf(root);
    bass = naming::PitchClassOf(bass);
    mask &= 0xfff;
    // The bass is allowed even when it is not a chord tone, so a slash chord's bass can sound.
    const int allowed = naming::PitchClassesOf(root, mask) | (1 << bass);
    const int omittable = naming::OmittableTones(mask);

    std::vector<Voicing> found;
    Shape shape{};
    // Lowest fretted fret `base` (0: open strings only); frets within base..base+3.
    for (int base = 0; base <= HighestVoicingFret; ++base) {
        // Base 0 allows open strings only. Any other base allows frets base..base+3, capped at
        // HighestVoicingFret.
        const int top = base == 0 ? 0 : std::min(base + 3, HighestVoicingFret);
        const auto leaf = [&] {
            int sounding = 0, lowestPitch = 1000, pitchClasses = 0, first = -1, last = -1;
            // For base > 0, some string must sit exactly at base. Each fretted shape therefore
            // passes only in the window of its lowest fretted fret and is never found twice.
            bool atBase = base == 0;
            for (int s = 0; s < 6; ++s) {
                const int fret = shape[static_cast<std::size_t>(s)];
                if (fret == Muted)
                    continue;
                ++sounding;
                const int pitch = tuning.Pitch(s + 1, fret);
                lowestPitch = std::min(lowestPitch, pitch);
                pitchClasses |= 1 << naming::PitchClassOf(pitch);
                atBase = atBase || fret == base;
                if (first < 0)
                    first = s;
                last = s;
            }
            if (sounding < 3 || !atBase || naming::PitchClassOf(lowestPitch) != bass)
                return;
            // The tones that do not sound, as intervals above the root.
            const int missing = mask & ~naming::IntervalsAbove(pitchClasses, root);
            // Only tones the namer may omit can be missing. A missing third, for example, rejects
            // the shape unless OmittableTones allows it.
            if ((missing & ~omittable) != 0)
                return;
            const auto fingering = FingeringOf(shape);
            if (!fingering)
                return;
            Voicing v;
            v.frets = shape;
            v.fingering = *fingering;
            v.leftOut = missing;
            v.sounding = sounding;
            for (int s = first; s <= last; ++s)
                v.innerMute = v.innerMute || shape[static_cast<std::size_t>(s)] == Muted;
            v.position = base;
            v.reach = 0;
            for (const int fret : shape)
                v.reach = std::max(v.reach, fret);
            found.push_back(v);
        };
        // Every string muted, open or at a chord tone within the window.
        const auto choose = [&](const auto &self, int s) -> void {
            if (s == 6) {
                leaf();
                return;
            }
            auto &fret = shape[static_cast<std::size_t>(s)];
            fret = Muted;
            self(self, s + 1);
            const int open = tuning.Pitch(s + 1, 0);
            if ((allowed & (1 << naming::PitchClassOf(open))) != 0) {
                fret = 0;
                self(self, s + 1);
            }
            // The base > 0 test in the loop condition skips fretted notes entirely in the
            // open-only window.
            for (int f = std::max(base, 1); base > 0 && f <= top; ++f) {
                if ((allowed & (1 << naming::PitchClassOf(open + f))) != 0) {
                    fret = f;
                    self(self, s + 1);
                }
            }
            // Resetting to muted leaves the shared shape all muted after each window's search.
            fret = Muted;
        };
        choose(choose, 0);
    }

    // The key ranks voicings as the header describes: sounding is negated so more strings come
    // first. The stable sort keeps enumeration order on full ties.
    const auto key = [](const Voicing &v) {
        return std::make_tuple(v.innerMute, v.position, v.reach, -v.sounding,
                               std::popcount(static_cast<unsigned>(v.leftOut)),
                               v.fingering.fingerCount);
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const Voicing &a, const Voicing &b) { return key(a) < key(b); });
    return found;
}

} // namespace

std::vector<Voicing> FindVoicings(int root, int mask, int bass, const Tuning &tuning)
{
    // A capo makes another guitar whose nut is the capo fret.
    Tuning fromCapo = tuning;
    for (int &open : fromCapo.OpenPitches)
        open += tuning.Capo;
    fromCapo.Capo = 0;
    // Searching as if the capo were the nut puts open strings at the capo fret. With a capo at 2,
    // x x 0 2 3 2 is found and then stored as x x 2 4 5 4.
    std::vector<Voicing> found = voicingsFromNut(root, mask, bass, fromCapo);
    if (tuning.Capo == 0)
        return found;
    // Voicings that would run past the last fret once the capo is added are dropped.
    std::erase_if(found, [&](const Voicing &v) {
        return std::any_of(v.frets.begin(), v.frets.end(),
                           [&](int fret) { return fret + tuning.Capo >= FretCount; });
    });
    for (Voicing &v : found) {
        v.capo = tuning.Capo;
        for (int &fret : v.frets) {
            if (fret != Muted)
                fret += tuning.Capo;
        }
    }
    return found;
}

naming::Shape FretsFromCapo(const Voicing &voicing)
{
    naming::Shape frets = voicing.frets;
    for (int &fret : frets) {
        if (fret != Muted)
            fret -= voicing.capo;
    }
    return frets;
}

std::string FingersText(const Voicing &voicing)
{
    std::string text;
    for (int s = 0; s < 6; ++s) {
        const int fret = voicing.frets[static_cast<std::size_t>(s)];
        // An open string has finger 0 and prints '0'. Fretted strings print '1'..'4'.
        text += fret == Muted
            ? 'x'
            : static_cast<char>('0' + voicing.fingering.fingers[static_cast<std::size_t>(s)]);
    }
    return text;
}

} // namespace fretscape::voicings
