/*
 * Tests the ALSA sequencer output on either kind of machine. Without /dev/snd/seq, listing must be
 * empty, and every call must fail with a reason and print nothing. Malformed ids are refused on
 * any machine. With a sequencer, VirtualSynth is a client with a writable port that the output
 * must list under its alsa:client:port id. The synth then reads back, with arrival times, what the
 * output sends or plays.
 */
#include "midi/backends/AlsaSequencerOutput.h"

#include "midi/backends/MidiTestSupport.h"

#include <gtest/gtest.h>

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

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
    const auto devices = alsa.devices();
    const MidiStatus opened = alsa.open({"Port", "alsa:128:0"});
    // A second open must fail with the same reason as the first.
    const MidiStatus openedAgain = alsa.open({"Port", "alsa:128:0"});
    const std::string printed
        = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(printed, "");
    EXPECT_TRUE(devices.empty());
    ASSERT_TRUE(opened && openedAgain);
    EXPECT_EQ(opened->text,
              "The ALSA sequencer could not be opened. ALSA reported: No such file or directory.");
    EXPECT_EQ(openedAgain->text, opened->text);
    test::ExpectEveryCallFailsWhileClosed(alsa);
}

TEST(AlsaSequencerOutput, DeviceIdsThatAreNotPortsAreRefused)
{
    AlsaSequencerOutput alsa;
    // This test never skips, yet it expects a text other than the missing-sequencer one, so each
    // id is refused for its form alone: no prefix, too few parts, a non-number, three parts, a
    // trailing space.
    for (const char *id : {"synth", "alsa:", "alsa:12", "alsa:x:0", "alsa:1:2:3", "alsa:1:2 "}) {
        SCOPED_TRACE(id);
        const MidiStatus status = alsa.open({"Port", id});
        ASSERT_TRUE(status);
        EXPECT_EQ(status->text, "There is no such MIDI output device.");
    }
}

// A program that takes MIDI, as a software synthesizer does: a sequencer
// client of its own with a writable port, reading what arrives.
class VirtualSynth
{
public:
    VirtualSynth()
    {
        // Non-blocking, so read can poll. On failure seq_ is nulled, which makes ready() false and
        // keeps the destructor from closing it.
        if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) {
            seq_ = nullptr;
            return;
        }
        snd_seq_set_client_name(seq_, "Test synth");
        // Write and subscribe-write let the output connect and send here. A negative result stays
        // in port_ and makes ready() false.
        port_ = snd_seq_create_simple_port(seq_, "Test synth port",
                                           SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                           SND_SEQ_PORT_TYPE_MIDI_GENERIC);
    }
    ~VirtualSynth()
    {
        if (seq_)
            snd_seq_close(seq_);
    }
    bool ready() const { return seq_ && port_ >= 0; }
    std::string id() const
    {
        // Same form as the output's device ids, so the test can find this port in devices().
        return "alsa:" + std::to_string(snd_seq_client_id(seq_)) + ":" + std::to_string(port_);
    }

    // Note ons and offs (note, velocity; velocity 0 for an off) arriving
    // within the time, with when they arrived.
    struct Arrival {
        int note;
        int velocity;
        double ms;
    };
    // Polls until the whole time is up, even after events arrive, and sleeps 1 ms when nothing is
    // waiting. Times count from the start of the call, and events other than note on and note off
    // are dropped.
    std::vector<Arrival> read(std::chrono::milliseconds within)
    {
        std::vector<Arrival> arrivals;
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < within) {
            snd_seq_event_t *event = nullptr;
            if (snd_seq_event_input(seq_, &event) < 0 || !event) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            const double ms = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - start)
                                  .count();
            if (event->type == SND_SEQ_EVENT_NOTEON)
                arrivals.push_back({event->data.note.note, event->data.note.velocity, ms});
            else if (event->type == SND_SEQ_EVENT_NOTEOFF)
                arrivals.push_back({event->data.note.note, 0, ms});
        }
        return arrivals;
    }

private:
    snd_seq_t *seq_ = nullptr;
    int port_ = -1;
};

TEST(AlsaSequencerOutput, AVirtualSynthesizerIsListedAndGetsMessagesAndTimedNotes)
{
    if (!std::filesystem::exists("/dev/snd/seq"))
        GTEST_SKIP() << "No ALSA sequencer on this machine (/dev/snd/seq is missing)";
    VirtualSynth synth;
    ASSERT_TRUE(synth.ready());
    AlsaSequencerOutput alsa;
    const auto devices = alsa.devices();
    const auto found = std::find_if(devices.begin(), devices.end(),
                                    [&](const MidiDevice &d) { return d.id == synth.id(); });
    ASSERT_NE(found, devices.end()) << synth.id();
    EXPECT_EQ(found->name, "Test synth port");

    // An empty MidiStatus means success, so ASSERT_FALSE checks that each step worked.
    ASSERT_FALSE(alsa.open(*found));
    ASSERT_FALSE(alsa.send(MidiMessage::NoteOn(60, 90)));
    auto arrivals = synth.read(std::chrono::milliseconds(100));
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].note, 60);
    EXPECT_EQ(arrivals[0].velocity, 90);

    // 64 ticks a quarter of 320 ms: 5 ms a tick. The note still sounding
    // is silenced first.
    const auto notes = test::Timed({test::On(0, 40), test::On(40, 45), test::Off(80, 40)});
    ASSERT_FALSE(alsa.play(notes, {64, 320000}));
    arrivals = synth.read(std::chrono::milliseconds(600));
    ASSERT_GE(arrivals.size(), 4u);
    EXPECT_EQ(arrivals[0].note, 60);
    EXPECT_EQ(arrivals[0].velocity, 0);
    // Returns the time of the first arrival of that note that is an on (velocity above 0) or an
    // off, as asked. It returns -1 when none came, which throws the differences below far off.
    const auto at = [&](int note, int velocity) {
        for (const auto &a : arrivals)
            if (a.note == note && (a.velocity > 0) == (velocity > 0))
                return a.ms;
        return -1.0;
    };
    // Tick 40 at 5 ms a tick is 200 ms after tick 0, allowed 30 ms either way.
    EXPECT_NEAR(at(45, 100) - at(40, 100), 200, 30);
    // The off at tick 80: 80 × 5 = 400 ms after the on.
    EXPECT_NEAR(at(40, 0) - at(40, 100), 400, 30);
    ASSERT_FALSE(alsa.close());
}

} // namespace
} // namespace fretscape
