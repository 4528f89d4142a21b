// The piano keyboard: which key a press hits, and what each key shows.

#include "fretboard/Piano.h"

#include "core/EntryState.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fretscape {

namespace {

// One row per key of the standard keyboard, giving the x ranges that hit it in the upper and lower
// band. Where ranges overlap, the earlier row wins.
struct KeyZones {
    int key;
    // Exclusive bounds in twips; {0, 0} where the key has no such zone.
    int upperFrom, upperTo, lowerFrom, lowerTo;
};

// clang-format off
constexpr std::array<KeyZones, 46> KeyHitTable = {{
    {5, 375, 570, 375, 705},    {6, 600, 855, 0, 0},        {7, 0, 0, 735, 1050},       {8, 945, 1200, 0, 0},
    {9, 0, 0, 1095, 1425},      {10, 1320, 1575, 0, 0},     {11, 1605, 1785, 1455, 1785}, {12, 1800, 2010, 1815, 2130},
    {13, 2025, 2310, 0, 0},     {14, 0, 0, 2175, 2505},     {15, 2385, 2655, 0, 0},     {16, 2670, 2865, 2535, 2865},
    {17, 2895, 3090, 2895, 3225}, {18, 3120, 3390, 0, 0},   {19, 0, 0, 3255, 3570},     {20, 3495, 3735, 0, 0},
    {21, 0, 0, 3615, 3945},     {22, 3825, 4110, 0, 0},     {23, 4125, 4290, 3975, 4305}, {24, 4335, 4530, 4335, 4650},
    {25, 4545, 4830, 0, 0},     {26, 0, 0, 4695, 5025},     {27, 4905, 5190, 0, 0},     {28, 5191, 5385, 5055, 5385},
    {29, 5400, 5610, 5415, 5760}, {30, 5700, 5910, 0, 0},   {31, 0, 0, 5775, 6105},     {32, 5970, 6270, 0, 0},
    {33, 0, 0, 6135, 6450},     {34, 6345, 6630, 0, 0},     {35, 6645, 6825, 6495, 6825}, {36, 6855, 7050, 6855, 7185},
    {37, 7065, 7350, 0, 0},     {38, 0, 0, 7200, 7545},     {39, 7425, 7695, 0, 0},     {40, 7725, 7905, 7575, 7905},
    {41, 7920, 8130, 7935, 8265}, {42, 8160, 8445, 0, 0},   {43, 0, 0, 8295, 8625},     {44, 8505, 8790, 0, 0},
    {45, 0, 0, 8655, 8985},     {46, 8865, 9150, 0, 0},     {47, 9135, 9355, 9000, 9345}, {48, 9375, 9585, 9360, 9705},
    {49, 9570, 9870, 0, 0},     {50, 9885, 10035, 9720, 10035},
}};
// clang-format on

bool within(int from, int value, int to)
{
    // Both bounds are exclusive, so a value exactly on a boundary is outside. The pair {0, 0}
    // admits nothing, which is how a key without a zone is skipped.
    return from < value && value < to;
}

} // namespace

bool IsWhiteKey(int key)
{
    // Key 0 is a C.
    constexpr std::array<bool, 12> white
        = {true, false, true, false, true, true, false, true, false, true, false, true};
    // The mask is indexed by pitch class counted from C, so it repeats every octave.
    return white[static_cast<std::size_t>(PitchClassOf(key))];
}

int KeyLeftTwips(int key)
{
    // White keys sit at whole steps by their index in WhiteKeyTable. A key not found there is
    // placed from its right neighbour, recursing until a white key is reached.
    const auto white = std::find(WhiteKeyTable.begin(), WhiteKeyTable.end(), key);
    if (white != WhiteKeyTable.end())
        return WhiteKeyStepTwips * static_cast<int>(white - WhiteKeyTable.begin());
    // A black key starts 135 twips before the white key that follows it.
    return KeyLeftTwips(key + 1) - 135;
}

std::optional<int> PianoKeyAt(int x, int y)
{
    // A press in this rectangle at the left edge is taken as the first standard key before the
    // table is consulted.
    if (within(0, x, 330) && within(0, y, 1110))
        return StandardFirstKey;
    // The bands split at y 675. A y of exactly 675, or one outside 0..1110, is in neither band,
    // and then no key is returned.
    const bool upper = within(0, y, 675);
    const bool lower = within(675, y, 1110);
    for (const KeyZones &k : KeyHitTable) {
        if ((upper && within(k.upperFrom, x, k.upperTo))
            || (lower && within(k.lowerFrom, x, k.lowerTo)))
            return k.key;
    }
    return std::nullopt;
}

