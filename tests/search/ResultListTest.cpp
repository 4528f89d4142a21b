#include "chordfiles/ChordFile.h"
#include "search/Placement.h"
#include "search/Shapes.h"
#include "support/ModelFixture.h"
#include "support/TempFolder.h"

#include <algorithm>

namespace fretscape {
namespace {

using test::ModelFixture;

class Results : public ModelFixture
{
protected:
    // Copies every line of the session, including "Your chord" when a search found anything.
    std::vector<std::string> lines()
    {
        std::vector<std::string> out;
        for (int k = 0; k < model.session().lineCount(); ++k)
            out.push_back(model.session().line(k));
        return out;
    }
    void set(SwitchId id, bool on) { setSwitch(id, on); }
    // The list index is ExactIntervalsIndex minus the deviation, so a deviation of 3 selects the
    // index three below the exact one and a deviation of -1 the index one above.
    void deviation(int n) { model.DeviationChanged(ExactIntervalsIndex - n); }
};

// The lines of the searches for some markings, with the built-in chord set.
TEST_F(Results, ChordSearchExamples)
{
    // presses is a script of neck presses that the fixture runs; deviation and switches are
    // applied before the presses.
    struct Case {
        const char *name;
        const char *presses;
        int deviation;
        std::vector<std::pair<SwitchId, bool>> switches;
        std::vector<std::string> lines; // without "Your chord"
    };
    using S = SwitchId;
    // Where lines is empty, the session must have no lines at all, not even "Your chord".
    const Case cases[] = {
        {"one note", "L 1:8", 0, {}, {}},
        {"C E G", "L 1:8; L 1:12; L 1:15", 0, {}, {"Cmajor", "C5 / E"}},
        {"C E G without bass chords",
         "L 1:8; L 1:12; L 1:15",
         0,
         {{S::AllowBassChords, false}},
         {"Cmajor"}},
        {"C tonic, E G, one more",
         "R 1:8; L 1:12; L 1:15",
         1,
         {},
         {"Cadd9", "Cadd4", "Cmaj6", "C7", "Cmaj7", "Csus2 / E", "Cminor / E", "Csus4 / E",
          "Cmajb5 / G", "Caug / G"}},
        {"only scales allowed", "R 1:8; L 1:12; L 1:15", 1, {{S::AllowChords, false}}, {}},
        {"C G over E", "L 1:8; L 1:15; R 1:12; R 1:12", 0, {}, {"C5 / E", "Cmajor / E"}},
        {"C E G Bb, one less",
         "L 1:8; L 1:12; L 1:15; L 1:6",
         -1,
         {{S::AllowBassChords, false}},
         {"Edim", "Cmajor"}},
        {"nothing allowed",
         "L 1:8; L 1:12; L 1:15",
         0,
         {{S::AllowChords, false}, {S::AllowScales, false}},
         {}},
        {"thirteenth and mixolydian",
         "R 1:8; L 1:12; L 1:15; L 1:6; L 1:10; L 1:13; L 1:17",
         0,
         {{S::AllowBassChords, false}},
         {"C13", "Cmixolydian"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model.ClearNeck();
        // All five switches are turned on again before each case, so switches changed by an
        // earlier case do not carry over.
        for (const SwitchId id : {S::AllowBassChords, S::AllowChords, S::AllowScales,
                                  S::ExactSearch, S::TonicAmongActive})
            set(id, true);
        for (const auto &[id, on] : c.switches)
            set(id, on);
        deviation(c.deviation);
        run(c.presses);
        model.ChordSearch();
        std::vector<std::string> expected = c.lines;
        // "Your chord" heads the list only when the search found something.
        if (!expected.empty())
            expected.insert(expected.begin(), "Your chord");
        EXPECT_EQ(lines(), expected);
    }
}

TEST_F(Results, NothingMarkedThreeMoreListsEveryThreeLetterRecordInEveryRoot)
{
    set(SwitchId::TonicAmongActive, false);
    set(SwitchId::AllowBassChords, false);
    // With nothing marked, a deviation of 3 lists records of three classes from the empty marking.
    deviation(3);
    model.ChordSearch();
    const auto all = lines();
    // The 85 lines are "Your chord" followed by 84 results.
    ASSERT_EQ(all.size(), 85u);
    EXPECT_EQ(std::vector<std::string>(all.begin() + 1, all.begin() + 7),
              (std::vector<std::string>{"Edim", "Emajb5", "Esus2", "Bsus4", "Eminor", "Emajor"}));
    set(SwitchId::TonicAmongActive, true);
    // With nothing marked, no root can be among the active notes, so TonicAmongActive leaves
    // nothing to list.
    model.ChordSearch();
    EXPECT_TRUE(lines().empty());
}

TEST_F(Results, PolychordExamples)
{
    const char *notes = "R 1:8; L 1:12; L 1:15; L 1:10; L 1:14; L 1:17"; // C tonic, E G D Gb A
    run(notes);
    model.PolychordSearch();
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"Your chord", "C(b5) / A7sus4", "Cmajb5 / Dsus4",
                                        "Cmajb5 / Gsus2", "C5 / Dadd9", "C5 / Gbm7#5",
                                        "Cmajor / Dmajor"}));

