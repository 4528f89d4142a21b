/*
 * Runs driver scripts that exercise the voicings, voicing, chordname and diagram commands, and
 * checks the printed lines and the files they write. "voicings" lists ranked shapes for a chord
 * symbol, and an optional count limits how many. "voicing N" and "diagram N" both pick the Nth
 * entry of the last listing. So both need a listing first, and both fail once the tuning or capo
 * has changed since that listing was made.
 */
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fretscape {
namespace {

using test::RunCommands;

using test::Lines;

TEST(CliVoicings, ListsTheBestVoicingsWithFingersAndName)
{
    // "C 2" asks for two shapes and "D/F# 1" for one, so the first three lines are C, C and D/F#;
    // Cmaj7 uses the default count, and its line is searched for anywhere.
    const auto r = RunCommands("voicings C 2; voicings D/F# 1; voicings Cmaj7");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto lines = Lines(r.out);
    ASSERT_GE(lines.size(), 4u);
    // Each line is tab-separated: the shape, a second per-string column, then the name; x32013
    // against x32014 shows the second column is not a copy of the frets.
    EXPECT_EQ(lines[0], "x32010\tx32010\tC");
    EXPECT_EQ(lines[1], "x32013\tx32014\tC");
    // Only the name column of the D/F# line is checked, taken from its last tab onwards.
    EXPECT_EQ(lines[2].substr(lines[2].rfind('\t')), "\tD/F#");
    EXPECT_NE(r.out.find("x32000\tx32000\tCmaj7\n"), std::string::npos);
}

TEST(CliVoicings, ChordnameReadsSymbolsOrSaysWhatItCannot)
{
    const auto r = RunCommands("chordname F#m7b5; chordname D/F#; chordname Bb13; chordname Cxyz");
    ASSERT_EQ(r.status, 0) << r.out;
    // Each answer is the root, the intervals in semitones above it, then the bass, so D/F# keeps D
    // as root with F# as bass; an unknown suffix gives a message line, and the run still ends with
    // status 0.
    EXPECT_EQ(r.out,
              "F#\t0,3,6,10\tF#\nD\t0,4,7\tF#\nBb\t0,2,4,7,9,10\tBb\n"
              "message: \"xyz\" in \"Cxyz\" is not a chord type Fretscape knows.\n");
}

TEST(CliVoicings, VoicingPlacesTheShapeWithItsLowestRootAsTonic)
{
    const auto r = RunCommands("voicings C 1; voicing 1; dump; names");
    ASSERT_EQ(r.status, 0) << r.out;
    // In x32010 the lowest C is string 2, fret 3, so dump marks it as tonic and names it in the
    // tonic line.
    EXPECT_NE(r.out.find("2:3 C active,tonic\n3:2 E active,ordinary\n4:0 G active,ordinary\n"
                         "5:1 C active,ordinary\n6:0 E active,ordinary\ntonic 2:3\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\nC\tC\t0,4,7\tC\n"), std::string::npos);
}

TEST(CliVoicings, AChosenVoicingIsPlayedWhenAutoPlayIsOn)
{
    const auto quiet = RunCommands("voicings C 1; voicing 1");
    // Without auto-play, choosing a voicing sends no event lines.
    EXPECT_EQ(quiet.out.find("event "), std::string::npos) << quiet.out;
    const auto played = RunCommands("switch auto-play on; voicings C 1; voicing 1");
    ASSERT_EQ(played.status, 0) << played.out;
    // The five strings of x32010, string 2 (C3, MIDI 48) first.
    EXPECT_NE(played.out.find("event 0 48 on"), std::string::npos) << played.out;
}

TEST(CliVoicings, DiagramWritesTheChordBoxAsSvg)
{
    const test::TempFolder folder;
    const std::string path = folder.file("f.svg");
    // "diagram 2" draws the second of the three F shapes listed.
    const auto r = RunCommands("voicings F 3; diagram 2 " + path);
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string svg = test::TempFolder::read(path);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("<circle"), std::string::npos);
    EXPECT_NE(svg.find(">F</text>"), std::string::npos);
}

TEST(CliVoicings, BadArgumentsEndTheRun)
{
    // Each script must end with status 2: a missing or non-numeric argument, a number past the
    // listing, or no listing at all.
    for (const char *bad :
         {"voicings", "voicings C x", "voicing 1", "voicings C 2; voicing 3",
          "voicings C 2; diagram 1", "voicing",
          // The listing's frets belong to the guitar as it was tuned.
          "voicings D 2; tuning drop-d; voicing 1", "voicings D 2; capo 2; voicing 1"}) {
        EXPECT_EQ(RunCommands(bad).status, 2) << bad;
    }
    // Tuned back as it was, the listing holds again.
    EXPECT_EQ(RunCommands("voicings D 2; capo 2; capo 0; voicing 1").status, 0);
}

} // namespace
} // namespace fretscape
