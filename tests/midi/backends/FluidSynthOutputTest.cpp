/*
 * Tests the FluidSynth output: how a SoundFont is found, that it offers one device only when the
 * font exists, and that failed opens print nothing, leave it closed and say why. The OfflineSynth
 * fixture opens it with the offline sink, so sound is produced only when the test calls render,
 * which advances the synthesizer's clock. The rendered stereo samples are then searched for note
 * onsets and loudness, so timing is checked in samples rather than in wall time.
 */
#include "midi/backends/FluidSynthOutput.h"

#include "midi/backends/FluidEngine.h"
#include "midi/backends/LibraryLog.h"
#include "midi/backends/MidiTestSupport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace fretscape {
namespace {

TEST(FluidSynthSoundFont, KnownPlacesComeFirstThenTheFirstSoundFontOfAFolderByName)
{
    const test::TempFolder folder;
    const auto sf2 = [&](const std::string &name) { return folder.write(name, "sf2"); };
    std::filesystem::create_directories(folder.file("empty"));
    std::filesystem::create_directories(folder.file("fonts"));
    std::filesystem::create_directories(folder.file("fonts/a-folder.sf2"));
    std::filesystem::create_symlink(folder.file("nowhere.sf2"), folder.file("fonts/0-broken.sf2"));
    sf2("fonts/readme.txt");
    sf2("fonts/Zither.sf2");
    sf2("fonts/Piano.SF2");
    sf2("fonts/Organ.sf2");
    sf2("second.sf2");
    sf2("third.sf2");

    // first.sf2 was never written, so second.sf2, the first known place that exists, wins over
    // third.sf2 and over every folder.
    const std::vector<std::filesystem::path> known
        = {folder.file("first.sf2"), folder.file("second.sf2"), folder.file("third.sf2")};
    const std::vector<std::filesystem::path> folders
        = {folder.file("missing"), folder.file("empty"), folder.file("fonts")};
    EXPECT_EQ(FindSoundFontIn(known, folders), folder.file("second.sf2"));
    // Upper case sorts first; the broken link, the folder and the text file are passed over.
    EXPECT_EQ(FindSoundFontIn({}, folders), folder.file("fonts/Organ.sf2"));
    // Only the missing folder and the empty folder are searched, so nothing is found.
    EXPECT_EQ(FindSoundFontIn({}, std::span(folders).first(2)), std::nullopt);
}

TEST(FluidSynthOutput, OneDeviceWhenTheSoundFontIsThereNoneOtherwise)
{
    const test::TempFolder folder;
    FluidSynthOutput present(folder.write("font.sf2", "sf2"));
    const auto devices = present.devices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].name, "Fretscape synthesizer");
    EXPECT_LE(devices[0].name.size(), 29u);

    // The device listed for the font that exists is handed to an output whose font is missing.
    // Open fails at the Open step, and its text names the SoundFont.
    FluidSynthOutput missing(folder.file("missing.sf2"));
    EXPECT_TRUE(missing.devices().empty());
    const MidiStatus status = missing.open(devices[0]);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->step, MidiStep::Open);
    EXPECT_NE(status->text.find("SoundFont"), std::string::npos);
}

TEST(FluidSynthOutput, EveryCallFailsWhileNoDeviceIsOpen)
{
    FluidSynthOutput synth;
    test::ExpectEveryCallFailsWhileClosed(synth);
    // A sequencer id belongs to no device of this output, so it is refused as unknown and the
    // output stays closed, as the second check shows.
    const MidiStatus status = synth.open({"Another", "alsa:20:0"});
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text, "There is no such MIDI output device.");
    test::ExpectEveryCallFailsWhileClosed(synth);
}

// This machine has no sound card: opening must fail, say why, print
// nothing, and leave the output closed, as often as it is tried.
TEST(FluidSynthOutput, WithoutAudioOutputOpenFailsCleanlyEveryTime)
{
    FluidSynthOutput synth;
    const auto devices = synth.devices();
    if (devices.empty())
        GTEST_SKIP() << "No General MIDI SoundFont is installed";
    // Tried twice to show that a failed open leaves nothing behind that changes the next attempt.
    // soundOutput stays empty while nothing is open.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const MidiStatus status = synth.open(devices[0]);
        const std::string printed
            = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
        // An open that succeeds means the machine has a sound output, which this test can't use.
        if (!status)
            GTEST_SKIP() << "This machine has an audio output";
        EXPECT_EQ(printed, "");
        EXPECT_EQ(status->step, MidiStep::Open);
        EXPECT_EQ(
            status->text.rfind("No audio output could be opened (tried PulseAudio and ALSA).", 0),
            0u)
            << status->text;
        EXPECT_EQ(synth.soundOutput(), "");
        test::ExpectEveryCallFailsWhileClosed(synth);
    }
    // Asked for ("--verbose"), the libraries' own messages reach the terminal.
    EchoLibraryMessages(true);
    ::testing::internal::CaptureStderr();
    // With library messages echoed, the same failing open must let ALSA's or FluidSynth's prefixed
    // lines reach stderr. Echoing is switched off again right after, so later tests stay quiet.
    const MidiStatus status = synth.open(devices[0]);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EchoLibraryMessages(false);
    ASSERT_TRUE(status);
    EXPECT_TRUE(printed.find("ALSA lib: ") != std::string::npos
                || printed.find("fluidsynth: ") != std::string::npos)
        << printed;
}

