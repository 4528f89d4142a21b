/*
 * Checks the chord and scale library against the text table it is made from, through the chordlib
 * reader and the command-line tool that writes the two record files. One test runs the tool
 * through RunTool and compares its output with the committed files in the data folder. Others read
 * those files and check each record's spelling, uniqueness, its name against the notes SpelledBy
 * derives, and scale modes through Rotated. The rest feed small tables to ReadTable and check
 * which lines it keeps and which it reports, and the last ties the namer's built-in dictionary to
 * the table's chord lines.
 */
#include "ChordLibrary.h"

#include "chordfiles/ChordFile.h"
#include "core/ChordTable.h"
#include "naming/ChordDictionary.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <sys/wait.h>
#include <vector>

namespace fretscape {
namespace {

using chordlib::ReadTable;
using test::TempFolder;

// The folder holding the committed chord and scale files, set at build time.
const std::string Data = FRETSCAPE_CHORD_DATA;

struct ToolRun {
    std::string out;
    int status = -1;
};

// The tool with its standard error folded into the output.
ToolRun RunTool(const std::string &table, const std::string &folder)
{
    // Both paths go in single quotes for the shell; the tool's own path comes from the build.
    const std::string command
        = std::string(FRETSCAPE_CHORDLIB) + " '" + table + "' '" + folder + "' 2>&1";
    ToolRun run;
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    // A tool stopped by a signal reports -1, as does a failed popen; otherwise the status is the
    // exit code.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The lines the reader found fault with, in order.
std::vector<int> ProblemLines(const chordlib::Table &table)
{
    std::vector<int> lines;
    for (const auto &problem : table.Problems)
        lines.push_back(problem.Line);
    return lines;
}

int Bit(char letter)
{
    // An interval letter's rank counts from 1, so the letter of rank 1 lands on bit 0.
    return 1 << (IntervalRank(letter) - 1);
}

// The set of a record's intervals moved down to start on its note of `semitones`.
int Rotated(int mask, int semitones)
{
    // Rotates the 12-bit set right by `semitones`, with bits shifted below bit 0 wrapping to the
    // top. For bits 0, 4 and 7 and a shift of 4, mask >> 4 gives bits 0 and 3, mask << 8 gives
    // bits 8, 12 and 15, and the 0xfff cut leaves bits 0, 3 and 8.
    return ((mask >> semitones) | (mask << (12 - semitones))) & 0xfff;
}

std::map<std::string, int> MasksByName(const std::string &path)
{
    std::map<std::string, int> masks;
    // A file that cannot be read gives an empty map; a name that repeats keeps its last record's
    // set. Only the low 12 bits are kept, as in the other mask checks.
    for (const ChordRecord &record : ReadChordFile(path).value_or(std::vector<ChordRecord>{}))
        masks[record.Name] = MaskOf(record.Intervals) & 0xfff;
    return masks;
}

// The intervals a chord symbol spells, as a mask; nothing for a symbol this
// reading does not know. Dominant and major thirteenths leave out the 11,
// minor ones keep it.
std::optional<int> SpelledBy(std::string name)
{
    if (name == "major")
        return Bit('1') | Bit('3') | Bit('5');
    if (name == "minor")
        return Bit('1') | Bit('m') | Bit('5');
    if (name == "5")
        return Bit('1') | Bit('5');
    // Consumes the prefix from the name when it is there, so each reading step moves along the
    // symbol.
    const auto take = [&name](std::string_view prefix) {
        if (!name.starts_with(prefix))
            return false;
        name.erase(0, prefix.size());
        return true;
    };
    // The quality prefix comes first, longest match first: "dim7" before "dim", and "maj" before
    // "m", which it starts with. No prefix leaves the major triad.
    int set = Bit('1') | Bit('3') | Bit('5');
    bool minor = false;
    bool major7 = false;
    if (take("dim7")) {
        set = Bit('1') | Bit('m') | Bit('l') | Bit('6');
    } else if (take("dim")) {
        set = Bit('1') | Bit('m') | Bit('l');
    } else if (take("aug")) {
        set = Bit('1') | Bit('3') | Bit('s');
    } else if (take("maj")) {
        // "maj" only changes which seventh an extension number adds.
        major7 = true;
    } else if (take("m")) {
        set = Bit('1') | Bit('m') | Bit('5');
        minor = true;
    }
    // An extension adds everything under it: 7 adds the given seventh, 9 also the 2, 11 also the
    // 4, and 13 also the 6 and, only for a minor chord, the 4; 6 alone adds just the 6.
    const auto extend = [&](int number, char seventh) {
        if (number == 6)
            set |= Bit('6');
        if (number >= 7)
            set |= Bit(seventh);
        if (number >= 9)
            set |= Bit('2');
        if (number == 11 || (number == 13 && minor))
            set |= Bit('4');
        if (number == 13)
            set |= Bit('6');
    };
    // "6/9" is tried before the numbers, since a plain 6 would leave "/9" unreadable; the numbers
    // are tried from 13 down and at most one is taken.
    if (take("6/9")) {
        set |= Bit('6') | Bit('2');
    } else {
        for (const int number : {13, 11, 9, 7, 6}) {
            if (take(std::to_string(number))) {
                extend(number, major7 ? '7' : 'x');
                break;
            }
        }
    }
    const auto replace = [&set](char from, char to) { set = (set & ~Bit(from)) | Bit(to); };
    // Every remaining part must match one suffix, in any order, or the symbol is unreadable. For
    // "7sus4": "7" adds the 'x' seventh, then "sus4" drops both thirds and adds '4', leaving 1, 4,
    // 5 and x.
    while (!name.empty()) {
        // The (majN) suffixes, as in "m(maj7)", extend with the '7' seventh whatever the prefix
        // was.
        if (take("(maj13)"))
            extend(13, '7');
        else if (take("(maj11)"))
            extend(11, '7');
        else if (take("(maj9)"))
            extend(9, '7');
        else if (take("(maj7)"))
            extend(7, '7');
        else if (take("sus2"))
            set = (set & ~Bit('3') & ~Bit('m')) | Bit('2');
        else if (take("sus4"))
            set = (set & ~Bit('3') & ~Bit('m')) | Bit('4');
        else if (take("b5"))
            replace('5', 'l');
        else if (take("#5"))
            replace('5', 's');
        else if (take("b6"))
            set |= Bit('s');
        else if (take("b9"))
            replace('2', 'p');
        else if (take("#9"))
            replace('2', 'm');
        else if (take("#11"))
            replace('4', 'l');
        else if (take("b13"))
            replace('6', 's');
        else if (take("addb9"))
            set |= Bit('p');
        else if (take("add9") || take("(add9)"))
            set |= Bit('2');
        else if (take("add11"))
            set |= Bit('4');
        else if (take("add#11"))
            set |= Bit('l');
        else if (take("add13"))
            set |= Bit('6');
        else if (take("(no3)"))
            set &= ~Bit('3');
        else if (take("(no5)"))
            set &= ~Bit('5');
        else if (take("alt"))
            set = (set & ~Bit('5')) | Bit('p') | Bit('m') | Bit('l') | Bit('s');
        else
            return std::nullopt;
    }
    return set;
}

TEST(ChordLibrary, CommittedFilesAreWhatTheToolMakesFromTheTable)
{
    // Rebuilds both files from the table into a temp folder and compares them byte for byte with
    // the committed ones, so a table edit without regenerating them fails here.
    const TempFolder folder;
    const ToolRun run = RunTool(FRETSCAPE_CHORD_TABLE, folder.path());
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char *file : {chordlib::ChordFileName, chordlib::ScaleFileName}) {
        const std::string made = TempFolder::read(folder.file(file));
        EXPECT_FALSE(made.empty()) << file;
        EXPECT_TRUE(made == TempFolder::read(Data + "/" + file))
            << file << " in data/chords differs from what the table makes: run the "
            << "update-chord-library target and commit the result";
    }
}

TEST(ChordLibrary, BothFilesLoadWithEverySetOnceAndInItsRisingSpelling)
{
    struct File {
        const char *name;
        char flag;
        std::size_t atLeast;
    };
    // Chord records carry flag 'Y' and scale records 'N'; the minimum counts fail a file that has
    // lost most of its records.
    for (const File file :
         {File{chordlib::ChordFileName, 'Y', 100}, File{chordlib::ScaleFileName, 'N', 80}}) {
        SCOPED_TRACE(file.name);
        const std::string path = Data + "/" + file.name;
        const std::string bytes = TempFolder::read(path);
        // Whole records only, with no trailing partial record.
        EXPECT_EQ(bytes.size() % ChordRecordSize, 0u);
        const auto records = ReadChordFile(path);
        ASSERT_TRUE(records.has_value());
        EXPECT_GE(records->size(), file.atLeast);
        EXPECT_LT(records->size(), static_cast<std::size_t>(MaxChordFileRecords));

        const ChordTable table(*records);
        for (int i = 1; i <= table.ChordCount(); ++i) {
            const ChordRecord &record = table.record(i);
            SCOPED_TRACE(record.Name);
            EXPECT_EQ(record.ChordFlag, file.flag);
            EXPECT_FALSE(record.Name.empty());
            EXPECT_LE(record.Name.size(), chordlib::MaxNameLength);
            std::string spelling;
            // Rebuilds the spelling from the mask, one letter per set bit from bit 0 up; matching
            // it means the written intervals rise, use only interval letters and name none twice.
            for (int n = 0; n < 12; ++n) {
                if (table.mask(i) & BitValueTable[static_cast<std::size_t>(n)])
                    spelling += IntervalLetterOf(n);
            }
            // Every letter is an interval letter, in rising order, once.
            EXPECT_EQ(record.Intervals, spelling);
            EXPECT_EQ(spelling.front(), '1');
            // The set must occur once in its own file; a chord may still share a scale's set, as
            // the table check allows.
            const auto same = table.RecordsWithMask(table.mask(i) & 0xfff);
            EXPECT_EQ(same.size(), 1u) << "the set " << record.Intervals << " repeats";
        }
    }
}

TEST(ChordLibrary, EveryChordHoldsTheNotesItsNameSpells)
{
    const auto records = ReadChordFile(Data + "/" + chordlib::ChordFileName);
    ASSERT_TRUE(records.has_value());
    for (const ChordRecord &record : *records) {
        // Every chord name must be a symbol SpelledBy can read, and its intervals must be exactly
        // the notes it spells.
        const auto spelled = SpelledBy(record.Name);
        ASSERT_TRUE(spelled.has_value()) << "cannot read the chord name " << record.Name;
        EXPECT_EQ(MaskOf(record.Intervals) & 0xfff, *spelled)
            << record.Name << " is written " << record.Intervals;
    }
}

TEST(ChordLibrary, ModesAreTheirParentScaleFromEachDegree)
{
    const auto masks = MasksByName(Data + "/" + chordlib::ScaleFileName);
    // Each family: the parent scale, then its modes by degree (1 = the parent).
    const std::vector<std::vector<std::pair<int, std::string>>> families = {
        {{1, "Major"},
         {2, "Dorian"},
         {3, "Phrygian"},
         {4, "Lydian"},
         {5, "Mixolydian"},
         {6, "Natural minor"},
         {7, "Locrian"}},
        {{1, "Melodic minor"},
         {2, "Dorian b2"},
         {3, "Lydian augmented"},
         {4, "Lydian dominant"},
         {5, "Mixolydian b6"},
         {6, "Locrian #2"},
         {7, "Altered"}},
        {{1, "Harmonic minor"},
         {2, "Locrian #6"},
         {3, "Ionian #5"},
         {4, "Dorian #4"},
         {5, "Phrygian dominant"},
         {6, "Lydian #2"},
         {7, "Altered diminished"}},
        {{1, "Harmonic major"},
         {2, "Dorian b5"},
         {3, "Phrygian b4"},
         {4, "Lydian diminished"},
         {5, "Mixolydian b2"},
         {6, "Lydian augmented #2"},
         {7, "Locrian bb7"}},
        {{1, "Double harmonic"},
         {2, "Lydian #2 #6"},
         {3, "Ultraphrygian"},
         {4, "Hungarian minor"},
         {5, "Oriental"},
         {6, "Ionian #2 #5"},
         {7, "Locrian bb3 bb7"}},
        {{1, "Neapolitan major"},
         {2, "Leading whole tone"},
         {4, "Lydian minor"},
         {5, "Major Locrian"}},
        {{1, "Major pentatonic"},
         {2, "Suspended pentatonic"},
         {3, "Man gong"},
         {4, "Ritsusen"},
         {5, "Minor pentatonic"}},
        {{1, "Hirajoshi"}, {2, "Iwato"}, {4, "Miyako-bushi"}, {5, "Chinese"}},
        {{1, "Diminished"}, {8, "Dominant diminished"}},
        {{1, "Augmented"}, {2, "Six-tone symmetrical"}},
    };
    for (const auto &family : families) {
        // The first entry of a family is its parent scale; listed degrees count its notes from 1,
        // and degrees left out are not checked.
        const std::string &parentName = family.front().second;
        ASSERT_TRUE(masks.contains(parentName)) << parentName;
        const int parent = masks.at(parentName);
        std::vector<int> degrees;
        // The semitones of the parent's notes in rising order, so degree d starts at degrees[d -
        // 1]; for Major, degree 2 sits two semitones up, so Dorian must equal Major rotated by 2.
        for (int n = 0; n < 12; ++n) {
            if (parent & (1 << n))
                degrees.push_back(n);
        }
        for (const auto &[degree, name] : family) {
            ASSERT_TRUE(masks.contains(name)) << name;
            EXPECT_EQ(masks.at(name),
                      Rotated(parent, degrees.at(static_cast<std::size_t>(degree - 1))))
                << name << " is not degree " << degree << " of " << parentName;
        }
    }
    // The symmetrical scales repeat at their interval.
    for (const auto &[name, step] :
         std::vector<std::pair<std::string, int>>{{"Whole tone", 2},
                                                  {"Diminished", 3},
                                                  {"Augmented", 4},
                                                  {"Messiaen mode 3", 4},
                                                  {"Messiaen mode 4", 6},
                                                  {"Messiaen mode 5", 6},
                                                  {"Messiaen mode 6", 6},
                                                  {"Messiaen mode 7", 6},
                                                  {"Tritone", 6},
                                                  {"Two-semitone tritone", 6},
                                                  {"Chromatic", 1}}) {
        // A symmetrical scale is unchanged when rotated by its repeat step; Chromatic by a single
        // semitone.
        ASSERT_TRUE(masks.contains(name)) << name;
        EXPECT_EQ(Rotated(masks.at(name), step), masks.at(name)) << name;
    }
}

TEST(ChordLibrary, TheCheckReportsARepeatedSetOrNameWithTheLineItRepeats)
{
    const auto table = ReadTable("9          | 1235x   | chord   // dominant ninth\n"
                                 "\n"
                                 "dominant 9 | 1235x   | chord\n"
                                 "Mixolydian | 123456x | scale\n"
                                 "13         | 123456x | chord\n" // a chord may share a scale's set
                                 "m7         | 1m5x    | chord\n"
                                 "m7         | 1m56x   | chord\n"
                                 "7#9        | 1m35x   | chord\n"
                                 "Ionian     | 123456x | scale\n");
    std::vector<std::string> kept;
    for (const auto &entry : table.Entries)
        kept.push_back(entry.Name + "@" + std::to_string(entry.Line));
    // Only the first of each repeated set or name is kept; the later line is reported, and its
    // message names the earlier line.
    EXPECT_EQ(kept, (std::vector<std::string>{"9@1", "Mixolydian@4", "13@5", "m7@6", "7#9@8"}));
    ASSERT_EQ(table.Problems.size(), 3u);
    EXPECT_EQ(table.Problems[0].Line, 3);
    EXPECT_NE(table.Problems[0].Text.find("\"9\" on line 1"), std::string::npos)
        << table.Problems[0].Text;
    EXPECT_EQ(table.Problems[1].Line, 7);
    EXPECT_NE(table.Problems[1].Text.find("line 6"), std::string::npos) << table.Problems[1].Text;
    EXPECT_EQ(table.Problems[2].Line, 9);
    EXPECT_NE(table.Problems[2].Text.find("\"Mixolydian\" on line 4"), std::string::npos)
        << table.Problems[2].Text;
}

TEST(ChordLibrary, TheCheckRejectsEveryMalformedRecord)
{
    const auto table = ReadTable("Twenty characters ok | 135 | chord\n"
                                 "Twenty-one characters | 1m5 | chord\n"
                                 "13b5 | 13b5x | chord\n"
                                 "no root | 35x | chord\n"
                                 "falling | 153 | chord\n"
                                 "twice | 1335 | chord\n"
                                 "two fields | 1ml\n"
                                 "plural | 1ml6 | chords\n"
                                 "caf\xc3\xa9 | 13s | chord\n"
                                 " | 145 | chord\n"
                                 "tab\tbetween | 125 | chord\n"
                                 "Chromatic | 1p2m34l5s6x7 | scale\n");
    ASSERT_EQ(table.Entries.size(), 2u);
    EXPECT_EQ(table.Entries[0].Name, "Twenty characters ok");
    EXPECT_EQ(table.Entries[1].Name, "Chromatic");
    EXPECT_FALSE(table.Entries[1].Chord);
    // Each bad line is reported on its own and reading goes on, so the Chromatic line after them
    // is still kept.
    EXPECT_EQ(ProblemLines(table), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(ChordLibrary, TheToolWritesNothingFromAFaultyTable)
{
    const TempFolder folder;
    // Two chords with the same set make the table faulty.
    const std::string table = folder.write("table.txt",
                                           "add9 | 1235 | chord\n"
                                           "add2 | 1235 | chord\n");
    const std::string out = folder.file("out");
    const ToolRun run = RunTool(table, out);
    EXPECT_NE(run.status, 0);
    // The report has the form path:line: text, with the later name and set and the earlier name.
    EXPECT_NE(run.out.find(table + ":2: \"add2\" \"1235\" repeats the intervals of \"add9\""),
              std::string::npos)
        << run.out;
    // A faulty table writes neither file, not even the first.
    EXPECT_FALSE(std::filesystem::exists(out + "/" + chordlib::ChordFileName));
    EXPECT_FALSE(std::filesystem::exists(out + "/" + chordlib::ScaleFileName));
}

TEST(ChordLibrary, SymbolAndCommonMarkAreOptionalColumnsOfAChordLine)
{
    // The fourth column is the symbol and the fifth the mark, common or rare; both may be left
    // off. Of these seven lines only the first three are kept.
    const auto table = ReadTable("major | 135  | chord |      | common // C\n"
                                 "7     | 135x | chord | 7    | rare\n"
                                 "new   | 13s7 | chord\n" // no columns
                                 "m     | 1m5  | chord | m    | often\n"
                                 "m7    | 1m5x | chord | m 7  | common\n"
                                 "dom   | 1p3  | chord | 7    | common\n"
                                 "Ionian | 1234567 | scale | x | common\n");
    ASSERT_EQ(table.Entries.size(), 3u);
    // An empty symbol is allowed, as on the major line.
    EXPECT_EQ(table.Entries[0].Symbol, "");
    EXPECT_TRUE(table.Entries[0].Common);
    EXPECT_EQ(table.Entries[1].Symbol, "7");
    EXPECT_FALSE(table.Entries[1].Common);
    // A line without the columns is written by its name and is rare.
    EXPECT_EQ(table.Entries[2].Symbol, "new");
    EXPECT_FALSE(table.Entries[2].Common);
    // A bad mark, a blank in a symbol, a repeated symbol, columns on a scale.
    EXPECT_EQ(ProblemLines(table), (std::vector<int>{4, 5, 6, 7}));
}

// The namer carries the table inside the program: it must read exactly the
// chords the checked table holds, with their symbols and marks.
TEST(ChordLibrary, TheNamersBuiltInDictionaryIsTheTablesChords)
{
    const auto table = ReadTable(TempFolder::read(FRETSCAPE_CHORD_TABLE));
    ASSERT_TRUE(table.Problems.empty());
    // Library() holds the table's chord lines in table order with scales skipped, so the i-th
    // chord line must be type i with the same name, symbol, mark and 12-bit set.
    const auto dictionary = naming::ChordDictionary::Library();
    std::size_t i = 0;
    for (const auto &entry : table.Entries) {
        if (!entry.Chord)
            continue;
        ASSERT_LT(i, dictionary.types().size());
        const naming::ChordType &type = dictionary.type(static_cast<int>(i++));
        EXPECT_EQ(type.Name, entry.Name);
        EXPECT_EQ(type.Symbol, entry.Symbol) << entry.Name;
        EXPECT_EQ(type.Common, entry.Common) << entry.Name;
        EXPECT_EQ(type.Mask, MaskOf(entry.Intervals) & 0xfff) << entry.Name;
    }
    // No extra types past the table's chords.
    EXPECT_EQ(i, dictionary.types().size());
    // The chords guitarists play most, each marked common under its usual symbol.
    for (const char *symbol :
         {"",      "m",     "dim",    "aug", "5",       "sus2", "sus4",   "6",     "m6",  "6/9",
          "m6/9",  "7",     "maj7",   "m7",  "m(maj7)", "dim7", "m7b5",   "7sus4", "7b5", "7#5",
          "add9",  "madd9", "add11",  "9",   "maj9",    "m9",   "9sus4",  "11",    "m11", "13",
          "maj13", "m13",   "13sus4", "7b9", "7#9",     "7#11", "maj7#11"}) {
        // Each listed symbol must exist in the dictionary and be marked common.
        const int t = dictionary.TypeWithSymbol(symbol);
        ASSERT_GE(t, 0) << symbol;
        EXPECT_TRUE(dictionary.type(t).Common) << symbol;
    }
    // A symbol outside that list can be rare.
    EXPECT_FALSE(dictionary.type(dictionary.TypeWithSymbol("7(no5)")).Common);
}

} // namespace
} // namespace fretscape
