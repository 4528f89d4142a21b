/*
 * Checks the six-string neck of frets 0 to 22: the fixed pitch, index, letter and MIDI note of
 * each cell, iteration in index order, the built-in button places, the octave shift, and saving,
 * restoring and clearing the marks that can change.
 */
#include "core/Fretboard.h"

#include <gtest/gtest.h>

namespace fretscape {
namespace {

TEST(Fretboard, CellsHoldPitchIndexLetterAndMidiNote)
{
    struct Case {
        int string, fret;
        int pitch, index;
        char letter;
        int midi;
    };
    // Pitch counts semitones above the open first string, and the open strings sit at 0, 5, 10,
    // 15, 19 and 24. MIDI note is 40 plus pitch and index is (string - 1) * 23 + fret, so 6:22 has
    // pitch 46, MIDI 86 and index 137.
    const Case cases[] = {
        {1, 0, 0, 0, 'E', 40},   {6, 22, 46, 137, 'D', 86}, {2, 5, 10, 28, 'D', 50},
        {3, 0, 10, 46, 'D', 50}, {5, 0, 19, 92, 'B', 59},   {4, 4, 19, 73, 'B', 59},
        {2, 0, 5, 23, 'A', 45},  {4, 0, 15, 69, 'G', 55},   {6, 0, 24, 115, 'E', 64},
        {1, 8, 8, 8, 'C', 48},   {1, 2, 2, 2, 'g', 42},
    };
    const Fretboard board;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.string) + ":" + std::to_string(c.fret));
        const NeckCell &cell = board.cell(c.string, c.fret);
        EXPECT_EQ(cell.Pitch, c.pitch);
        EXPECT_EQ(cell.PositionIndex, c.index);
        EXPECT_EQ(cell.NoteLetter, c.letter);
        EXPECT_EQ(cell.MidiNote, c.midi);
        // A fresh board has no marks or roles on any cell.
        EXPECT_FALSE(cell.Active || cell.Shown || cell.Tonic || cell.Bass || cell.Drone
                     || cell.Ordinary || cell.Candidate);
    }
    EXPECT_FALSE(board.TonicSet);
    EXPECT_FALSE(board.BassSet);
}

TEST(Fretboard, EveryCellIsReachedByItsIndexAndHasItsBuiltInPlace)
{
    const Fretboard board;
    int expectedIndex = 0;
    // The range-for walks the cells in PositionIndex order, from 0 to 137.
    for (const NeckCell &cell : board) {
        EXPECT_EQ(cell.PositionIndex, expectedIndex++);
        const int string = StringOf(cell.PositionIndex);
        const int fret = FretOf(cell.PositionIndex);
        EXPECT_EQ(&board.cell(string, fret), &cell);
        EXPECT_EQ(&board.cellAt(cell.PositionIndex), &cell);
        // The button table is indexed by fret first, then by string less one.
        const ButtonPlace place = BuiltInButtonPlaces[static_cast<std::size_t>(fret)]
                                                     [static_cast<std::size_t>(string - 1)];
        EXPECT_EQ(cell.ButtonX, place.x);
        EXPECT_EQ(cell.ButtonY, place.y);
    }
    EXPECT_EQ(expectedIndex, 138);
    EXPECT_EQ(board.cell(1, 0).ButtonX, 9);
    EXPECT_EQ(board.cell(1, 0).ButtonY, 123);
    EXPECT_EQ(board.cell(6, 22).ButtonX, 763);
    EXPECT_EQ(board.cell(6, 22).ButtonY, 0);
    EXPECT_EQ(board.cell(4, 13).ButtonX, 509);
}

TEST(Fretboard, StringAndFretOfPositionIndex)
{
    struct Case {
        int index, string, fret;
    };
    // Each string owns 23 consecutive indices, so 46 starts string 3 and 115 starts string 6.
    const Case cases[] = {{0, 1, 0},   {22, 1, 22},  {23, 2, 0},  {45, 2, 22}, {46, 3, 0},
                          {91, 4, 22}, {114, 5, 22}, {115, 6, 0}, {137, 6, 22}};
    for (const Case &c : cases) {
        EXPECT_EQ(StringOf(c.index), c.string) << c.index;
        EXPECT_EQ(FretOf(c.index), c.fret) << c.index;
    }
}

TEST(Fretboard, OctaveShiftsEveryMidiNote)
{
    Fretboard board;
    // Each octave step shifts by 12 semitones and replaces any earlier shift: 40 + 24 = 64, then
    // 40 - 24 = 16, and octave 0 gives 3:5 its plain 40 + 15 = 55.
    board.SetOctave(2);
    EXPECT_EQ(board.cell(1, 0).MidiNote, 64);
    EXPECT_EQ(board.cell(6, 22).MidiNote, 110);
    board.SetOctave(-2);
    EXPECT_EQ(board.cell(1, 0).MidiNote, 16);
    board.SetOctave(0);
    EXPECT_EQ(board.cell(3, 5).MidiNote, 55);
}

TEST(Fretboard, SavedCopyKeepsOnlyTheChangeableFields)
{
    Fretboard board;
    NeckCell &c = board.cell(2, 3);
    c.Active = c.Shown = c.Tonic = true;
    c.IntervalLabel = '5';
    board.cell(6, 22).Drone = true;
    board.cell(6, 22).Shown = true;

    NeckGrid<SavedCell> saved;
    board.SaveTo(saved);
    board.ClearAllMarks();
    // The label is blanked by hand so that only the restore can bring '5' back.
    board.cell(2, 3).IntervalLabel = '\0';
    EXPECT_FALSE(board.cell(2, 3).Shown);

    board.RestoreFrom(saved);
    EXPECT_TRUE(board.cell(2, 3).Active && board.cell(2, 3).Tonic && board.cell(2, 3).Shown);
    EXPECT_EQ(board.cell(2, 3).IntervalLabel, '5');
    EXPECT_TRUE(board.cell(6, 22).Drone);
    // The restore copies the marks cell by cell, so 6:22 gets its drone back but no role it never
    // had. The fixed pitch of 2:3, 5 + 3 = 8, is untouched.
    EXPECT_FALSE(board.cell(6, 22).Active);
    EXPECT_EQ(board.cell(2, 3).Pitch, 8);
}

TEST(Fretboard, ClearingAllMarksClearsRolesAndDescriptors)
{
    Fretboard board;
    for (NeckCell &c : board) {
        c.Active = c.Shown = c.Bass = c.Candidate = true;
    }
    // The board-wide tonic and bass flags are cleared along with every cell's marks.
    board.TonicSet = board.BassSet = true;
    board.ClearAllMarks();
    for (const NeckCell &c : board)
        EXPECT_FALSE(c.Active || c.Shown || c.Bass || c.Candidate);
    EXPECT_FALSE(board.TonicSet);
    EXPECT_FALSE(board.BassSet);
}

} // namespace
} // namespace fretscape
