// The driver's --wav: a strummed chord played through the built-in
// synthesizer, measured from the file it writes.

#include "midi/backends/MidiTestSupport.h"
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fretscape {
namespace {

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
    const auto r = test::RunCli(
        "--wav " + test::Quoted(wav)
        + " -c 'press left E; press left A; press left D; rest 30; duration 400; play'");
    ASSERT_EQ(r.status, 0) << r.out;

    const test::WavFile file = test::ReadWav(wav);
    ASSERT_TRUE(file.valid);
    EXPECT_EQ(file.sampleRate, 44100u);
    EXPECT_EQ(file.bitsPerSample, 16);
    const auto onsets = test::NoteOnsetsMs(file.samples);
    ASSERT_EQ(onsets.size(), 3u) << ::testing::PrintToString(onsets);
    EXPECT_NEAR(onsets[0], 0, 10);
    EXPECT_NEAR(onsets[1], 150, 10);
    EXPECT_NEAR(onsets[2], 300, 10);
    // The last note ends at 2.3 s; within a second the sound is gone.
    const double peak = test::PeakRms(file.samples);
    ASSERT_GT(peak, 1000);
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
    EXPECT_NEAR(onsets[2], 1650, 10);
    EXPECT_NEAR(onsets[3], 1650 + 300, 10);
}

TEST(CliWav, AFileThatCannotBeWrittenIsReported)
{
    const auto r = test::RunCli("--wav /nonexistent/folder/x.wav -c 'press left E; play'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("could not render /nonexistent/folder/x.wav"), std::string::npos) << r.out;
}

} // namespace
} // namespace fretscape
