#pragma once
// A MIDI output that keeps what it is given instead of sounding it: the
// command-line driver's device 0 and the tests' view of what would be sent.

#include "midi/MidiOutput.h"

namespace fretscape {

class RecordingMidiOutput : public MidiOutput
{
public:
    int deviceCount() override { return 1; }
    std::string deviceName(int) override { return "Recording output"; }
};

} // namespace fretscape
