#include "midi/backends/MidiDevices.h"

#include "midi/backends/MidiTestSupport.h"
#include "midi/backends/StreamEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fretscape {
namespace {

using Log = std::vector<std::string>;

// A backend that writes every call into a log shared with the other one,
// with a result the test sets, so forwarding shows in the order of calls.
class FakeOutput : public MidiOutput
{
public:
    FakeOutput(std::string name, std::vector<std::string> names, Log &log)
        : devices(std::move(names)), name_(std::move(name)), log_(log)
    {
    }

    std::vector<std::string> devices;
    MidiResult result = MidiOk;

    int deviceCount() override { return static_cast<int>(devices.size()); }
    std::string deviceName(int n) override
    {
        return n >= 0 && n < deviceCount() ? devices[static_cast<std::size_t>(n)] : "";
    }
    MidiResult open(int device) override { return record("open " + std::to_string(device)); }
    MidiResult close() override { return record("close"); }
    MidiResult sendShort(std::uint32_t message) override
    {
        return record("sendShort " + std::to_string(message));
    }
    MidiResult stop() override { return record("stop"); }
    MidiResult pause() override { return record("pause"); }
    MidiResult setTimeDivision(int ticks) override
    {
        return record("setTimeDivision " + std::to_string(ticks));
    }
    MidiResult setTempo(int microseconds) override
    {
        return record("setTempo " + std::to_string(microseconds));
    }
    MidiResult prepare(std::span<const std::uint8_t> buffer) override
    {
        return record("prepare " + std::to_string(buffer.size()));
    }
    MidiResult unprepare() override { return record("unprepare"); }
    MidiResult queue(std::span<const std::uint8_t> events) override
    {
        return record("queue " + std::to_string(events.size()));
    }
    MidiResult restart() override { return record("restart"); }
    std::string errorText(MidiResult code) override
    {
        return name_ + " error " + std::to_string(code);
    }

private:
    MidiResult record(const std::string &call)
    {
        log_.push_back(name_ + " " + call);
        return result;
    }

    std::string name_;
    Log &log_;
};

class Devices : public ::testing::Test
{
protected:
    Devices()
    {
        auto first = std::make_unique<FakeOutput>("synth", std::vector<std::string>{"Synth"}, log);
        auto second = std::make_unique<FakeOutput>(
            "alsa", std::vector<std::string>{"Port A", "Port B"}, log);
        synth = first.get();
        alsa = second.get();
        devices = std::make_unique<MidiDevices>(std::move(first), std::move(second));
    }

    Log log;
    FakeOutput *synth = nullptr;
    FakeOutput *alsa = nullptr;
    std::unique_ptr<MidiDevices> devices;
};

TEST_F(Devices, TheSynthesizersDevicesComeFirstThenTheSequencers)
{
    EXPECT_EQ(devices->deviceCount(), 3);
    struct Case {
        int device;
        const char *name;
        const char *opens;
    };
    const Case cases[] = {
        {0, "Synth", "synth open 0"},
        {1, "Port A", "alsa open 0"},
        {2, "Port B", "alsa open 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        EXPECT_EQ(devices->deviceName(c.device), c.name);
        log.clear();
        ASSERT_EQ(devices->open(c.device), MidiOk);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), c.opens);
    }
    for (const int device : {-1, 3}) {
        SCOPED_TRACE(device);
        EXPECT_EQ(devices->deviceName(device), "");
        log.clear();
        EXPECT_EQ(devices->open(device), MidiErrorNoSuchDevice);
        EXPECT_EQ(log, Log{}) << "an invalid number must not close the open device";
    }
}

// A device that appears after the list was shown must not shift the
// numbers the user chose from.
TEST_F(Devices, NumbersKeepTheirMeaningUntilTheDevicesAreCountedAgain)
{
    ASSERT_EQ(devices->deviceCount(), 3);
    synth->devices.push_back("Second synth");
    EXPECT_EQ(devices->deviceName(1), "Port A");
    ASSERT_EQ(devices->open(1), MidiOk);
    EXPECT_EQ(log.back(), "alsa open 0");

    ASSERT_EQ(devices->deviceCount(), 4);
    EXPECT_EQ(devices->deviceName(1), "Second synth");
    EXPECT_EQ(devices->deviceName(3), "Port B");
}

TEST_F(Devices, CallsGoToTheOpenDeviceAndOpeningAnotherClosesItFirst)
{
    ASSERT_EQ(devices->open(2), MidiOk);
    const std::vector<std::uint8_t> events(24);
    devices->sendShort(PackShortMessage(0xC0, 27, 0));
    devices->stop();
    devices->pause();
    devices->setTimeDivision(64);
    devices->setTempo(320000);
    devices->prepare(events);
    devices->queue(events);
    devices->restart();
    devices->unprepare();
    ASSERT_EQ(devices->open(0), MidiOk);
    devices->stop();
    devices->close();
    EXPECT_EQ(log,
              (Log{"alsa open 1", "alsa sendShort 7104", "alsa stop", "alsa pause",
                   "alsa setTimeDivision 64", "alsa setTempo 320000", "alsa prepare 24",
                   "alsa queue 24", "alsa restart", "alsa unprepare", "alsa close", "synth open 0",
                   "synth stop", "synth close"}));
    test::ExpectEveryCallFailsWhileClosed(*devices);
}

TEST_F(Devices, BackendErrorsKeepTheirOwnTextsThoughBothUseTheSameCodes)
{
    synth->result = 100;
    alsa->result = 100;
    const MidiResult synthError = devices->open(0);
    const MidiResult alsaError = devices->open(1);
    EXPECT_NE(synthError, MidiOk);
    EXPECT_NE(alsaError, MidiOk);
    EXPECT_NE(synthError, alsaError);
    EXPECT_EQ(devices->errorText(synthError), "synth error 100");
    EXPECT_EQ(devices->errorText(alsaError), "alsa error 100");
    // The same error again gets the same code.
    EXPECT_EQ(devices->open(0), synthError);
    // A failed open leaves no device open.
    EXPECT_EQ(devices->stop(), MidiErrorNotOpen);
    EXPECT_EQ(devices->errorText(MidiErrorNotOpen), "No MIDI output device is open.");
}

} // namespace
} // namespace fretscape