    set(SwitchId::ExactSearch, false);
    // A loose search also admits overlapping upper chords, so it finds far more pairs.
    model.PolychordSearch();
    const auto loose = lines();
    ASSERT_EQ(loose.size(), 66u);
    EXPECT_EQ(std::vector<std::string>(loose.begin() + 1, loose.begin() + 4),
              (std::vector<std::string>{"C(b5) / A7sus4", "C(b5) / Cmaj6/9",
                                        "C(b5) / Cmajor-pentatonic"}));

    // Choosing Cmajor / Dmajor: C on string 2 fret 3, D on string 1 fret 10.
    set(SwitchId::ExactSearch, true);
    model.PolychordSearch();
    model.ResultChosen(6);
    EXPECT_EQ(roles(2, 3), "active,tonic");
    EXPECT_EQ(roles(1, 10), "active,ordinary");
    EXPECT_EQ(tonic(), "2:3");
}

TEST_F(Results, PolychordsNeedATonicAndNoBass)
{
    struct Case {
        const char *presses;
        std::string message;
    };
    // A polychord search refuses a marking without a tonic, and refuses one with a bass. A tonic
    // alone passes the check but finds nothing, so no message is given.
    const Case cases[] = {
        {"L 1:8; L 1:12", "You must select a tonic, green note, in this search"},
        {"R 1:8; R 1:12", "Not allowed with bass note, red note, in this search"},
        {"R 1:8; R 1:8", "Not allowed with bass note, red note, in this search"},
        {"R 1:8", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.presses);
        model.ClearNeck();
        // frontend.clear() drops the messages of the previous case, so each case sees only its own
        // message.
        frontend.clear();
        run(c.presses);
        model.PolychordSearch();
        EXPECT_EQ(frontend.messages,
                  c.message.empty() ? std::vector<std::string>{} : std::vector{c.message});
        EXPECT_TRUE(lines().empty());
        // After a refusal the session must not be left busy, or later actions would be refused.
        EXPECT_FALSE(model.session().busy());
    }
}

TEST_F(Results, ChoosingAResultLaysItOutAndYourChordBringsTheMarksBack)
{
    run("L 1:8; L 1:15; R 1:12; R 1:12"); // C, G over the bass E
    model.ChordSearch();
    ASSERT_EQ(lines(), (std::vector<std::string>{"Your chord", "C5 / E", "Cmajor / E"}));
    const auto before = marks();

    model.ResultChosen(2); // Cmajor / E: bass 1:0, tonic 2:3, third 5:5, fifth 3:5
    EXPECT_EQ(marks(),
              (std::vector<std::string>{"1:0 active,bass", "2:3 active,tonic",
                                        "3:5 active,ordinary", "5:5 active,ordinary"}));
    EXPECT_EQ(tonic(), "2:3");
    EXPECT_EQ(bass(), "1:0");
    EXPECT_TRUE(model.switches()[SwitchId::Intervals].Enabled);

    model.ResultChosen(0);
    EXPECT_EQ(marks(), before);
    EXPECT_EQ(tonic(), "none");
    EXPECT_EQ(bass(), "1:12");
    EXPECT_FALSE(model.switches()[SwitchId::Intervals].Enabled); // no tonic was marked

    model.ResultChosen(1); // and again, as often as the user likes
    model.ResultChosen(0);
    EXPECT_EQ(marks(), before);
}

TEST_F(Results, AResultShownFromIntervalModeReturnsToItWithYourChord)
{
    // Each interval switch is clicked 5 pixels inside its corner, so the click lands on the
    // switch.
    model.SelectEntryMode(EntryMode::Intervals);
    for (const int k : {0, 4, 7})
        model.FormMouseDown(model.switches()[IntervalShowSwitch(k)].X + 5,
                            model.switches()[IntervalShowSwitch(k)].Y + 5);
    run("L 1:3");
    model.ChordSearch();
    ASSERT_GE(model.session().lineCount(), 2);
    EXPECT_EQ(model.session().line(1), "Gmajor");
    model.ResultChosen(1);
    // Choosing a result moves entry to Pencil mode, while the session keeps Intervals as the mode
    // the search was made in.
    EXPECT_TRUE(model.entry().Is(EntryMode::Pencil));
    EXPECT_EQ(model.session().searchMode(), EntryMode::Intervals);
    EXPECT_FALSE(model.switches()[IntervalShowSwitch(0)].Visible);
    model.ResultChosen(0);
    EXPECT_TRUE(model.entry().Is(EntryMode::Intervals));
    EXPECT_FALSE(model.entry().Is(EntryMode::Pencil));
    EXPECT_TRUE(model.switches()[IntervalShowSwitch(0)].Visible);
    EXPECT_TRUE(model.switches().On(IntervalShowSwitch(7)));
    EXPECT_EQ(tonic(), "1:3");
}

TEST_F(Results, TheChordListPlacesTheChosenEntryAroundTheTonic)
{
    model.ListButtonPressed();
    EXPECT_TRUE(model.session().chordListMode());
    // The list holds 61 lines.
    ASSERT_EQ(model.session().lineCount(), 61);
    EXPECT_EQ(model.session().line(46), "major-scale");
    EXPECT_TRUE(model.switches()[SwitchId::Intervals].Enabled);

    // Without a tonic, the chosen entry has nowhere to go, so nothing is marked until a tonic is
    // pressed.
    model.ResultChosen(0); // major, but no tonic yet: nothing
    EXPECT_TRUE(marks().empty());
    run("R 1:3"); // the first press makes G the tonic and lays major around it
    EXPECT_EQ(marks(),
              (std::vector<std::string>{"1:3 active,tonic", "2:5 active,ordinary",
                                        "4:4 active,ordinary"}));
    model.ResultChosen(2); // "7": the same tonic, with the seventh on string 3 fret 3
    EXPECT_EQ(marks(),
              (std::vector<std::string>{"1:3 active,tonic", "2:5 active,ordinary",
                                        "3:3 active,ordinary", "4:4 active,ordinary"}));
    // Leaving the list: a search, a mode button or Clear.
    model.ClearNeck();
    EXPECT_FALSE(model.session().chordListMode());
    EXPECT_EQ(model.session().lineCount(), 0);
}

TEST_F(Results, ChordListPressWithoutAChosenEntryMarksOnlyTheTonic)
{
    // Entering the list without choosing an entry, a press sets only the tonic.
    model.ListButtonPressed();
    run("L 2:5");
    EXPECT_EQ(marks(), std::vector<std::string>{"2:5 active,tonic"});
}

TEST_F(Results, ChoosingInTheChordComboKeepsTheResultsInPencilMode)
{
    run("L 1:8; L 1:12; L 1:15");
    model.ChordSearch();
    const auto before = lines();
    // Choosing in the chord combo in Pencil mode leaves the lines as they were.
    model.ChordComboChosen(3);
    EXPECT_EQ(lines(), before);
}

TEST_F(Results, EverythingBeepsWhileASearchRuns)
{
    // While the search is busy, each of these six calls is refused, giving six beeps in all.
    whileSearching([&] {
        frontend.clear();
        model.ChordSearch();
        model.PolychordSearch();
        model.ListButtonPressed();
        model.ResultChosen(0);
        model.ChordComboChosen(1);
        model.UseBuiltInChordSet();
        EXPECT_EQ(frontend.beeps, 6);
    });
}

TEST_F(Results, StopEndsALongSearchKeepingTheLinesFoundSoFar)
{
    test::TempFolder folder;
    // Thirty thousand identical major records with a loose deviation of 11 would give 30000 × 12
    // roots = 360000 results, plus "Your chord", which is the 360001 checked below.
    const ChordFileRecord major = EncodeChordRecord("major", "135", 'Y');
    std::string bytes;
    for (int i = 0; i < 30000; ++i)
        bytes.append(major.data(), major.size());
    ASSERT_TRUE(model.PickChordFile(folder.write("majors.cho", bytes)));
    set(SwitchId::ExactSearch, false);
    set(SwitchId::TonicAmongActive, false);
    deviation(11);
    // A yield interval of zero makes the search pause to process events at once, which gives Stop
    // its chance.
    model.SetSearchYieldInterval(std::chrono::milliseconds(0));
    // Stop is pressed at the first pause of the search itself.
    std::function<void()> stop = [&] {
        if (model.session().busy())
            model.StopPressed();
        else
            frontend.onProcessEvents = stop;
    };
    frontend.onProcessEvents = stop;
    model.ChordSearch();
    EXPECT_GT(model.session().lineCount(), 1);
    // Fewer than 360001 lines shows that the search ended before all the records were tried.
    EXPECT_LT(model.session().lineCount(), 360001);
    EXPECT_EQ(model.session().line(0), "Your chord");
    EXPECT_FALSE(model.session().busy());
    // Stopped for good: the next search runs to its end.
    model.ChordSearch();
    EXPECT_EQ(model.session().lineCount(), 360001);
}

// Every place of every shape sounds the interval of its column above the tonic.
TEST(Shapes, EveryPlaceSoundsItsInterval)
{
    // For each column, the place is resolved against the intervals string. It must land on strings
    // 1 to 6 and frets 0 to 22, and sound column + 1 semitones above the tonic. The double modulo
    // keeps negative differences in 0 to 11.
    const auto check = [](const ShapeRow &row, int string, int fret, std::string_view intervals) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            const ShapePlace place = PlaceOf(row[column], intervals);
            const int target = fret + place.offset;
            ASSERT_GE(target, 0);
            ASSERT_LE(target, 22);
            ASSERT_GE(place.string, 1);
            ASSERT_LE(place.string, 6);
            EXPECT_EQ(((PitchOf(place.string, target) - PitchOf(string, fret)) % 12 + 12) % 12,
                      static_cast<int>(column) + 1)
                << "string " << string << " fret " << fret << " column " << column;
        }
    };
    // The list shapes are tried on every string and fret up to 22, and the result shapes on
    // strings 1 and 2 up to fret 18.
    for (const std::string_view intervals : {"1", "1x", "1p", "15"}) {
        for (int string = 1; string <= 6; ++string) {
            for (int fret = 0; fret <= 22; ++fret) {
                check(ChordListShape(string, fret), string, fret, intervals);
                check(ScaleListShape(string, fret), string, fret, intervals);
            }
        }
        for (int string = 1; string <= 2; ++string) {
            for (int fret = 0; fret <= 18; ++fret) {
                check(ResultChordShape(string), string, fret, intervals);
                check(ResultScaleShape(string), string, fret, intervals);
            }
        }
    }
}

