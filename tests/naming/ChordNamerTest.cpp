#include "naming/ChordNamer.h"
#include "naming/Shape.h"
#include "naming/Spelling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace fretscape::naming {
namespace {

std::vector<ChordName> NamesOf(std::string_view shape,
                               const ChordDictionary &dictionary = ChordDictionary::Library())
{
    const auto parsed = ParseShape(shape);
    EXPECT_TRUE(parsed) << shape;
    return parsed ? NameChord(ShapePitches(*parsed, StandardTuning), dictionary)
                  : std::vector<ChordName>{};
}

int MaskOfList(const std::vector<int> &semitones)
{
    int mask = 0;
    for (const int n : semitones)
        mask |= 1 << n;
    return mask;
}

// Common voicings beyond those the command-line table checks, with the name
// guitarists give them.
struct Voicing {
    const char *shape;
    const char *name;
};
const Voicing CommonVoicings[] = {
    {"032010", "C/E"},   {"x35553", "C"},     {"8 10 10 9 8 8", "C"}, {"x02220", "A"},
    {"x02210", "Am"},    {"x02010", "Am7"},   {"x02020", "A7"},       {"x02120", "Amaj7"},
    {"x02212", "Am6"},   {"320003", "G"},     {"320033", "G"},        {"320001", "G7"},
    {"022000", "Em"},    {"022100", "E"},     {"020100", "E7"},       {"022030", "Em7"},
    {"021100", "Emaj7"}, {"xx0232", "D"},     {"xx0231", "Dm"},       {"xx0212", "D7"},
    {"xx0211", "Dm7"},   {"xx0222", "Dmaj7"}, {"xx0233", "Dsus4"},    {"xx0230", "Dsus2"},
    {"133211", "F"},     {"xx3210", "Fmaj7"}, {"131211", "F7"},       {"133111", "Fm"},
    {"x24432", "Bm"},    {"x21202", "B7"},    {"x24232", "Bm7"},      {"244222", "F#m"},
    {"x13331", "Bb"},    {"x35343", "Cm7"},   {"x0121x", "Adim"},     {"3x343x", "G7"},
    {"3x443x", "Gmaj7"}, {"3x333x", "Gm7"},   {"020102", "E9"},       {"x32330", "C9"},
    {"2x0212", "D7/F#"}, {"x00232", "D/A"},   {"002220", "A/E"},      {"3x2433", "G6"},
    {"x46654", "C#m"},   {"466444", "G#m"},   {"x68886", "Eb"},       {"xx1342", "Ebm"},
    {"464544", "Ab7"},   {"x4666x", "Db"},    {"1x3211", "F"},        {"x x 10 9 8 8", "C"},
    {"3x2210", "Am7/G"}, {"x32033", "Cadd9"}, {"022020", "Em6"},      {"x3121x", "Cm6"},
    {"8x887x", "Cm7b5"}, {"x21203", "B7#5"},  {"5x564x", "A7b5"},     {"xx3200", "Fmaj7#11"},
    {"x5455x", "D9"},    {"x3133x", "Cm9"},   {"x3243x", "Cmaj9"},    {"7x789x", "B13"},
};

TEST(ChordNamer, NamesCommonVoicingsAsGuitaristsDo)
{
    const ChordDictionary library = ChordDictionary::Library();
    for (const Voicing &v : CommonVoicings) {
        const auto names = NamesOf(v.shape, library);
        ASSERT_FALSE(names.empty()) << v.shape;
        EXPECT_EQ(names.front().Text, v.name) << v.shape;
    }
}

TEST(ChordNamer, EveryNameTakesInEverySoundingNoteAndLeavesOutOnlyWhatItMay)
{
    const ChordDictionary library = ChordDictionary::Library();
    for (const Voicing &v : CommonVoicings) {
        const auto shape = ParseShape(v.shape);
        int pitchClasses = 0;
        for (const int pitch : ShapePitches(*shape, StandardTuning))
            pitchClasses |= 1 << PitchClassOf(pitch);
        for (const ChordName &name : NamesOf(v.shape, library)) {
            int tones = 0;
            for (int n = 0; n < 12; ++n) {
                if ((name.Mask & ~name.LeftOut & (1 << n)) != 0)
                    tones |= 1 << ((name.Root + n) % 12);
            }
            // A bass that is no chord tone sounds below a chord of the other notes.
            const int bass = 1 << name.Bass;
            EXPECT_EQ(tones | bass, pitchClasses) << v.shape << " " << name.Text;
            EXPECT_EQ(name.LeftOut & ~OmittableTones(name.Mask), 0) << name.Text;
        }
    }
}

TEST(ChordNamer, LeavesOutOnlyFifthsNinthsAndElevenths)
{
    // (type, what it may leave out)
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{0, 4, 7}, {7}}, // major: the fifth
        {{0, 3, 6}, {}}, // dim: an altered fifth stays
        {{0, 4, 7, 10}, {7}}, // 7
        {{0, 2, 4, 5, 7, 10}, {2, 7}}, // 11: the ninth too
        {{0, 2, 4, 7, 9, 10}, {2, 7}}, // 13
        {{0, 2, 3, 5, 7, 9, 10}, {2, 5, 7}}, // m13: ninth and eleventh
        {{0, 2, 5, 7, 9, 10}, {2, 7}}, // 13sus4 keeps its fourth
        {{0, 1, 4, 7, 9, 10}, {7}}, // 13b9: an altered ninth stays
        {{0, 2, 4, 7, 9}, {7}}, // 6/9: no seventh, no thirteenth chord
    };
    for (const auto &[type, omittable] : cases)
        EXPECT_EQ(OmittableTones(MaskOfList(type)), MaskOfList(omittable))
            << IntervalList(MaskOfList(type));
}

