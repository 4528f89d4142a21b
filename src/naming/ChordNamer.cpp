/*
 * Names a set of sounding pitches by reducing them to a 12-bit pitch-class set and the class of
 * the lowest pitch, trying each sounding class as root against the dictionary's mask index, with
 * any allowed omissions filled in. Candidates are sorted by one tuple key and spelled through the
 * Spelling functions. NameLineOf then reduces the ranked list to the best text and up to two other
 * distinct texts.
 */
#include "naming/ChordNamer.h"

#include "naming/Spelling.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace fretscape::naming {

namespace {

constexpr int Bit(int semitones)
{
    return 1 << semitones;
}
constexpr int Ninth = Bit(2);
constexpr int MinorThird = Bit(3);
constexpr int MajorThird = Bit(4);
constexpr int Eleventh = Bit(5);
constexpr int Fifth = Bit(7);
constexpr int Thirteenth = Bit(9);
constexpr int Sevenths = Bit(10) | Bit(11);
constexpr int PowerChord = 1 | Fifth;

int Count(int mask)
{
    return std::popcount(static_cast<unsigned>(mask));
}

struct Candidate {
    ChordName name;
    int order = 0;
    bool rootBelow = false;
};

// Every name of these pitch classes on a sounding root; `lowest` is the
// lowest of them (the bass when it is a chord tone).
void Collect(int pitchClasses, int lowest, const ChordDictionary &dictionary,
             std::vector<Candidate> &out)
{
    for (int root = 0; root < 12; ++root) {
        if ((pitchClasses & Bit(root)) == 0)
            continue;
        const int sounding = IntervalsAbove(pitchClasses, root);
        // The tones that may be missing are among the ninth, eleventh and fifth.
        const int free = (Ninth | Eleventh | Fifth) & ~sounding;
        // Walks every subset of free, largest first: free = Ninth|Fifth (0x84) tries 0x84, 0x80,
        // 0x04 and last 0, which ends the loop after it is used.
        for (int missing = free;; missing = (missing - 1) & free) {
            for (const int t : dictionary.TypesWithMask(sounding | missing)) {
                const ChordType &type = dictionary.type(t);
                // The type found must be allowed to omit each tone that was filled in.
                if ((missing & ~OmittableTones(type.Mask)) != 0)
                    continue;
                Candidate c;
                c.name.Root = root;
                c.name.Bass = lowest;
                c.name.Type = t;
                c.name.Mask = type.Mask;
                c.name.LeftOut = missing;
                c.name.Common = type.Common;
                // Order is the type number, so earlier dictionary types win ties later in the key.
                c.order = t;
                c.rootBelow = root == lowest;
                out.push_back(std::move(c));
            }
            if (missing == 0)
                break;
        }
    }
}

std::string SymbolOf(const ChordType &type)
{
    return type.Library ? type.Symbol : type.Name;
}

} // namespace

int OmittableTones(int mask)
{
    // The final mask test drops omittable tones the type lacks. A thirteenth chord with third and
    // seventh may omit fifth, ninth and eleventh; without a third only fifth and ninth.
    int omittable = Fifth;
    const bool seventh = (mask & Sevenths) != 0;
    const bool third = (mask & (MinorThird | MajorThird)) != 0;
    if (seventh && (mask & Thirteenth) != 0)
        // A sus chord keeps its fourth: it stands for the third.
        omittable |= Ninth | (third ? Eleventh : 0);
    else if (seventh && (mask & Eleventh) != 0)
        omittable |= Ninth;
    return omittable & mask;
}

std::string IntervalList(int mask)
{
    std::string text;
    for (int n = 0; n < 12; ++n) {
        if ((mask & Bit(n)) == 0)
            continue;
        if (!text.empty())
            text += ',';
        text += std::to_string(n);
    }
    return text;
}

std::vector<int> SoundingPitches(const Fretboard &board, const Tuning &tuning)
{
    std::vector<int> pitches;
    // Pitches come in board order; NameChord does not need them sorted.
    for (const NeckCell &cell : board) {
        if (cell.Active)
            pitches.push_back(
                tuning.Pitch(StringOf(cell.PositionIndex), FretOf(cell.PositionIndex)));
    }
    return pitches;
}

