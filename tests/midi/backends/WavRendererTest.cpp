/*
 * Renders timed MIDI messages into a WAV file with RenderToWav and reads the file back to check
 * its header, its length, its note onsets and how it rings and dies away. It also checks how tick
 * length follows division and tempo, and how several plays follow one another, each with a second
 * of tail. Refused renders must leave neither the target file nor a ".part" file. A final test
 * caps the file size so that writing fails, and checks that an earlier file at the path is kept.
 */
#include "midi/backends/WavRenderer.h"

#include "midi/MidiOutput.h"
#include "midi/backends/MidiTestSupport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <vector>

#include <sys/resource.h>

namespace fretscape {
namespace {

using test::Off;
using test::On;

// What the program plays for a chord: a clean electric guitar, three notes
// struck 30 ticks apart and released 400 ticks later, at 5 ms a tick.
const std::vector<MidiMessage> GuitarSetup = {
    MidiMessage::ProgramChange(27),
    MidiMessage::ControlChange(0, 0),
    MidiMessage::ControlChange(7, 100),
};
// 320000 µs / 64 ticks = 5000 µs, which is the 5 ms tick the chord comment relies on.
constexpr MidiTiming PlayTiming{64, 320000};

// At 5 ms a tick, the strikes at 0, 30 and 60 ticks fall at 0, 150 and 300 ms, and the releases at
// 400, 430 and 460 ticks fall at 2000, 2150 and 2300 ms.
std::vector<TimedMidiMessage> StrummedChord()
{
    return test::Timed(
        {On(0, 40), On(30, 45), On(60, 50), Off(400, 40), Off(430, 45), Off(460, 50)});
}

TEST(WavRenderer, ChordIsRenderedOnTheStreamClockAndDiesAwayAfterTheNoteOffs)
{
    const test::TempFolder folder;
    const std::string path = folder.file("chord.wav");
    const WavPlay play{GuitarSetup, StrummedChord()};
    // std::span(&play, 1) hands over the single play as a one-element span.
    const auto error = RenderToWav(path, std::span(&play, 1), PlayTiming);
    ASSERT_FALSE(error) << *error;

    const test::WavFile wav = test::ReadWav(path);
    ASSERT_TRUE(wav.valid);
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 44100u);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_EQ(wav.blockAlign, 4);
    EXPECT_EQ(wav.byteRate, 44100u * 4);
    // The RIFF size leaves out the 8-byte chunk header, and the data follows a 44-byte header, so
    // both sizes must add up to the file size.
    EXPECT_EQ(wav.riffSize + 8, wav.fileSize);
    EXPECT_EQ(wav.dataSize + 44, wav.fileSize);
    // One second after the last note-off at 460 ticks = 2.3 s.
    EXPECT_NEAR(test::FramesToMs(wav.samples.size() / 2), 3300, 1);

    // Onsets are returned in milliseconds, and there must be exactly one for each struck note.
    const auto onsets = test::NoteOnsetsMs(wav.samples);
    ASSERT_EQ(onsets.size(), 3u) << ::testing::PrintToString(onsets);
    EXPECT_NEAR(onsets[0], 0, 10);
    EXPECT_NEAR(onsets[1], 150, 10);
    EXPECT_NEAR(onsets[2], 300, 10);

    // The thresholds below are relative to the loudest stretch, so they hold whatever the overall
    // level.
    const double peak = test::PeakRms(wav.samples);
    ASSERT_GT(peak, 1000) << "hardly audible";
    // Still ringing just before the first note-off at 2 s ...
    EXPECT_GT(test::Rms(wav.samples, 1900, 2000), 0.05 * peak);
    // ... and gone within the second after the last one.
    EXPECT_LT(test::Rms(wav.samples, 3200, 3300), 0.005 * peak);
}

TEST(WavRenderer, TickLengthFollowsDivisionAndTempo)
{
    struct Case {
        int ticksPerQuarter;
        int microsecondsPerQuarter;
        std::uint32_t delta;
        double expectedMs;
    };
    // Tick length is tempo / division: 60 × 320000/64 µs = 300 ms, 48 × 500000/96 = 250 ms, 200 ×
    // 600000/480 = 250 ms, and 1 × 400000/1 = 400 ms.
    const Case cases[] = {
        {64, 320000, 60, 300},
        {96, 500000, 48, 250},
        {480, 600000, 200, 250},
        {1, 400000, 1, 400},
    };
    const test::TempFolder folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.ticksPerQuarter << " ticks per " << c.microsecondsPerQuarter << " µs");
        const std::string path = folder.file("notes.wav");
        const auto events = test::Timed({On(0, 52), On(c.delta, 59)});
        const WavPlay play{GuitarSetup, events};
        const auto error
            = RenderToWav(path, std::span(&play, 1), {c.ticksPerQuarter, c.microsecondsPerQuarter});
        ASSERT_FALSE(error) << *error;
        const test::WavFile wav = test::ReadWav(path);
        ASSERT_TRUE(wav.valid);
        const auto onsets = test::NoteOnsetsMs(wav.samples);
        ASSERT_EQ(onsets.size(), 2u) << ::testing::PrintToString(onsets);
        EXPECT_NEAR(onsets[1], c.expectedMs, 10);
        // No note-off is sent here, so the file ends one second after the second note-on.
        EXPECT_NEAR(test::FramesToMs(wav.samples.size() / 2), c.expectedMs + 1000, 1);
    }
}