// Takes the first row whose last key reaches the key; the fret is the distance from that row's
// first key. For example, key 10 falls in the row ending at 13, giving string 2, fret 1. Keys
// above 50 give 0.
int PianoKeyToPosition(int key)
{
    struct Row {
        int lastKey, string, firstKey;
    };
    static constexpr Row rows[]
        = {{8, 1, 4}, {13, 2, 9}, {18, 3, 14}, {22, 4, 19}, {27, 5, 23}, {50, 6, 28}};
    for (const Row &r : rows) {
        if (key <= r.lastKey)
            return PositionIndexOf(r.string, key - r.firstKey);
    }
    return 0;
}

// Looks on every string for the lowest fret that sounds the key's pitch, at or above the capo and
// below FretCount. On a tie the later string wins because of the <=.
std::optional<int> PianoKeyToPosition(const Fretboard &board, int key)
{
    std::optional<int> best;
    for (int string = 1; string <= StringCount; ++string) {
        // The open-string pitch is subtracted, so the fret is negative when the open string is
        // above the key.
        const int fret = PitchOfKey(key) - board.cell(string, 0).Pitch;
        if (fret >= board.tuning().Capo && fret < FretCount && (!best || fret <= FretOf(*best)))
            best = PositionIndexOf(string, fret);
    }
    return best;
}

// ---------------------------------------------------------------------------

PianoLayout::PianoLayout(const Tuning &tuning)
{
    // Widens the standard range so every pitch the tuning can sound, from fret 0 to FretCount - 1,
    // has a key.
    const auto [low, high]
        = std::minmax_element(tuning.OpenPitches.begin(), tuning.OpenPitches.end());
    // Key numbers are MIDI notes at the default octave, less 36.
    constexpr int midiOfKey = LowestMidiNote - StandardFirstKey;
    // Subtracting midiOfKey turns an open pitch into a key number. The min and max mean the
    // standard bounds are never narrowed.
    first_ = std::min(StandardFirstKey, *low - midiOfKey);
    last_ = std::max(StandardLastKey, *high + FretCount - 1 - midiOfKey);
    // The keyboard ends on white keys, as the standard one does.
    if (!IsWhiteKey(first_))
        --first_;
    // One step is enough because the mask has no two adjacent black keys.
    if (!IsWhiteKey(last_))
        ++last_;
    // whites_ and blacks_ are built only once the range is final, since scaled, keyLeft and keyAt
    // read them.
    listKeys();
}

void PianoLayout::listKeys()
{
    whites_.clear();
    blacks_.clear();
    for (int key = first_; key <= last_; ++key)
        (IsWhiteKey(key) ? whites_ : blacks_).push_back(key);
}

// Keeps the standard total width by scaling with the standard white-key count over this layout's
// count, rounded to the nearest twip. Twice as many white keys halves every width.
int PianoLayout::scaled(int twips) const
{
    // On the standard range the tables are used unscaled, so results match the free functions.
    if (standardRange())
        return twips;
    return static_cast<int>(std::lround(twips * static_cast<double>(WhiteKeyTable.size())
                                        / static_cast<double>(whites_.size())));
}

int PianoLayout::keyLeft(int key) const
{
    if (standardRange())
        return KeyLeftTwips(key);
    // Same placement as KeyLeftTwips, but against this layout's own white keys and scaled widths.
    // A black key's right neighbour exists because the range ends on a white key.
    const auto white = std::find(whites_.begin(), whites_.end(), key);
    if (white != whites_.end())
        return scaled(WhiteKeyStepTwips * static_cast<int>(white - whites_.begin()));
    // A black key starts a little before the white key that follows it.
    return keyLeft(key + 1) - scaled(135);
}

std::optional<int> PianoLayout::keyAt(int x, int y) const
{
    if (standardRange())
        return PianoKeyAt(x, y);
    // The upper zone holds the black keys and the white keys between them;
    // the lower zone only the white keys.
    const bool upper = within(0, y, 675);
    const bool lower = within(675, y, 1110);
    if (!upper && !lower)
        return std::nullopt;
    if (upper) {
        // Black keys are tried first, so in the upper band they take precedence over white keys.
        // The first black key whose span, edges included, holds x decides; a press on its exact
        // edge returns nothing rather than falling through to a white key.
        for (const int key : blacks_) {
            const int left = keyLeft(key);
            if (x >= left && x <= left + blackWidth()) // edges answer to neither key
                return within(left, x, left + blackWidth()) ? std::optional<int>(key)
                                                            : std::nullopt;
        }
    }
    // Reached in the lower band, or in the upper band outside every black key. White keys match by
    // their scaled step width, exclusive at both ends.
    for (const int key : whites_) {
        const int left = keyLeft(key);
        if (within(left, x, left + scaled(WhiteKeyStepTwips)))
            return key;
    }
    return std::nullopt;
}