TEST(ChordNamer, LoneNotesPowerChordsAndForeignBasses)
{
    const auto note = NamesOf("x3xxxx");
    ASSERT_EQ(note.size(), 1u);
    EXPECT_EQ(note[0].Text, "C");
    EXPECT_EQ(note[0].Mask, 1);

    // Two notes a fourth apart are an inverted power chord, not a sus4 without its fifth.
    EXPECT_EQ(NamesOf("x33xxx").front().Text, "F5/C");
    EXPECT_EQ(NamesOf("x355xx").front().Text, "C5");
    // A major third alone: the triad without its fifth.
    EXPECT_EQ(NamesOf("x32xxx").front().Text, "C");

    // A bass no chord of the dictionary takes in: the chord above it over the bass.
    const ChordDictionary triads({{"major", "", MaskOfList({0, 4, 7}), true, true}});
    const auto slash = NamesOf("xx0553", triads); // D under C E G
    ASSERT_FALSE(slash.empty());
    EXPECT_EQ(slash.front().Text, "C/D");
    EXPECT_EQ(slash.front().Root, 0);
    EXPECT_EQ(slash.front().Bass, 2);
    EXPECT_TRUE(NamesOf("xxxxxx").empty());
}

TEST(ChordNamer, OwnChordsAreNamedByTheirNameAndRankAfterTheLibrary)
{
    ChordTable own({{"13s", 2, "Mystery", 'Y'}, // C E G#: the library's aug
                    {"1p2", 2, "Cluster", 'Y'}, // a set the library lacks
                    {"1p35", 3, "Scaley", 'N'}});
    const ChordDictionary dictionary = ChordDictionary::LibraryWith(own);
    EXPECT_EQ(dictionary.types().size(), ChordDictionary::Library().types().size() + 1);
    // C, Db and D: only the own record takes them in.
    const auto names = NameChord(std::vector<int>{48, 49, 50}, dictionary);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front().Text, "CCluster");
    EXPECT_FALSE(names.front().Common);
    // The library's name wins where the own record repeats its intervals.
    EXPECT_EQ(NameChord(std::vector<int>{48, 52, 56}, dictionary).front().Text, "Caug");
}

TEST(ChordNamer, SpellsRootsInTheirKeyAndTheBassInTheChords)
{
    const char *major[] = {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    const char *minor[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};
    for (int pc = 0; pc < 12; ++pc) {
        EXPECT_EQ(RootName(pc, MaskOfList({0, 4, 7, 10})), major[pc]);
        EXPECT_EQ(RootName(pc, MaskOfList({0, 3, 7})), minor[pc]);
    }
    const int triad = MaskOfList({0, 4, 7});
    EXPECT_EQ(BassName("D", 6, 2, triad), "F#");
    EXPECT_EQ(BassName("Ab", 0, 8, triad), "C");
    EXPECT_EQ(BassName("Eb", 10, 3, triad), "Bb");
    EXPECT_EQ(BassName("C#", 4, 1, MaskOfList({0, 3, 7})), "E");
    EXPECT_EQ(BassName("Caug", 8, 0, MaskOfList({0, 4, 8})), "G#");
    // Not B#, Cb or a double accidental.
    EXPECT_EQ(BassName("E", 0, 4, MaskOfList({0, 4, 8})), "C");
    EXPECT_EQ(BassName("F", 11, 5, MaskOfList({0, 3, 6, 9})), "B");
}

TEST(Shape, ReadsAndWritesBothForms)
{
    EXPECT_EQ(ParseShape("x32010"), (Shape{Muted, 3, 2, 0, 1, 0}));
    EXPECT_EQ(ParseShape("x x 10 9 8 8"), (Shape{Muted, Muted, 10, 9, 8, 8}));
    EXPECT_EQ(ShapeText({Muted, 3, 2, 0, 1, 0}), "x32010");
    EXPECT_EQ(ShapeText({Muted, Muted, 10, 9, 8, 8}), "x x 10 9 8 8");
    for (const char *bad :
         {"", "x3201", "x320100", "x 3 2 0 1", "x3201y", "1 2 3 4 5 23", "-1 0 0 0 0 0"})
        EXPECT_FALSE(ParseShape(bad)) << bad;
}

TEST(ChordNamer, SoundingPitchesAreTheMarkedPositionsInTheTuning)
{
    Fretboard board;
    board.cell(2, 3).Active = true;
    board.cell(6, 0).Active = true;
    EXPECT_EQ(SoundingPitches(board, StandardTuning), (std::vector<int>{48, 64}));
    Tuning dropD;
    dropD.OpenPitches[0] = 38;
    board.cell(1, 0).Active = true;
    EXPECT_EQ(SoundingPitches(board, dropD).front(), 38);
}

} // namespace
} // namespace fretscape::naming
