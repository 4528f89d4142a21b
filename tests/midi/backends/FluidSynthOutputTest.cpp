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

using test::StreamBytes;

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

    const std::vector<std::filesystem::path> known
        = {folder.file("first.sf2"), folder.file("second.sf2"), folder.file("third.sf2")};
    const std::vector<std::filesystem::path> folders
        = {folder.file("missing"), folder.file("empty"), folder.file("fonts")};
    EXPECT_EQ(FindSoundFontIn(known, folders), folder.file("second.sf2"));
    // Upper case sorts first; the broken link, the folder and the text file are passed over.
    EXPECT_EQ(FindSoundFontIn({}, folders), folder.file("fonts/Organ.sf2"));
    EXPECT_EQ(FindSoundFontIn({}, std::span(folders).first(2)), std::nullopt);
}

TEST(FluidSynthOutput, OneDeviceWhenTheSoundFontIsThereNoneOtherwise)
{
    const test::TempFolder folder;
    FluidSynthOutput present(folder.write("font.sf2", "sf2"));
    EXPECT_EQ(present.deviceCount(), 1);
    EXPECT_EQ(present.deviceName(0), "Fretscape synthesizer");
    EXPECT_LE(present.deviceName(0).size(), 29u);
    EXPECT_EQ(present.deviceName(1), "");

    FluidSynthOutput missing(folder.file("missing.sf2"));
    EXPECT_EQ(missing.deviceCount(), 0);
    EXPECT_EQ(missing.deviceName(0), "");
    const MidiResult result = missing.open(0);
    EXPECT_EQ(result, FluidSynthOutput::ErrorNoSoundFont);
    EXPECT_NE(missing.errorText(result).find("SoundFont"), std::string::npos);
}

TEST(FluidSynthOutput, EveryCallFailsWhileNoDeviceIsOpen)
{
    FluidSynthOutput synth;
    test::ExpectEveryCallFailsWhileClosed(synth);
    EXPECT_EQ(synth.open(1), MidiErrorNoSuchDevice);
    test::ExpectEveryCallFailsWhileClosed(synth);
}

// This machine has no sound card: opening must fail, say why, print
// nothing, and leave the output closed, as often as it is tried.
TEST(FluidSynthOutput, WithoutAudioOutputOpenFailsCleanlyEveryTime)
{
    FluidSynthOutput synth;
    if (synth.deviceCount() == 0)
        GTEST_SKIP() << "No General MIDI SoundFont is installed";
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const MidiResult result = synth.open(0);
        const std::string printed
            = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
        if (result == MidiOk)
            GTEST_SKIP() << "This machine has an audio output";
        EXPECT_EQ(printed, "");
        EXPECT_EQ(result, FluidSynthOutput::ErrorNoAudioOutput);
        EXPECT_EQ(synth.errorText(result).rfind(
                      "No audio output could be opened (tried PulseAudio, ALSA and JACK).", 0),
                  0u)
            << synth.errorText(result);
        test::ExpectEveryCallFailsWhileClosed(synth);
    }
}

TEST(FluidSynthOutput, AFileThatIsNoSoundFontFailsToOpenAndNothingIsPrinted)
{
    const test::TempFolder folder;
    const std::string path = folder.write("broken.sf2", std::string(4096, 'x'));
    FluidSynthOutput synth(path, FluidSynthOutput::Sink::Offline);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const MidiResult result = synth.open(0);
    const std::string printed
        = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "");
    EXPECT_EQ(result, FluidSynthOutput::ErrorSoundFontFailed);
    const std::string text = synth.errorText(result);
    EXPECT_NE(text.find(path), std::string::npos) << text;
    // FluidSynth's complaint was caught rather than printed.
    EXPECT_NE(LastLibraryMessage().find(path), std::string::npos) << LastLibraryMessage();
    test::ExpectEveryCallFailsWhileClosed(synth);
}