TEST_F(Results, ASearchThatFillsTheListStopsThereSaysSoAndStaysUsable)
{
    // A limit of five results gives six lines, counting "Your chord".
    model.SetSearchLineLimit(5);
    run("R 1:0; L 1:1; L 1:4; L 1:7; L 1:9");
    set(SwitchId::ExactSearch, false);
    for (const bool polychords : {false, true}) {
        SCOPED_TRACE(polychords ? "polychords" : "chords");
        frontend.clear();
        // The chord search uses a deviation of 11 so that it finds more than five results.
        deviation(polychords ? 0 : 11);
        polychords ? model.PolychordSearch() : model.ChordSearch();
        EXPECT_EQ(frontend.messages,
                  std::vector<std::string>{"The search stopped after 5 lines. Narrow it with "
                                           "fewer marked notes, \"Exact search\" or the "
                                           "deviation list."});
        ASSERT_EQ(model.session().lineCount(), 6);
        EXPECT_EQ(model.session().line(0), "Your chord");
        model.ResultChosen(3);
        EXPECT_FALSE(marks().empty());
        model.ResultChosen(0);
    }
    // A search within the limit says nothing.
    model.SetSearchLineLimit(SearchLineLimit);
    frontend.clear();
    model.ChordSearch();
    EXPECT_TRUE(frontend.messages.empty());
}

