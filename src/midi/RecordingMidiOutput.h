#pragma once
// A MIDI output that keeps what it is given instead of sounding it: the
// command-line driver's device 0 and the tests' view of what would be sent.

#include "midi/MidiOutput.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fretscape {

class RecordingMidiOutput : public MidiOutput
{
public:
    int deviceCount() override { return 1; }
    std::string deviceName(int) override { return "Recording output"; }

    MidiResult open(int device) override { return call("open " + std::to_string(device)); }
    MidiResult close() override { return call("close"); }
    MidiResult sendShort(std::uint32_t message) override
    {
        const MidiResult r = call("send " + std::to_string(message & 0xFF) + " "
                                  + std::to_string((message >> 8) & 0xFF) + " "
                                  + std::to_string((message >> 16) & 0xFF));
        sent.push_back(message);
        if (onSend)
            onSend(message);
        return r;
    }
    MidiResult stop() override { return call("stop"); }
    MidiResult pause() override { return call("pause"); }
    MidiResult setTimeDivision(int ticks) override
    {
        return call("division " + std::to_string(ticks));
    }
    MidiResult setTempo(int microseconds) override
    {
        return call("tempo " + std::to_string(microseconds));
    }
    MidiResult prepare(std::span<const std::uint8_t> buffer) override
    {
        return call("prepare " + std::to_string(buffer.size()));
    }
    MidiResult unprepare() override { return call("unprepare"); }
    MidiResult queue(std::span<const std::uint8_t> events) override
    {
        const MidiResult r = call("queue " + std::to_string(events.size()));
        queued.assign(events.begin(), events.end());
        if (onQueue)
            onQueue(events);
        return r;
    }
    MidiResult restart() override { return call("restart"); }
    std::string errorText(MidiResult code) override
    {
        return "recorded failure " + std::to_string(code);
    }

    // Every call in order ("open 0", "send 192 27 0", "queue 72", ...).
    std::vector<std::string> calls;
    std::vector<std::uint32_t> sent;
    std::vector<std::uint8_t> queued;
    // Calls (by their first word) that fail, with their codes.
    std::map<std::string, MidiResult> failing;
    std::function<void(std::uint32_t)> onSend;
    std::function<void(std::span<const std::uint8_t>)> onQueue;

private:
    MidiResult call(const std::string &what)
    {
        calls.push_back(what);
        const auto it = failing.find(what.substr(0, what.find(' ')));
        return it == failing.end() ? MidiOk : it->second;
    }
};

} // namespace fretscape