TEST(FluidSynthOutput, AFileThatIsNoSoundFontFailsToOpenAndNothingIsPrinted)
{
    const test::TempFolder folder;
    const std::string path = folder.write("broken.sf2", std::string(4096, 'x'));
    // The offline sink needs no audio device, so loading the file is the only step left to fail.
    // devices() still lists the font because the file exists.
    FluidSynthOutput synth(path, FluidSynthOutput::Sink::Offline);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const MidiStatus status = synth.open(synth.devices().at(0));
    const std::string printed
        = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "");
    ASSERT_TRUE(status);
    EXPECT_NE(status->text.find(path), std::string::npos) << status->text;
    // FluidSynth's complaint was caught rather than printed.
    EXPECT_NE(LastLibraryMessage().find(path), std::string::npos) << LastLibraryMessage();
    test::ExpectEveryCallFailsWhileClosed(synth);
}

// The synthesizer rendering offline, its clock advanced by what the test
// renders, set up as the program sets it up for a chord.
class OfflineSynth : public ::testing::Test
{
protected:
    // Skips when no SoundFont is found. Otherwise it opens the device and sends bank select 0,
    // program 27 and channel volume 100 before any test plays.
    void SetUp() override
    {
        const auto devices = synth.devices();
        if (devices.empty())
            GTEST_SKIP() << "No General MIDI SoundFont is installed";
        const MidiStatus opened = synth.open(devices[0]);
        ASSERT_FALSE(opened) << opened->text;
        for (const MidiMessage &message :
             {MidiMessage::ControlChange(0, 0), MidiMessage::ProgramChange(27),
              MidiMessage::ControlChange(7, 100)})
            ASSERT_FALSE(synth.send(message));
    }

    // What the program does to play the marked notes.
    void play(const std::vector<TimedMidiMessage> &messages)
    {
        // Stopping first clears whatever an earlier play left queued or sounding.
        ASSERT_FALSE(synth.stop());
        // 64 ticks per 320 ms quarter note gives 5 ms per tick.
        const MidiStatus status = synth.play(messages, {64, 320000});
        ASSERT_FALSE(status) << status->text;
    }

    void render(double ms)
    {
        // Appends ms worth of interleaved stereo, two samples per frame, and renders into just the
        // new part. At 44100 Hz, 100 ms adds 4410 frames, or 8820 samples.
        const std::size_t at = sound.size();
        sound.resize(at + 2 * test::MsToFrames(ms));
        ASSERT_FALSE(synth.render(std::span(sound).subspan(at)));
    }

    FluidSynthOutput synth{std::nullopt, FluidSynthOutput::Sink::Offline};
    std::vector<std::int16_t> sound;
};

using test::Off;
using test::On;

TEST_F(OfflineSynth, MessagesSoundAtOnce)
{
    // 100 ms of silence, the note on, 400 ms, the note off, then 1 s. That gives one onset at 100
    // ms, and by 1400–1500 ms the RMS is under 0.5% of the loudest 5 ms window.
    render(100);
    ASSERT_FALSE(synth.send(MidiMessage::NoteOn(45, 100)));
    render(400);
    ASSERT_FALSE(synth.send(MidiMessage::NoteOff(45, 0)));
    render(1000);
    const auto onsets = test::NoteOnsetsMs(sound);
    ASSERT_EQ(onsets.size(), 1u) << ::testing::PrintToString(onsets);
    EXPECT_NEAR(onsets[0], 100, 10);
    EXPECT_LT(test::Rms(sound, 1400, 1500), 0.005 * test::PeakRms(sound));
}

TEST_F(OfflineSynth, StopDropsPendingMessagesAndSilencesSoundingNotes)
{
    // At 5 ms a tick, the notes are due at 0 ms and 500 ms and end at 1500 ms. Stop comes at 250
    // ms.
    play(test::Timed({On(0, 40), On(100, 47), Off(300, 40), Off(300, 47)}));
    render(250);
    ASSERT_FALSE(synth.stop());
    render(1500);
    // The note due at 500 ms never comes; the one sounding fades at once
    // instead of at 1.5 s.
    const auto onsets = test::NoteOnsetsMs(sound);
    ASSERT_EQ(onsets.size(), 1u) << ::testing::PrintToString(onsets);
    EXPECT_LT(test::Rms(sound, 1100, 1200), 0.005 * test::PeakRms(sound));
}

TEST_F(OfflineSynth, ALaterPlayReplacesWhatWasPlayingAndIsTimedFromItsStart)
{
    // The first play sounds note 40 at 0 ms and queues 47 for 500 ms. The second play starts at
    // 200 ms, so 52 sounds at 200 ms and 57 at 200 + 40 × 5 = 400 ms, while 47 never sounds.
    play(test::Timed({On(0, 40), On(100, 47)}));
    render(200);
    play(test::Timed({On(0, 52), On(40, 57)}));
    render(1000);
    const auto onsets = test::NoteOnsetsMs(sound);
    ASSERT_EQ(onsets.size(), 3u) << ::testing::PrintToString(onsets);
    EXPECT_NEAR(onsets[1], 200, 10);
    EXPECT_NEAR(onsets[2], 400, 10);
}

} // namespace
} // namespace fretscape