std::vector<ChordName> NameChord(std::span<const int> midiPitches,
                                 const ChordDictionary &dictionary)
{
    if (midiPitches.empty())
        return {};
    const int bass = PitchClassOf(*std::min_element(midiPitches.begin(), midiPitches.end()));
    int pitchClasses = 0;
    for (const int pitch : midiPitches)
        pitchClasses |= Bit(PitchClassOf(pitch));

    // Unisons and octaves: the note itself, Type left at -1.
    if (Count(pitchClasses) == 1) {
        ChordName note;
        note.Root = note.Bass = bass;
        note.RootName = note.BassName = note.Text = NoteName(bass);
        return {note};
    }

    std::vector<Candidate> found;
    Collect(pitchClasses, bass, dictionary, found);
    if (found.empty()) {
        // The bass is no chord tone: name the notes above it.
        const int upper = pitchClasses & ~Bit(bass);
        // The lowest pitch not of the bass class becomes the lowest for Collect, so rootBelow
        // refers to it; upper is never empty here because two classes sound.
        int lowestUpper = -1;
        for (const int pitch : midiPitches) {
            if (PitchClassOf(pitch) != bass && (lowestUpper < 0 || pitch < lowestUpper))
                lowestUpper = pitch;
        }
        // One class above the bass gives a slash note such as "E/C", spelled with a mask of only
        // the root.
        if (Count(upper) == 1) {
            ChordName note;
            note.Root = PitchClassOf(lowestUpper);
            note.Bass = bass;
            note.RootName = NoteName(note.Root);
            note.BassName = BassName(note.RootName, bass, note.Root, 1);
            note.Text = note.RootName + "/" + note.BassName;
            return {note};
        }
        // If this also finds nothing, NameChord returns an empty list.
        Collect(upper, PitchClassOf(lowestUpper), dictionary, found);
    }

    const bool twoNotes = Count(pitchClasses) == 2;
    const auto key = [&](const Candidate &c) {
        const int mask = c.name.Mask;
        const bool addedSixth = (mask & Thirteenth) != 0 && (mask & Sevenths) == 0;
        // Tuples compare left to right and false sorts first: a power chord when only two classes
        // sound, then common types, root in the bass, fewer left-out tones, fewer tones, no added
        // sixth, lower type number, and the root fewest semitones above the bass. The stable sort
        // keeps Collect's order on full ties.
        return std::make_tuple(!(twoNotes && mask == PowerChord), !c.name.Common, !c.rootBelow,
                               Count(c.name.LeftOut), Count(mask), addedSixth, c.order,
                               PitchClassOf(c.name.Root - bass));
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const Candidate &a, const Candidate &b) { return key(a) < key(b); });

    std::vector<ChordName> names;
    names.reserve(found.size());
    for (Candidate &c : found) {
        ChordName &n = c.name;
        // Reset because the fallback Collect stored the lowest upper note; a name from there thus
        // shows the true bass after a slash.
        n.Bass = bass;
        const ChordType &type = dictionary.type(n.Type);
        n.RootName = RootName(n.Root, n.Mask);
        n.BassName = n.Bass == n.Root ? n.RootName : BassName(n.RootName, n.Bass, n.Root, n.Mask);
        n.Text = n.RootName + SymbolOf(type);
        if (n.Bass != n.Root)
            n.Text += "/" + n.BassName;
        names.push_back(std::move(n));
    }
    return names;
}

} // namespace fretscape::naming

namespace fretscape::naming {

NameLineText NameLineOf(const std::vector<ChordName> &names)
{
    NameLineText line;
    if (names.empty())
        return line;
    line.best = names.front().Text;
    // Seeding with the best text skips it and its duplicates. Texts [C, C, Am/C, Em/C, G] give
    // best "C" and others "or Am/C, Em/C".
    std::vector<std::string_view> shown = {names.front().Text};
    for (const ChordName &name : names) {
        if (shown.size() == 3)
            break;
        if (std::find(shown.begin(), shown.end(), name.Text) != shown.end())
            continue;
        line.others += (shown.size() == 1 ? "or " : ", ") + name.Text;
        shown.push_back(name.Text);
    }
    return line;
}

} // namespace fretscape::naming