// Every shown cell of a neck and its roles.
std::vector<std::string> marksOf(const Fretboard &board)
{
    // Each shown cell becomes "string:fret roles", in the order the board is iterated.
    std::vector<std::string> out;
    for (const NeckCell &c : board) {
        if (c.Shown)
            out.push_back(std::to_string(StringOf(c.PositionIndex)) + ":"
                          + std::to_string(FretOf(c.PositionIndex)) + " " + RoleList(c));
    }
    return out;
}

TEST(Placement, Examples)
{
    struct Case {
        const char *name;
        const char *intervals;
        char flag;
        bool result; // a search result's shape rather than the list's
        int string, fret;
        std::vector<std::string> marks; // besides the tonic, which the placement does not mark
    };
    const Case cases[] = {
        {"major on G", "135", 'Y', false, 1, 3, {"2:5 active,ordinary", "4:4 active,ordinary"}},
        {"seventh on G",
         "135x",
         'Y',
         false,
         1,
         3,
         {"2:5 active,ordinary", "3:3 active,ordinary", "4:4 active,ordinary"}},
        {"b9 moves with the seventh",
         "1p35x",
         'Y',
         false,
         1,
         3,
         {"2:5 active,ordinary", "3:3 active,ordinary", "4:4 active,ordinary",
          "6:4 active,ordinary"}},
        {"major scale high on A string",
         "1234567",
         'N',
         false,
         2,
         14,
         {"3:11 active,ordinary", "3:13 active,ordinary", "3:14 active,ordinary",
          "4:11 active,ordinary", "4:13 active,ordinary", "5:11 active,ordinary"}},
        {"scale high on string 6 turns down", "1l", 'N', false, 6, 12, {"5:11 active,ordinary"}},
        {"scale on string 6 fret 11", "1l", 'N', false, 6, 11, {"6:17 active,ordinary"}},
        {"major scale as a result on C",
         "1234567",
         'N',
         true,
         1,
         8,
         {"1:10 active,ordinary", "1:12 active,ordinary", "2:8 active,ordinary",
          "2:10 active,ordinary", "2:12 active,ordinary", "3:9 active,ordinary",
          "3:10 active,tonic"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The record gets the name "x"; its interval count is taken from the intervals string.
        const ChordRecord record{c.intervals, IntervalCountOf(c.intervals), "x", c.flag};
        Fretboard board;
        // PlaceResultChord is given Role::Tonic, and the last case expects a mark with that role.
        if (c.result)
            PlaceResultChord(board, record, c.string, c.fret, Role::Tonic);
        else
            PlaceChord(board, record, c.string, c.fret);
        EXPECT_EQ(marksOf(board), c.marks);
    }
}

TEST(Placement, ResultTonicGoesToTheCloserString)
{
    struct Case {
        int tonic, bass;
        const char *tonicAt;
    };
    const Case cases[] = {
        {8, -1, "1:8"}, // no bass: string 1
        {8, 0, "2:3"}, // Cmajor / E: j = 8, i = 3
        {3, 10, "2:10"}, // a bass of 10 or 11 always puts the tonic on string 2
        {9, 11, "2:16"}, {1, 0, "1:1"}, // j = 1, i = 8
        {5, 7, "2:12"}, // j = 17 is 10 away, i = 12 only 5
        {10, 8, "1:10"}, // j = 10 is 2 away, i = 5 is 3
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.tonic) + " over " + std::to_string(c.bass));
        // The entry has record 1 and no upper record; only the tonic and the bass change from case
        // to case.
        const ResultPlaces places = PlacesOfResult(
            {1, 0, static_cast<std::int16_t>(c.tonic), static_cast<std::int16_t>(c.bass)});
        EXPECT_EQ(std::to_string(places.root.string) + ":" + std::to_string(places.root.offset),
                  c.tonicAt);
        // With a bass, bassFret equals the bass class; with none, it stays empty.
        EXPECT_EQ(places.bassFret, c.bass < 0 ? std::nullopt : std::optional(c.bass));
    }
}

} // namespace
} // namespace fretscape
