#include "midi/backends/AlsaSequencerOutput.h"

#include "midi/backends/MidiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fretscape {
namespace {

// Without the kernel's sequencer device the output must list nothing and
// refuse everything with a reason, printing nothing (ALSA would).
TEST(AlsaSequencerOutput, WithoutASequencerListsNothingAndEveryCallFailsWithAReason)
{
    if (std::filesystem::exists("/dev/snd/seq"))
        GTEST_SKIP() << "This machine has an ALSA sequencer";
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    AlsaSequencerOutput alsa;
    const int count = alsa.deviceCount();
    const std::string name = alsa.deviceName(0);
    const MidiResult opened = alsa.open(0);
    const MidiResult openedAgain = alsa.open(0);
    const std::string printed
        = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(printed, "");
    EXPECT_EQ(count, 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(opened, AlsaSequencerOutput::ErrorNoSequencer);
    EXPECT_EQ(openedAgain, opened);
    EXPECT_EQ(alsa.errorText(opened),
              "The ALSA sequencer could not be opened. ALSA reported: No such file or directory.");
    test::ExpectEveryCallFailsWhileClosed(alsa);
}

} // namespace
} // namespace fretscape