// The synthesizer rendering offline, its clock advanced by what the test
// renders, set up as the program sets it up for a chord.
class OfflineSynth : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (synth.deviceCount() == 0)
            GTEST_SKIP() << "No General MIDI SoundFont is installed";
        const MidiResult opened = synth.open(0);
        ASSERT_EQ(opened, MidiOk) << synth.errorText(opened);
        for (const std::uint32_t message :
             {PackShortMessage(0xB0, 0, 0), PackShortMessage(0xC0, 27, 0),
              PackShortMessage(0xB0, 7, 100)})
            ASSERT_EQ(synth.sendShort(message), MidiOk);
    }

    // The calls the program makes to play a buffer.
    void play(const std::vector<std::uint8_t> &events)
    {
        for (const MidiResult result :
             {synth.stop(), synth.pause(), synth.setTimeDivision(64), synth.setTempo(320000),
              synth.prepare(events), synth.queue(events), synth.restart()})
            ASSERT_EQ(result, MidiOk) << synth.errorText(result);
    }

    void render(double ms)
    {
        const std::size_t at = sound.size();
        sound.resize(at + 2 * test::MsToFrames(ms));
        ASSERT_EQ(synth.render(std::span(sound).subspan(at)), MidiOk);
    }

    FluidSynthOutput synth{std::nullopt, FluidSynthOutput::Sink::Offline};
    std::vector<std::int16_t> sound;
};

TEST_F(OfflineSynth, ShortMessagesSoundAtOnceAndBadOnesAreRefused)
{
    render(100);
    ASSERT_EQ(synth.sendShort(PackShortMessage(0x90, 45, 100)), MidiOk);
    render(400);
    ASSERT_EQ(synth.sendShort(PackShortMessage(0x80, 45, 0)), MidiOk);
    render(1000);
    const auto onsets = test::NoteOnsetsMs(sound);
    ASSERT_EQ(onsets.size(), 1u) << ::testing::PrintToString(onsets);
    EXPECT_NEAR(onsets[0], 100, 10);
    EXPECT_LT(test::Rms(sound, 1400, 1500), 0.005 * test::PeakRms(sound));

    for (const std::uint32_t message :
         {0xF8u, PackShortMessage(0x40, 1, 2), PackShortMessage(0x90, 200, 100)}) {
        const MidiResult result = synth.sendShort(message);
        EXPECT_EQ(result, MidiErrorBadMessage) << message;
    }
}

TEST_F(OfflineSynth, StopDropsPendingEventsAndSilencesSoundingNotes)
{
    play(StreamBytes(
        {{0, 0x90, 40, 100}, {100, 0x90, 47, 100}, {200, 0x80, 40, 0}, {0, 0x80, 47, 0}}));
    render(250);
    ASSERT_EQ(synth.stop(), MidiOk);
    render(1500);
    // The note due at 500 ms never comes; the one sounding fades at once
    // instead of at 1.5 s.
    const auto onsets = test::NoteOnsetsMs(sound);
    ASSERT_EQ(onsets.size(), 1u) << ::testing::PrintToString(onsets);
    EXPECT_LT(test::Rms(sound, 1100, 1200), 0.005 * test::PeakRms(sound));
}

TEST_F(OfflineSynth, PauseHoldsTheStreamAndRestartGoesOnFromWhereItWas)
{
    play(StreamBytes(
        {{0, 0x90, 40, 100}, {40, 0x80, 40, 0}, {20, 0x90, 45, 100}, {40, 0x80, 45, 0}}));
    render(100);
    ASSERT_EQ(synth.pause(), MidiOk);
    render(1000);
    ASSERT_EQ(synth.restart(), MidiOk);
    render(1000);
    // The second note was 200 ms ahead when the stream was held.
    const auto onsets = test::NoteOnsetsMs(sound);
    ASSERT_EQ(onsets.size(), 2u) << ::testing::PrintToString(onsets);
    EXPECT_NEAR(onsets[1], 1300, 10);
    // Held, nothing sounds.
    EXPECT_LT(test::Rms(sound, 900, 1100), 0.005 * test::PeakRms(sound));
}

TEST_F(OfflineSynth, ALaterBufferReplacesWhatWasPlayingAndIsTimedFromItsRestart)
{
    play(StreamBytes({{0, 0x90, 40, 100}, {100, 0x90, 47, 100}}));
    render(200);
    play(StreamBytes({{0, 0x90, 52, 100}, {40, 0x90, 57, 100}}));
    render(1000);
    const auto onsets = test::NoteOnsetsMs(sound);
    ASSERT_EQ(onsets.size(), 3u) << ::testing::PrintToString(onsets);
    EXPECT_NEAR(onsets[1], 200, 10);
    EXPECT_NEAR(onsets[2], 400, 10);
}

} // namespace
} // namespace fretscape
