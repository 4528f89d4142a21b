#include "fretboard/Piano.h"
#include "support/ModelFixture.h"

namespace fretscape {
namespace {

using test::ModelFixture;

TEST(Piano, KeyGeometryFollowsTheWhiteKeys)
{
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
    const Case cases[] = {{4, 1, 0},  {8, 1, 4},  {9, 2, 0},  {13, 2, 4}, {14, 3, 0}, {18, 3, 4},
                          {19, 4, 0}, {22, 4, 3}, {23, 5, 0}, {27, 5, 4}, {28, 6, 0}, {50, 6, 22}};
    for (const Case &c : cases)
        EXPECT_EQ(PianoKeyToPosition(c.key), PositionIndexOf(c.string, c.fret)) << c.key;
    EXPECT_EQ(PianoKeyToPosition(51), 0);
    // Every key plays its own pitch.
    const Fretboard board;
    for (int key = FirstKey; key <= LastKey; ++key)
        EXPECT_EQ(board.cellAt(PianoKeyToPosition(key)).Pitch, key - 4);
}

class PianoKeys : public ModelFixture
{
protected:
    // What key k shows; the keyboard is shown for it, so every change redraws it.
    const PianoKey &key(int k)
    {
        if (!model.piano().shown())
            model.PianoButtonPressed();
        return model.piano().keys()[static_cast<std::size_t>(k - FirstKey)];
    }
};

TEST_F(PianoKeys, MarkedPitchesColourTheirKeysByRole)
{
    run("R 1:0; L 2:7"); // tonic E, and the E an octave up
    EXPECT_EQ(key(4).colour, Role::Tonic);
    EXPECT_EQ(key(16).colour, Role::Ordinary);
    EXPECT_FALSE(key(5).marked);

    // A drone and an ordinary note of the same pitch: the ordinary colour.
    model.ClearNeck();
    run("R 1:3; R 1:1; R 1:5; L 2:0"); // tonic G, bass F, drone A, ordinary A
    EXPECT_EQ(key(9).colour, Role::Ordinary);
    EXPECT_EQ(key(5).colour, Role::Bass);
}

TEST_F(PianoKeys, CandidatesShowOnlyInLogicalMoveMode)
{
    model.SelectEntryMode(EntryMode::LogicalMove);
    run("L 1:8");
    EXPECT_TRUE(key(12).candidate); // C
    EXPECT_FALSE(key(12).marked);
    model.SelectEntryMode(EntryMode::Pencil);
    EXPECT_FALSE(key(12).candidate);
}

TEST_F(PianoKeys, LabelsFollowTheDisplaySwitches)
{
    run("R 1:0; L 1:2");
    EXPECT_EQ(key(6).label, "");
    choose(SwitchId::NoteNames);
    EXPECT_EQ(key(6).label, "Gb");
    EXPECT_TRUE(key(6).labelIsNoteName);
    choose(SwitchId::Intervals);
    EXPECT_EQ(key(6).label, "2");
    EXPECT_EQ(key(4).label, "1");
}

TEST_F(PianoKeys, KeyPressesAreNeckPressesAndThePianoButtonToggles)
{
    ASSERT_EQ(PianoKeyAt(2700, 300), 16); // upper zone
    model.PianoKeyClick(MouseButton::Right, 16);
    EXPECT_EQ(tonic(), "3:2");
    EXPECT_EQ(PianoKeyAt(330, 500), std::nullopt); // between keys

    frontend.clear();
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

} // namespace
} // namespace fretscape