// Each key first collects the roles its pitch has anywhere on the neck. Then one colour, its flags
// and a label are chosen per key.
void PianoKeyboard::Redraw()
{
    const PianoLayout layout = this->layout();
    PianoKeys keys(layout);
    struct Found {
        bool drone = false, tonic = false, bass = false, ordinary = false, candidate = false;
    };
    // One slot per key of the layout, indexed from its first key.
    std::vector<Found> found(static_cast<std::size_t>(layout.keyCount()));
    // Strings are visited from the highest number down and frets from the top down. The flags that
    // result do not depend on this order.
    const auto eachCell = [this](auto &&visit) {
        for (int string = StringCount; string >= 1; --string)
            for (int fret = FretCount - 1; fret >= 0; --fret)
                visit(board_.cell(string, fret));
    };
    // Every pitch of the neck has its key.
    const auto at = [&](const NeckCell &c) -> Found & {
        // A cell's pitch becomes a key number by adding StandardFirstKey, then a slot by
        // subtracting the layout's first key.
        return found[static_cast<std::size_t>(c.Pitch + StandardFirstKey - layout.firstKey())];
    };
    // The passes run in priority order. Ordinary, drone and candidate are each set only where no
    // earlier role marked the key, so a pitch that is tonic on one string and ordinary on another
    // keeps only tonic.
    eachCell([&](const NeckCell &c) {
        if (c.Tonic)
            at(c).tonic = true;
        else if (c.Bass)
            at(c).bass = true;
    });
    eachCell([&](const NeckCell &c) {
        if (c.Ordinary && !at(c).tonic && !at(c).bass)
            at(c).ordinary = true;
    });
    eachCell([&](const NeckCell &c) {
        if (c.Drone && !at(c).tonic && !at(c).bass && !at(c).ordinary)
            at(c).drone = true;
    });
    // Candidates are collected only while a logical move is being entered.
    if (entry_.Is(EntryMode::LogicalMove)) {
        eachCell([&](const NeckCell &c) {
            const Found &f = at(c);
            if (c.Candidate && !f.tonic && !f.bass && !f.ordinary && !f.drone)
                at(c).candidate = true;
        });
    }
    for (int k = layout.firstKey(); k <= layout.lastKey(); ++k) {
        const Found &f = found[static_cast<std::size_t>(k - layout.firstKey())];
        PianoKey &key = keys.at(k);
        // A key is playable when some string reaches it within the capo and fret limits.
        const auto position = PianoKeyToPosition(board_, k);
        key.playable = position.has_value();
        key.marked = f.drone || f.tonic || f.bass || f.ordinary;
        key.candidate = f.candidate;
        // Drone is only ever set with the other three clear. So this order matters only when tonic
        // and bass are both set, and then tonic wins.
        if (f.drone)
            key.colour = Role::Drone;
        else if (f.tonic)
            key.colour = Role::Tonic;
        else if (f.bass)
            key.colour = Role::Bass;
        else if (f.ordinary)
            key.colour = Role::Ordinary;
        // Keys with neither a role nor a candidate get no label.
        if (!key.marked && !key.candidate)
            continue;
        // A shown key that no string can reach takes its label from position 0.
        NeckCell &c = board_.cellAt(position.value_or(0));
        if (switches_.On(SwitchId::NoteNames)) {
            key.label = NoteDisplayName(c.NoteLetter);
            key.labelIsNoteName = true;
        } else if (switches_.On(SwitchId::Intervals)) {
            // The cell's stored interval label is refreshed from the tonic position before
            // display, so this writes to the board.
            c.IntervalLabel = board_.IntervalBetween(board_.TonicPosition, c.PositionIndex);
            key.label = IntervalDisplayName(c.IntervalLabel);
        }
    }
    // The new key set replaces the old one only once it is complete, and then the frontend
    // repaints.
    keys_ = std::move(keys);
    frontend_.redrawPiano();
}

void PianoKeyboard::Toggle()
{
    shown_ = !shown_;
    // The keys are recomputed before showing, so the keyboard appears with current state. Hiding
    // skips the redraw.
    if (shown_)
        Redraw();
    frontend_.showKeyboard(shown_);
}

} // namespace fretscape
