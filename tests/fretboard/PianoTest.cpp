/*
 * Tests the on-screen piano keyboard at three levels. The first level is the fixed geometry and
 * hit test of the standard keys in twips, together with each key's first-position place on the
 * neck. The second is PianoLayout, which widens and narrows the keyboard to fit a tuning. The
 * third is the model's PianoKeys as the fixtures read them after script presses and key clicks.
 * The KeyboardKeys and TunedPianoKeys fixtures show the keyboard before reading any key, so every
 * model change redraws it. TunedPianoKeys also sets a tuning and reports the greyed keys as
 * ranges.
 */
#include "fretboard/Piano.h"
#include "support/ModelFixture.h"

#include <set>

namespace fretscape {
namespace {

using test::ModelFixture;

TEST(Piano, KeyGeometryFollowsTheWhiteKeys)
{
    // Key 4 is the first key and starts at 0. The white key 5 starts one step on, at 360. Black
    // key 49 starts 135 twips before white key 50 (9585 against 9720).
    EXPECT_EQ(KeyLeftTwips(4), 0);
    EXPECT_EQ(KeyLeftTwips(5), 360);
    EXPECT_EQ(KeyLeftTwips(6), 585);
    EXPECT_EQ(KeyLeftTwips(8), 945);
    EXPECT_EQ(KeyLeftTwips(49), 9585);
    EXPECT_EQ(KeyLeftTwips(50), 9720);
    EXPECT_TRUE(IsWhiteKey(4));
    EXPECT_FALSE(IsWhiteKey(49));
}

TEST(Piano, PressesFindTheirKeyWithinExclusiveBounds)
{
    struct Case {
        int x, y;
        std::optional<int> key;
    };
    // Key 4 covers x from 1 to 329 and y up to 1109. The presses at x 0, x 330 and y 1110 all
    // miss, so every edge is exclusive. At x 1000, in black key 8's column, y 675 hits nothing and
    // y 676 hits white key 7. So the black keys' lower edge is a line that belongs to no key. In
    // the same way, x 600 misses black key 6 and x 601 hits it.
    const Case cases[] = {
        {100, 100, 4},    {329, 1109, 4},  {330, 500, {}},   {0, 500, {}},     {100, 1110, {}},
        {700, 300, 6},    {900, 300, {}},  {900, 800, 7},    {1000, 675, {}},  {1000, 676, 7},
        {600, 300, {}},   {601, 300, 6},   {5191, 100, {}},  {5192, 100, 28},  {5060, 900, 28},
        {9884, 300, {}},  {9886, 300, 50}, {10035, 800, {}}, {10034, 800, 50}, {1650, 300, 11},
        {1650, 1000, 11}, {1590, 300, {}}, {2200, 300, 13},  {2200, 900, 14},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PianoKeyAt(c.x, c.y), c.key) << c.x << "," << c.y;
}

TEST(Piano, EveryKeyHasItsFirstPositionFingering)
{
    struct Case {
        int key, string, fret;
    };
    // Each string takes frets 0 to 4 before the next open string takes over. The exception is
    // string 4, which stops at fret 3 because key 23 is string 5 open. Key 50 is fret 22 of string
    // 6, and key 51, past the keyboard, gives position 0.
    const Case cases[] = {{4, 1, 0},  {8, 1, 4},  {9, 2, 0},  {13, 2, 4}, {14, 3, 0}, {18, 3, 4},
                          {19, 4, 0}, {22, 4, 3}, {23, 5, 0}, {27, 5, 4}, {28, 6, 0}, {50, 6, 22}};
    for (const Case &c : cases)
        EXPECT_EQ(PianoKeyToPosition(c.key), PositionIndexOf(c.string, c.fret)) << c.key;
    EXPECT_EQ(PianoKeyToPosition(51), 0);
    // Every key plays its own pitch.
    const Fretboard board;
    // The key number minus 4 is the cell's pitch, so key 4 (string 1 open) is pitch 0.
    for (int key = StandardFirstKey; key <= StandardLastKey; ++key)
        EXPECT_EQ(board.cellAt(PianoKeyToPosition(key)).Pitch, key - 4);
}

// Open strings, string 1 first.
using Strings = std::array<int, 6>;
constexpr Strings Standard = Tuning::StandardPitches;
constexpr Strings DropD = {38, 45, 50, 55, 59, 64};
constexpr Strings DropC = {36, 43, 48, 53, 57, 62};
constexpr Strings AllDown = {33, 38, 43, 48, 52, 57}; // every string 7 down
constexpr Strings AllUp = {47, 52, 57, 62, 66, 71}; // every string 7 up
constexpr Strings OpenE = {40, 47, 52, 56, 59, 64};
constexpr Strings LowCSharp = {37, 45, 50, 55, 59, 64}; // starts on a black key
constexpr Strings HighF = {40, 45, 50, 55, 59, 65}; // ends on a black key

TEST(PianoLayout, SpansTheNeckAndTheStandardRangeFromWhiteKeyToWhiteKey)
{
    struct Case {
        const char *name;
        Strings strings;
        int first, last, whites;
    };
    // A key is a MIDI pitch minus 36, so standard's 40 is key 4. For example, low C#'s 37 is key
    // 1, which is black, so the range widens to white key 0. High F's top 65 plus 22 frets is 87,
    // which is key 51, so the range widens to 52. All up keeps first key 4 even though its lowest
    // string is key 11. Every case here keeps 4..50 inside the range. Capo 0 and capo 5 give the
    // same layout.
    const Case cases[] = {
        {"standard", Standard, 4, 50, 28}, {"open E", OpenE, 4, 50, 28},
        {"drop D", DropD, 2, 50, 29},      {"drop C", DropC, 0, 50, 30},
        {"all down", AllDown, -3, 50, 32}, {"all up", AllUp, 4, 57, 32},
        {"low C#", LowCSharp, 0, 50, 30},  {"high F", HighF, 4, 52, 29},
    };
    for (const Case &c : cases) {
        for (const int capo : {0, 5}) {
            const PianoLayout layout(Tuning{c.strings, capo});
            EXPECT_EQ(layout.firstKey(), c.first) << c.name;
            EXPECT_EQ(layout.lastKey(), c.last) << c.name;
            EXPECT_EQ(static_cast<int>(layout.whiteKeys().size()), c.whites) << c.name;
            EXPECT_EQ(layout.keyCount(),
                      static_cast<int>(layout.whiteKeys().size() + layout.blackKeys().size()));
            // The standard range holds exactly when the keys run from 4 to 50.
            EXPECT_EQ(layout.standardRange(), c.first == 4 && c.last == 50) << c.name;
        }
    }
}

TEST(PianoLayout, TheStandardRangeIsTheStandardKeyboardExactly)
{
    const PianoLayout layout(Tuning{OpenE, 3});
    ASSERT_TRUE(layout.standardRange());
    EXPECT_EQ(layout.whiteKeys(), std::vector<int>(WhiteKeyTable.begin(), WhiteKeyTable.end()));
    EXPECT_EQ(layout.blackKeys(), std::vector<int>(BlackKeyTable.begin(), BlackKeyTable.end()));
    for (int key = StandardFirstKey; key <= StandardLastKey; ++key)
        EXPECT_EQ(layout.keyLeft(key), KeyLeftTwips(key)) << key;
    EXPECT_EQ(layout.whiteWidth(), WhiteKeyWidthTwips);
    EXPECT_EQ(layout.blackWidth(), BlackKeyWidthTwips);
    // Sweeps x every 15 twips past both ends, with y on each side of the 0, 675 and 1110 edges. In
    // the standard range, keyAt must agree with the fixed hit test at every point.
    for (int x = -15; x <= 10200; x += 15)
        for (const int y : {-1, 0, 1, 300, 674, 675, 676, 1000, 1109, 1110})
            EXPECT_EQ(layout.keyAt(x, y), PianoKeyAt(x, y)) << x << "," << y;
}

TEST(PianoLayout, AWiderRangeNarrowsItsKeysWithinTheSameBox)
{
    for (const Strings &strings : {DropC, AllDown, AllUp, HighF}) {
        const PianoLayout layout(Tuning{strings, 0});
        const auto &whites = layout.whiteKeys();
        // The white keys fill the standard keyboard's width, evenly.
        const int step = layout.scaled(WhiteKeyStepTwips);
        EXPECT_LT(step, WhiteKeyStepTwips);
        EXPECT_EQ(layout.keyLeft(whites.front()), 0);
        // The last white key's right edge lands within 1 twip of rounding on the standard
        // keyboard's width.
        EXPECT_NEAR(layout.keyLeft(whites.back()) + step, 28 * WhiteKeyStepTwips, 1);
        for (std::size_t i = 1; i < whites.size(); ++i)
            EXPECT_NEAR(layout.keyLeft(whites[i]) - layout.keyLeft(whites[i - 1]), step, 1);
        for (int key = layout.firstKey(); key <= layout.lastKey(); ++key) {
            const int left = layout.keyLeft(key);
            if (IsWhiteKey(key)) {
                // Below the black keys, across the whole key.
                EXPECT_EQ(layout.keyAt(left + 1, 1000), key);
                EXPECT_EQ(layout.keyAt(left + step - 1, 1000), key);
            } else {
                // A black key lies over the gap between its white neighbours.
                EXPECT_LT(left, layout.keyLeft(key + 1));
                EXPECT_GT(left + layout.blackWidth(), layout.keyLeft(key + 1));
                EXPECT_EQ(layout.keyAt(left + layout.blackWidth() / 2, 300), key);
                // Below the black key: the white keys on either side.
                EXPECT_EQ(layout.keyAt(left + 1, 1000), key - 1);
                EXPECT_EQ(layout.keyAt(left + layout.blackWidth() - 1, 1000), key + 1);
            }
        }
        // Outside the keys and below them, nothing.
        EXPECT_EQ(layout.keyAt(28 * WhiteKeyStepTwips + 5, 1000), std::nullopt);
        EXPECT_EQ(layout.keyAt(100, 1110), std::nullopt);
        EXPECT_EQ(layout.keyAt(0, 500), std::nullopt);
    }
}

class KeyboardKeys : public ModelFixture
{
protected:
    // What key k shows; the keyboard is shown for it, so every change redraws it.
    const PianoKey &key(int k)
    {
        // The keyboard is shown only if hidden, since a second PianoButtonPressed would hide it
        // again.
        if (!model.piano().shown())
            model.PianoButtonPressed();
        return model.piano().keys().at(k);
    }
};

TEST_F(KeyboardKeys, MarkedPitchesColourTheirKeysByRole)
{
    // String 1 open is key 4, and string 2 fret 7 is pitch 5 + 7 = 12, which is key 16.
    run("R 1:0; L 2:7"); // tonic E, and the E an octave up
    EXPECT_EQ(key(4).colour, Role::Tonic);
    EXPECT_EQ(key(16).colour, Role::Ordinary);
    EXPECT_FALSE(key(5).marked);

    // A drone and an ordinary note of the same pitch: the ordinary colour.
    model.ClearNeck();
    // The drone at string 1 fret 5 and the ordinary note at string 2 open are both pitch 5, so
    // both fall on key 9.
    run("R 1:3; R 1:1; R 1:5; L 2:0"); // tonic G, bass F, drone A, ordinary A
    EXPECT_EQ(key(9).colour, Role::Ordinary);
    EXPECT_EQ(key(5).colour, Role::Bass);
}

TEST_F(KeyboardKeys, CandidatesShowOnlyInLogicalMoveMode)
{
    model.SelectEntryMode(EntryMode::LogicalMove);
    // String 1 fret 8 is key 12. In logical move mode the press makes it a candidate rather than a
    // mark, and switching to pencil clears that.
    run("L 1:8");
    EXPECT_TRUE(key(12).candidate); // C
    EXPECT_FALSE(key(12).marked);
    model.SelectEntryMode(EntryMode::Pencil);
    EXPECT_FALSE(key(12).candidate);
}

TEST_F(KeyboardKeys, LabelsFollowTheDisplaySwitches)
{
    // String 1 fret 2 is key 6, two semitones above the tonic E. Its name label is "Gb" and its
    // interval label is "2".
    run("R 1:0; L 1:2");
    EXPECT_EQ(key(6).label, "");
    choose(SwitchId::NoteNames);
    EXPECT_EQ(key(6).label, "Gb");
    EXPECT_TRUE(key(6).labelIsNoteName);
    choose(SwitchId::Intervals);
    EXPECT_EQ(key(6).label, "2");
    EXPECT_EQ(key(4).label, "1");
}

TEST_F(KeyboardKeys, KeyPressesAreNeckPressesAndThePianoButtonToggles)
{
    ASSERT_EQ(PianoKeyAt(2700, 300), 16); // upper zone
    // A right click on key 16 sets the tonic at that key's first-position place, string 3 fret 2.
    model.PianoKeyClick(MouseButton::Right, 16);
    EXPECT_EQ(tonic(), "3:2");
    EXPECT_EQ(PianoKeyAt(330, 500), std::nullopt); // between keys

    frontend.clear();
    // Showing the keyboard draws it first and then reports it shown.
    model.PianoButtonPressed();
    EXPECT_TRUE(model.piano().shown());
    EXPECT_EQ(frontend.calls, (std::vector<std::string>{"piano", "keyboard shown"}));
    frontend.clear();
    run("L 1:0");
    EXPECT_EQ(frontend.calls.back(), "piano"); // every press redraws the shown keyboard
    model.PianoButtonPressed();
    EXPECT_FALSE(model.piano().shown());
    EXPECT_EQ(frontend.calls.back(), "keyboard hidden");
}

class TunedPianoKeys : public KeyboardKeys
{
protected:
    void tune(const Strings &strings, int capo)
    {
        model.SetTuning({strings, capo});
        if (!model.piano().shown())
            model.PianoButtonPressed();
    }
    // The keys greyed, as ranges "first..last".
    std::string greyed()
    {
        const PianoKeys &keys = model.piano().keys();
        const PianoLayout &layout = keys.layout();
        std::string out;
        for (int k = layout.firstKey(); k <= layout.lastKey(); ++k) {
            // A range starts only at a greyed key that is either the first key or follows a
            // playable key. The loop below then runs to the last greyed key in a row. Drop C with
            // capo 3 yields "0..2 49..50".
            if (keys.at(k).playable || (k > layout.firstKey() && !keys.at(k - 1).playable))
                continue;
            int last = k;
            while (last < layout.lastKey() && !keys.at(last + 1).playable)
                ++last;
            out += (out.empty() ? "" : " ") + std::to_string(k) + ".." + std::to_string(last);
        }
        return out;
    }
};

TEST_F(TunedPianoKeys, KeysTheNeckCannotSoundAreGreyed)
{
    struct Case {
        const char *name;
        Strings strings;
        int capo;
        std::string greyed;
    };
    // Standard with capo 2 starts at pitch 42, which is key 6, so keys 4..5 are greyed. In the gap
    // case, string 1 runs from 33+12 = 45 (key 9) to 33+22 = 55 (key 19), and string 2 starts at
    // 52+12 = 64 (key 28). That greys -3..8 and 20..27.
    const Case cases[] = {
        {"standard", Standard, 0, ""},
        {"standard, capo 2", Standard, 2, "4..5"},
        {"drop D", DropD, 0, ""},
        {"drop C", DropC, 0, "49..50"}, // above D4 + 22 frets
        {"all down", AllDown, 0, "44..50"},
        {"all up", AllUp, 0, "4..10"}, // below B2
        {"low C#", LowCSharp, 0, "0..0"}, // the C the keyboard widens to
        {"drop C, capo 3", DropC, 3, "0..2 49..50"},
        // Strings far apart leave a gap above a high capo.
        {"a gap between strings", {33, 52, 57, 62, 66, 71}, 12, "-3..8 20..27"},
    };
    for (const Case &c : cases) {
        tune(c.strings, c.capo);
        EXPECT_EQ(greyed(), c.greyed) << c.name;
    }
}

TEST_F(TunedPianoKeys, EveryMarkedPitchLandsOnItsKey)
{
    for (const Strings &strings : {Standard, DropD, DropC, AllDown, AllUp}) {
        for (const int capo : {0, 4}) {
            tune(strings, capo);
            // The lowest and highest playable place of every string.
            std::set<int> pitches;
            for (int string = 1; string <= StringCount; ++string) {
                // The capo fret and fret FretCount - 1 are the lowest and highest places each
                // string can still sound.
                for (const int fret : {capo, FretCount - 1}) {
                    run("L " + std::to_string(string) + ":" + std::to_string(fret));
                    pitches.insert(cell(string, fret).Pitch);
                }
            }
            const PianoKeys &keys = model.piano().keys();
            const PianoLayout &layout = keys.layout();
            for (int k = layout.firstKey(); k <= layout.lastKey(); ++k) {
                // A key is marked exactly when its pitch is among those pressed, and a marked key
                // must never be greyed.
                EXPECT_EQ(keys.at(k).marked, pitches.count(PitchOfKey(k)) == 1)
                    << PitchesText(strings) << " capo " << capo << " key " << k;
                if (keys.at(k).marked) {
                    EXPECT_TRUE(keys.at(k).playable) << k;
                }
            }
            // Its key's press is a press at one of its places: it unmarks it.
            const int lowest = *pitches.begin() + StandardFirstKey;
            model.PianoKeyClick(MouseButton::Left, lowest);
            EXPECT_FALSE(model.piano().keys().at(lowest).marked)
                << PitchesText(strings) << " capo " << capo;
            model.ClearNeck();
        }
    }
}

TEST_F(TunedPianoKeys, APressOnAGreyedKeyDoesNothing)
{
    struct Case {
        const char *name;
        Strings strings;
        int capo;
        int key;
    };
    // There is one case for each reason a key greys: under the capo, below the lowest string,
    // above the top fret, and below a raised neck.
    const Case cases[] = {
        {"under the capo", Standard, 2, 5},
        {"below the strings", LowCSharp, 0, 0},
        {"above the top fret", DropC, 0, 50},
        {"below a raised neck", AllUp, 0, 4},
    };
    for (const Case &c : cases) {
        tune(c.strings, c.capo);
        run("R 3:5");
        const std::vector<std::string> before = marks();
        frontend.clear();
        midi.calls.clear();
        midi.sent.clear();
        // Both buttons are tried, and the key is checked as still unplayable before each click.
        for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
            ASSERT_FALSE(model.piano().keys().at(c.key).playable) << c.name;
            model.PianoKeyClick(button, c.key);
        }
        // A press on a greyed key changes no mark, beeps not, draws nothing and sends no MIDI.
        EXPECT_EQ(marks(), before) << c.name;
        EXPECT_EQ(frontend.beeps, 0) << c.name;
        EXPECT_TRUE(frontend.calls.empty()) << c.name;
        EXPECT_TRUE(midi.sent.empty()) << c.name;
        model.ClearNeck();
    }
}

} // namespace
} // namespace fretscape
