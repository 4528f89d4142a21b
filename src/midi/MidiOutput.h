#pragma once
// The program's way out to a MIDI synthesizer. Backends: the built-in
// synthesizer, the ALSA sequencer, and recording outputs for the driver and
// the tests.

#include <string>

namespace fretscape {

class MidiOutput
{
public:
    virtual ~MidiOutput() = default;

    virtual int deviceCount() = 0;
    // The product name of device n as the backend reports it.
    virtual std::string deviceName(int n) = 0;
};

} // namespace fretscape
