// The driver's --wav: a strummed chord played through the built-in
// synthesizer, measured from the file it writes.

#include "midi/backends/MidiTestSupport.h"
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fretscape {
namespace {

// Returns true if any of three common General MIDI SoundFont paths exists; the tests that render
// sound are skipped without one.
bool SoundFontInstalled()
{
    for (const char *path :
         {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
          "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        if (std::filesystem::exists(path))
            return true;
    }
    return false;
}

TEST(CliWav, ThreeNotesSoundAtTheirRestsAndEndAfterTheirDuration)
{
    if (!SoundFontInstalled())
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    test::TempFolder folder;
    const std::string wav = folder.file("three notes.wav");
    // Three marked notes with rest 30 and duration 400. The onsets below come 150 ms apart, which
    // makes one tick 5 ms, so 400 ticks last 2000 ms and the last note, which starts at 300 ms,
    // ends at 2.3 s.
    const auto r = test::RunCli(
        "--wav " + test::Quoted(wav)
        + " -c 'press left E; press left A; press left D; rest 30; duration 400; play'");
    ASSERT_EQ(r.status, 0) << r.out;

    const test::WavFile file = test::ReadWav(wav);
    ASSERT_TRUE(file.valid);
    EXPECT_EQ(file.sampleRate, 44100u);
    EXPECT_EQ(file.bitsPerSample, 16);
    // Onsets are found from the sample data itself, so the number of onsets must be exactly one
    // per marked note.
    const auto onsets = test::NoteOnsetsMs(file.samples);
    ASSERT_EQ(onsets.size(), 3u) << ::testing::PrintToString(onsets);
    EXPECT_NEAR(onsets[0], 0, 10);
    EXPECT_NEAR(onsets[1], 150, 10);
    EXPECT_NEAR(onsets[2], 300, 10);
    // The last note ends at 2.3 s; within a second the sound is gone.
    const double peak = test::PeakRms(file.samples);
    ASSERT_GT(peak, 1000);
    // Between 2.2 and 2.3 s the note is still above 2% of the peak; by 3.2 to 3.3 s it must have
    // faded below 0.5%.
    EXPECT_GT(test::Rms(file.samples, 2200, 2300), 0.02 * peak);
    EXPECT_LT(test::Rms(file.samples, 3200, 3300), 0.005 * peak);
}

TEST(CliWav, EveryPlayOfTheRunIsInTheFileOneAfterAnother)
{
    if (!SoundFontInstalled())
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    test::TempFolder folder;
    const std::string wav = folder.file("two plays.wav");
    const auto r = test::RunCli("--wav " + test::Quoted(wav)
                                + " -c 'press left E; press left A; duration 100; play; "
                                  "clear; press left D; press left 2:7; rest 60; play'");
    ASSERT_EQ(r.status, 0) << r.out;
    const test::WavFile file = test::ReadWav(wav);
    ASSERT_TRUE(file.valid);
    // The first play lasts 30 + 100 ticks and its second; the second 60 + 100.
    EXPECT_NEAR(test::FramesToMs(file.samples.size() / 2), 1650 + 1800, 1);
    const auto onsets = test::NoteOnsetsMs(file.samples);
    ASSERT_EQ(onsets.size(), 4u) << ::testing::PrintToString(onsets);
    // The third onset is the first note of the second play, which starts where the first play
    // ends; the fourth comes 60 ticks × 5 ms = 300 ms later.
    EXPECT_NEAR(onsets[2], 1650, 10);
    EXPECT_NEAR(onsets[3], 1650 + 300, 10);
}

TEST(CliWav, AFileThatCannotBeWrittenIsReported)
{
    const auto r = test::RunCli("--wav /nonexistent/folder/x.wav -c 'press left E; play'");
    // An unwritable path makes --wav end with status 1 and a message naming the file.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("could not render /nonexistent/folder/x.wav"), std::string::npos) << r.out;
}

// File > Export sound...: the file holds exactly what Play sends, as the
// --wav rendering of a play of the same notes shows sample for sample.
TEST(CliExportSound, WritesWhatPlaySendsSampleForSample)
{
    if (!SoundFontInstalled())
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    // Each setup is used twice, once before exportsound and once before play, so the two files can
    // be compared.
    const char *const setups[] = {
        "press right C; press left 1:12; press left 1:15",
        // Louder, slower, strummed upwards, an octave up, a drone among the notes.
        "press left E; press left A; press left 3:9; press right 5:9; press right 6:12; "
        "volume 60; rest 200; duration 900; switch strum-up on; octave 1",
    };
    for (const char *setup : setups) {
        SCOPED_TRACE(setup);
        test::TempFolder folder;
        const std::string exported = folder.file("exported sound.wav");
        const std::string played = folder.file("played.wav");
        // An earlier file of the name is replaced when the user agrees.
        folder.write("exported sound.wav", "an older file");
        // "answer yes" comes before exportsound so that the replace question is already answered
        // when it is asked.
        const auto e = test::RunCli("-c '" + std::string(setup) + "; answer yes; exportsound "
                                    + exported + "'");
        ASSERT_EQ(e.status, 0) << e.out;
        EXPECT_EQ(e.out,
                  "question: exported sound.wav already exists.\\nDo you want to replace it?\n");
        const auto p = test::RunCli("--wav " + test::Quoted(played) + " -c '" + setup + "; play'");
        ASSERT_EQ(p.status, 0) << p.out;
        const test::WavFile file = test::ReadWav(exported);
        ASSERT_TRUE(file.valid);
        EXPECT_GT(test::PeakRms(file.samples), 100); // sound, not silence
        // The whole files are compared byte for byte, header included, so the export must match
        // the --wav rendering exactly.
        EXPECT_TRUE(test::TempFolder::read(exported) == test::TempFolder::read(played));
        // No ".part" file may be left next to the finished export.
        EXPECT_FALSE(std::filesystem::exists(exported + ".part"));
    }
}

TEST(CliExportSound, NothingToPlayOrNowhereToWriteIsSaid)
{
    test::TempFolder folder;
    // With nothing marked, exportsound says so, writes no file and keeps status 0; this part needs
    // no SoundFont, and the rest does.
    const auto none = test::RunCli("-c 'exportsound " + folder.file("x.wav") + "'");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "message: Mark the notes to play first: there is nothing to export.\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("x.wav")));
    if (!SoundFontInstalled())
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    const auto nowhere
        = test::RunCli("-c 'press left E; press left A; exportsound /nonexistent/folder/x.wav'");
    EXPECT_EQ(nowhere.status, 0);
    // rfind at position 0 checks that the output starts with this message; the reason after the
    // colon is not checked.
    EXPECT_EQ(nowhere.out.rfind("message: Could not export the sound: ", 0), 0u) << nowhere.out;
    // Not replaced unless the user agrees.
    const std::string older = folder.write("older.wav", "an older file");
    // Both with no answer and with "answer no", the question is asked and the old file keeps its
    // content.
    for (const char *answer : {"", "answer no; "}) {
        const auto kept = test::RunCli("-c 'press left E; " + std::string(answer) + "exportsound "
                                       + older + "'");
        EXPECT_EQ(kept.out, "question: older.wav already exists.\\nDo you want to replace it?\n");
        EXPECT_EQ(test::TempFolder::read(older), "an older file");
    }
    const auto bad = test::RunCli("-c 'exportsound'");
    // exportsound with no path ends the run with status 2.
    EXPECT_EQ(bad.status, 2);
}

} // namespace
} // namespace fretscape
