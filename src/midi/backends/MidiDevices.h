#pragma once
// All MIDI output devices as one list: the built-in synthesizer's first,
// then the ALSA sequencer's. Every call goes to the backend of the device
// that is open.

#include "midi/MidiOutput.h"

#include <memory>
#include <vector>

namespace fretscape {

class MidiDevices : public MidiOutput
{
public:
    // Usually a FluidSynthOutput and an AlsaSequencerOutput, in that order.
    explicit MidiDevices(std::vector<std::unique_ptr<MidiOutput>> backends);
    ~MidiDevices() override;
    MidiDevices(const MidiDevices &) = delete;
    MidiDevices &operator=(const MidiDevices &) = delete;

    std::vector<MidiDevice> devices() override;
    MidiStatus open(const MidiDevice &device) override;
    MidiStatus close() override;
    MidiStatus send(const MidiMessage &message) override;
    MidiStatus stop() override;
    MidiStatus play(std::span<const TimedMidiMessage> messages, MidiTiming timing) override;
    std::string soundOutput() const override;

private:
    // The backend that lists the device, asking afresh when the last
    // listing did not have it.
    MidiOutput *backendOf(const MidiDevice &device);

    std::vector<std::unique_ptr<MidiOutput>> backends_;
    // Which backend listed each device of the last listing.
    std::vector<std::pair<MidiDevice, MidiOutput *>> listed_;
    MidiOutput *open_ = nullptr;
};

} // namespace fretscape
