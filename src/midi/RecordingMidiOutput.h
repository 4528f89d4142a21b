#pragma once
// A MIDI output that keeps what it is given instead of sounding it: the
// command-line driver's device and the tests' view of what would be sent.

#include "midi/MidiOutput.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fretscape {

class RecordingMidiOutput : public MidiOutput
{
public:
    std::vector<MidiDevice> devices() override { return {{"Recording output", "recording"}}; }

    MidiStatus open(const MidiDevice &device) override
    {
        return call("open " + device.id, MidiStep::Open);
    }
    MidiStatus close() override { return call("close", MidiStep::Close); }
    MidiStatus send(const MidiMessage &message) override
    {
        const MidiStatus status
            = call("send " + std::to_string(message.status()) + " " + std::to_string(message.data1)
                       + " " + std::to_string(message.data2),
                   MidiStep::Send);
        sent.push_back(message);
        if (onSend)
            onSend(message);
        return status;
    }
    MidiStatus stop() override { return call("stop", MidiStep::Stop); }
    MidiStatus play(std::span<const TimedMidiMessage> messages, MidiTiming timing) override
    {
        if (MidiStatus status
            = call("division " + std::to_string(timing.ticksPerQuarter), MidiStep::TimeDivision))
            return status;
        if (MidiStatus status
            = call("tempo " + std::to_string(timing.microsecondsPerQuarter), MidiStep::Tempo))
            return status;
        if (MidiStatus status = call("queue " + std::to_string(messages.size()), MidiStep::Queue))
            return status;
        played.assign(messages.begin(), messages.end());
        if (onPlay)
            onPlay(messages);
        return call("start", MidiStep::Start);
    }

    // Every call in order ("open recording", "send 192 27 0", "queue 6", ...).
    std::vector<std::string> calls;
    std::vector<MidiMessage> sent;
    // What the latest play was given.
    std::vector<TimedMidiMessage> played;
    // Calls (by their first word) that fail, with the number their text shows.
    std::map<std::string, int> failing;
    std::function<void(const MidiMessage &)> onSend;
    std::function<void(std::span<const TimedMidiMessage>)> onPlay;

private:
    MidiStatus call(const std::string &what, MidiStep step)
    {
        calls.push_back(what);
        const auto it = failing.find(what.substr(0, what.find(' ')));
        if (it == failing.end())
            return std::nullopt;
        return MidiError{step, "recorded failure " + std::to_string(it->second)};
    }
};

} // namespace fretscape
