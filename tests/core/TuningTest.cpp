// Tunings: the presets, six typed notes and their refusals, the neck they
// make, voicings and chord boxes above a capo, and the settings keys.

#include "core/Tuning.h"
#include "core/Fretboard.h"
#include "settings/SettingsFile.h"
#include "voicings/ChordBox.h"
#include "voicings/ChordSymbol.h"
#include "voicings/Voicings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fretscape {
namespace {

TEST(Tuning, TypedNotesAreReadOrRefusedWithAMessage)
{
    struct Case {
        const char *text;
        std::array<int, 6> pitches; // all zero: refused
        const char *message; // part of the refusal
    };
    // Pitches are MIDI numbers, with E2 at 40. String 1 may go down to A1, 33, seven below
    // standard, while Ab1, 32, is refused, and C5, 72, is too high for string 6. Letters may be
    // lower case, sharps are read, and blanks around the notes are ignored.
    const Case cases[] = {
        {"D2 A2 D3 G3 A3 D4", {38, 45, 50, 55, 57, 62}, ""},
        {"  e2 a2 d3 g3 b3 e4 ", {40, 45, 50, 55, 59, 64}, ""},
        {"Eb2 G#2 Db3 F#3 Bb3 Eb4", {39, 44, 49, 54, 58, 63}, ""},
        {"A1 D2 G2 C3 E3 A3", {33, 38, 43, 48, 52, 57}, ""}, // seven down: still allowed
        {"Ab1 A2 D3 G3 B3 E4", {}, "String 1 cannot be tuned to Ab1"},
        {"E2 A2 D3 G3 B3 C5", {}, "String 6 cannot be tuned to C5"},
        {"E2 A2 D3 H3 B3 E4", {}, "\"H3\" is not a note"},
        {"E2 A2 D3 G B3 E4", {}, "\"G\" is not a note"},
        {"E2 A2 D3 G3 B3", {}, "six notes"},
        {"E2 A2 D3 G3 B3 E4 E4", {}, "six notes"},
        {"", {}, "six notes"},
    };
    for (const Case &c : cases) {
        const TuningParse parsed = ParseTuningNotes(c.text);
        // A non-zero first pitch marks a case that must parse; for the others only part of the
        // error text is matched.
        if (c.pitches[0] != 0) {
            ASSERT_TRUE(parsed.pitches) << c.text << ": " << parsed.error;
            EXPECT_EQ(*parsed.pitches, c.pitches) << c.text;
        } else {
            EXPECT_FALSE(parsed.pitches) << c.text;
            EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
        }
    }
}

TEST(Tuning, PresetsAreNamedAndWrittenAsTheyAreRead)
{
    // Each preset is found by both its key and its name, and its pitches map back to the same key.
    for (const TuningPreset &p : TuningPresets()) {
        EXPECT_EQ(FindTuningPreset(p.key), &p);
        EXPECT_EQ(FindTuningPreset(p.name), &p);
        EXPECT_EQ(TuningKey(p.pitches), p.key);
        // Every preset is within reach of standard tuning, and its text reads back.
        EXPECT_EQ(ParseTuningNotes(PitchesText(p.pitches)).pitches, p.pitches) << p.key;
    }
    // Notes are written with flats, so open D's F sharp reads Gb3.
    EXPECT_EQ(PitchesText(FindTuningPreset("open-d")->pitches), "D2 A2 D3 Gb3 A3 D4");
    // Pitches that match no preset are named Custom.
    EXPECT_EQ(TuningName({38, 45, 50, 55, 59, 63}), "Custom");
    EXPECT_EQ(FindTuningPreset("drop-e"), nullptr);
}

// The window's title names a tuning that is not standard and the capo.
TEST(Tuning, TheCaptionNamesTheTuningAndTheCapo)
{
    // Standard tuning without a capo gives an empty caption, and a capo alone gives "capo N". Any
    // other tuning gives its name with its notes in brackets, then the capo after a comma.
    const std::array<int, 6> openG = FindTuningPreset("open-g")->pitches;
    const struct {
        Tuning tuning;
        const char *caption;
    } cases[] = {
        {{Tuning::StandardPitches, 0}, ""},
        {{Tuning::StandardPitches, 2}, "capo 2"},
        {{openG, 0}, "Open G (D2 G2 D3 G3 B3 D4)"},
        {{openG, 5}, "Open G (D2 G2 D3 G3 B3 D4), capo 5"},
        {{{38, 45, 50, 55, 59, 63}, 0}, "Custom (D2 A2 D3 G3 B3 Eb4)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TuningCaption(c.tuning), c.caption);
}

TEST(Tuning, TheNeckTakesItsLettersPitchesAndMidiNotesFromTheTuning)
{
    Fretboard board;
    const Fretboard standard;
    board.SetOctave(1);
    board.cell(3, 4).Active = true;
    // Retuning keeps the octave shift and the marks and rewrites only the letters, pitches and
    // MIDI notes from the new open strings.
    board.SetTuning({FindTuningPreset("drop-d")->pitches, 0});
    EXPECT_EQ(board.cell(1, 0).NoteLetter, 'D');
    EXPECT_EQ(board.cell(1, 2).NoteLetter, 'E');
    // Pitch stays relative to standard E2, so drop D's D2 is 38 - 40 = -2.
    EXPECT_EQ(board.cell(1, 0).Pitch, -2);
    EXPECT_EQ(board.cell(1, 0).MidiNote, 38 + 12); // the octave shift stays
    EXPECT_TRUE(board.cell(3, 4).Active); // and the marks
    // Intervals follow the new pitches: open D to open A is 45 - 38 = 7 semitones, a fifth.
    EXPECT_EQ(board.IntervalBetween(PositionIndexOf(1, 0), PositionIndexOf(2, 0)), '5');

    board.SetTuning(StandardTuning);
    board.SetOctave(0);
    // Going back to standard at octave 0 restores the default values of all 138 cells.
    for (int p = 0; p < PositionCount; ++p) {
        EXPECT_EQ(board.cellAt(p).Pitch, standard.cellAt(p).Pitch);
        EXPECT_EQ(board.cellAt(p).NoteLetter, standard.cellAt(p).NoteLetter);
        EXPECT_EQ(board.cellAt(p).MidiNote, standard.cellAt(p).MidiNote);
    }
}

TEST(Tuning, VoicingsAboveACapoKeepAbsoluteFretsAndTheirBoxReadsFromTheCapo)
{
    const auto library = naming::ChordDictionary::Library();
    const auto e = std::get<voicings::ChordSymbol>(voicings::ParseChordSymbol("E", library));
    // The capo, 2 here, is passed along with the tuning, and the voicings come back in absolute
    // frets.
    const auto found = voicings::FindVoicings(e.Root, e.Mask, e.Bass, {Tuning::StandardPitches, 2});
    const auto it = std::find_if(found.begin(), found.end(), [](const voicings::Voicing &v) {
        return naming::ShapeText(v.frets) == "xx2454";
    });
    ASSERT_NE(it, found.end());
    EXPECT_LT(it - found.begin(), 3);
    // Taking the capo off each fretted string gives the shape as read from the capo: 2, 4, 5, 4
    // become 0, 2, 3, 2.
    EXPECT_EQ(naming::ShapeText(voicings::FretsFromCapo(*it)), "xx0232");
    // The ChordPro line uses the frets counted from the capo, with base fret 1.
    EXPECT_EQ(voicings::ChordProDefine(*it, "E"),
              "{define: E base-fret 1 frets x x 0 2 3 2 fingers 0 0 0 1 3 2}");
    const std::string box = voicings::ChordBoxSvgElements(*it, "E", 0, 0);
    EXPECT_NE(box.find(">capo 2</text>"), std::string::npos);
    // Nothing is ever fretted below the capo.
    for (const voicings::Voicing &v : found) {
        for (const int fret : v.frets)
            EXPECT_TRUE(fret == naming::Muted || fret >= 2) << naming::ShapeText(v.frets);
    }
    // Without a capo the box says nothing of one.
    const auto open = voicings::FindVoicings(e.Root, e.Mask, e.Bass);
    // Without a capo the box drawing has no capo label.
    EXPECT_EQ(voicings::ChordBoxSvgElements(open.front(), "E", 0, 0).find("capo"),
              std::string::npos);
}

TEST(Tuning, SettingsKeepTheTuningAndCapoOnlyWhenNotStandard)
{
    ProfileFile file;
    SettingsValues values;
    // Standard tuning and capo 0 write neither key.
    WriteSettingsValues(file, values);
    EXPECT_FALSE(file.Get("General", "Tuning"));
    EXPECT_FALSE(file.Get("General", "Capo"));

    values.tuning = FindTuningPreset("dadgad")->pitches;
    values.capo = 3;
    WriteSettingsValues(file, values);
    // A tuning other than standard is written as six notes, and the capo as a number.
    EXPECT_EQ(file.Get("General", "Tuning"), "D2 A2 D3 G3 A3 D4");
    EXPECT_EQ(file.Get("General", "Capo"), "3");
    const SettingsValues read = ReadSettingsValues(file, SettingsValues{});
    EXPECT_EQ(read.tuning, values.tuning);
    EXPECT_EQ(read.capo, 3);

    // Back to standard: the keys go; values the program would refuse read as standard.
    WriteSettingsValues(file, SettingsValues{});
    // Writing standard values again removes both keys.
    EXPECT_FALSE(file.Get("General", "Tuning"));
    EXPECT_FALSE(file.Get("General", "Capo"));
    // A string 1 note below A1 and a capo of 13 are refused on reading, which falls back to
    // standard tuning and capo 0.
    file.Set("General", "Tuning", "C1 A2 D3 G3 B3 E4");
    file.Set("General", "Capo", "13");
    EXPECT_EQ(ReadSettingsValues(file, SettingsValues{}).tuning, Tuning::StandardPitches);
    EXPECT_EQ(ReadSettingsValues(file, SettingsValues{}).capo, 0);
}

} // namespace
} // namespace fretscape
