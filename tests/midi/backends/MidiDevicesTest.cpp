/*
 * Tests MidiDevices, which holds several MidiOutput backends and forwards calls to the one whose
 * device is open. Two FakeOutputs share one log, so the order of its lines shows which backend got
 * each call and when a device was closed. The fixture keeps raw pointers to them after handing
 * ownership to MidiDevices, so tests can change a backend's list or make it fail.
 */
#include "midi/backends/MidiDevices.h"

#include "midi/backends/MidiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fretscape {
namespace {

using Log = std::vector<std::string>;

// A backend that writes every call into a log shared with the other one,
// and fails when the test says so, so forwarding shows in the order of calls.
class FakeOutput : public MidiOutput
{
public:
    FakeOutput(std::string name, std::vector<MidiDevice> list, Log &log)
        : list(std::move(list)), name_(std::move(name)), log_(log)
    {
    }

    // Public so a test can add devices after the list was taken.
    std::vector<MidiDevice> list;
    // When set, every call is still logged and then fails.
    bool failing = false;

    std::vector<MidiDevice> devices() override { return list; }
    MidiStatus open(const MidiDevice &device) override
    {
        return record("open " + device.id, MidiStep::Open);
    }
    MidiStatus close() override { return record("close", MidiStep::Close); }
    MidiStatus send(const MidiMessage &message) override
    {
        // Logs the status byte in decimal, so a program change on the first channel shows as 192.
        return record("send " + std::to_string(message.status()), MidiStep::Send);
    }
    MidiStatus stop() override { return record("stop", MidiStep::Stop); }
    MidiStatus play(std::span<const TimedMidiMessage> messages, MidiTiming) override
    {
        // Only the number of messages is logged, and the timing is ignored.
        return record("play " + std::to_string(messages.size()), MidiStep::Queue);
    }

private:
    // Each call is logged before it can fail, so a failed call still shows in the order.
    MidiStatus record(const std::string &call, MidiStep step)
    {
        log_.push_back(name_ + " " + call);
        if (!failing)
            return std::nullopt;
        return MidiError{step, name_ + " failed"};
    }

    std::string name_;
    Log &log_;
};

class Devices : public ::testing::Test
{
protected:
    Devices()
    {
        auto first = std::make_unique<FakeOutput>("synth",
                                                  std::vector<MidiDevice>{{"Synth", "synth"}}, log);
        auto second = std::make_unique<FakeOutput>(
            "alsa", std::vector<MidiDevice>{{"Port A", "alsa:20:0"}, {"Port B", "alsa:20:1"}}, log);
        // Pointers taken before the move stay valid as long as devices owns the outputs, which is
        // as long as the fixture lives.
        synth = first.get();
        alsa = second.get();
        std::vector<std::unique_ptr<MidiOutput>> backends;
        backends.push_back(std::move(first));
        backends.push_back(std::move(second));
        devices = std::make_unique<MidiDevices>(std::move(backends));
    }

    Log log;
    FakeOutput *synth = nullptr;
    FakeOutput *alsa = nullptr;
    std::unique_ptr<MidiDevices> devices;
};

TEST_F(Devices, TheSynthesizersDevicesComeFirstThenTheSequencers)
{
    // The synth's one device comes first, then alsa's two, in backend order.
    const auto list = devices->devices();
    ASSERT_EQ(list.size(), 3u);
    const char *const opens[] = {"synth open synth", "alsa open alsa:20:0", "alsa open alsa:20:1"};
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(list[i].name);
        log.clear();
        ASSERT_FALSE(devices->open(list[i]));
        EXPECT_EQ(log.back(), opens[i]);
    }
    log.clear();
    // alsa:20:1 was opened last. An unknown id closes it first and then opens nothing, so no open
    // appears in the log.
    const MidiStatus unknown = devices->open({"Gone", "alsa:99:0"});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->text, "There is no such MIDI output device.");
    EXPECT_EQ(log, Log{"alsa close"}) << "the open device is closed first";
}

// A device chosen from a list keeps meaning that device however the list
// changes meanwhile: it is known by its id, not its place.
TEST_F(Devices, DevicesAreFoundByTheirIdsAlsoWhenTheyAppearLater)
{
    ASSERT_EQ(devices->devices().size(), 3u);
    // Added after the list was taken, yet open still finds it, so ids are looked up at the time of
    // opening.
    synth->list.push_back({"Second synth", "synth2"});
    ASSERT_FALSE(devices->open({"Port A", "alsa:20:0"}));
    EXPECT_EQ(log.back(), "alsa open alsa:20:0");
    ASSERT_FALSE(devices->open({"Second synth", "synth2"}));
    EXPECT_EQ(log.back(), "synth open synth2");
}

TEST_F(Devices, CallsGoToTheOpenDeviceAndOpeningAnotherClosesItFirst)
{
    ASSERT_FALSE(devices->open({"Port B", "alsa:20:1"}));
    const auto events = test::Timed({test::On(0, 40), test::Off(10, 40)});
    devices->send(MidiMessage::ProgramChange(27));
    devices->stop();
    devices->play(events, {64, 320000});
    // Opening the synth closes the alsa port first.
    ASSERT_FALSE(devices->open({"Synth", "synth"}));
    devices->stop();
    devices->close();
    EXPECT_EQ(log,
              (Log{"alsa open alsa:20:1", "alsa send 192", "alsa stop", "alsa play 2", "alsa close",
                   "synth open synth", "synth stop", "synth close"}));
    // After close, MidiDevices answers every call with an error of its own.
    test::ExpectEveryCallFailsWhileClosed(*devices);
}

TEST_F(Devices, BackendErrorsKeepTheirOwnTextsAndAFailedOpenLeavesNothingOpen)
{
    // After the failed synth open, the alsa open is still forwarded. Stop then finds nothing open,
    // so neither failed open was kept.
    synth->failing = alsa->failing = true;
    const MidiStatus synthError = devices->open({"Synth", "synth"});
    const MidiStatus alsaError = devices->open({"Port A", "alsa:20:0"});
    ASSERT_TRUE(synthError && alsaError);
    EXPECT_EQ(synthError->text, "synth failed");
    EXPECT_EQ(alsaError->text, "alsa failed");
    const MidiStatus stopped = devices->stop();
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->text, "No MIDI output device is open.");
}

} // namespace
} // namespace fretscape