TEST(WavRenderer, PlaysFollowOneAnotherEachWithItsSecondOfTail)
{
    const test::TempFolder folder;
    const std::string path = folder.file("two.wav");
    // The second play has an empty setup and follows straight after the first play's tail.
    const std::vector<WavPlay> plays = {{GuitarSetup, test::Timed({On(0, 40), Off(100, 40)})},
                                        {{}, test::Timed({On(0, 52), On(60, 57)})}};
    const auto error = RenderToWav(path, plays, PlayTiming);
    ASSERT_FALSE(error) << *error;
    const test::WavFile wav = test::ReadWav(path);
    ASSERT_TRUE(wav.valid);
    // 500 ms and its second, then 300 ms and its second.
    EXPECT_NEAR(test::FramesToMs(wav.samples.size() / 2), 1500 + 1300, 1);
    const auto onsets = test::NoteOnsetsMs(wav.samples);
    ASSERT_EQ(onsets.size(), 3u) << ::testing::PrintToString(onsets);
    // The second play starts at 1500 ms, so its notes sound at 1500 ms and 1500 + 60 × 5 = 1800
    // ms.
    EXPECT_NEAR(onsets[1], 1500, 10);
    EXPECT_NEAR(onsets[2], 1800, 10);
}

TEST(WavRenderer, RefusesWhatItCannotRenderAndLeavesNoFile)
{
    const test::TempFolder folder;
    const auto chord = StrummedChord();
    // A tick of 0x80000000 is the value that CheckStream refuses at the queue step.
    const auto tooLong = test::Timed({On(0x80000000u, 40)});

    struct Case {
        std::string path;
        std::vector<TimedMidiMessage> events;
        // A word of the error text that shows it names the right trouble.
        const char *mentions;
        MidiTiming timing = PlayTiming;
        std::optional<std::string> soundFont = std::nullopt;
    };
    // The rows cover, in turn, a SoundFont path that does not exist, a tick that is too large,
    // division 0, a negative tempo and a folder that does not exist.
    const Case cases[] = {
        {folder.file("a.wav"), chord, "SoundFont", PlayTiming, folder.file("missing.sf2")},
        {folder.file("e.wav"), tooLong, "too"},
        {folder.file("g.wav"), chord, "time division", {0, 320000}},
        {folder.file("h.wav"), chord, "tempo", {64, -1}},
        {folder.file("none/i.wav"), chord, "could not be written"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const WavPlay play{GuitarSetup, c.events};
        const auto error = RenderToWav(c.path, std::span(&play, 1), c.timing, c.soundFont);
        ASSERT_TRUE(error);
        EXPECT_NE(error->find(c.mentions), std::string::npos) << *error;
        // The text names only the target path, never the temporary ".part" file.
        EXPECT_EQ(error->find(".part"), std::string::npos) << *error;
        EXPECT_FALSE(std::filesystem::exists(c.path));
        EXPECT_FALSE(std::filesystem::exists(c.path + ".part"));
    }
}

TEST(WavRenderer, AFailedRenderLeavesAnEarlierFileAsItWas)
{
    const test::TempFolder folder;
    // The file already holds other bytes, so the test can tell whether a failed render replaced
    // it.
    const std::string path = folder.write("kept.wav", "an earlier recording");
    const WavPlay play{GuitarSetup, StrummedChord()};

    // Files may grow to 64 KiB only: the write fails halfway through the sound.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // SIGXFSZ is ignored, so writing past the limit fails with an error instead of the signal's
    // default of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = RenderToWav(path, std::span(&play, 1), PlayTiming);
    // The limit and the handler are restored before any assertion, because a failing ASSERT
    // returns early and would otherwise leave them in place.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "The sound file " + path + " could not be written.");
    EXPECT_EQ(test::TempFolder::read(path), "an earlier recording");
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    // Once the limit is lifted, the same render succeeds and replaces the kept file with a valid
    // WAV.
    ASSERT_FALSE(RenderToWav(path, std::span(&play, 1), PlayTiming));
    EXPECT_TRUE(test::ReadWav(path).valid);
}

} // namespace
} // namespace fretscape
