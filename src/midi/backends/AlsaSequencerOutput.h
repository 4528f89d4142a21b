#pragma once
// MIDI devices reached through the ALSA sequencer: hardware MIDI ports and
// software synthesizers alike, every port another program offers for
// writing. Timed messages go through a sequencer queue of our own, so the
// kernel keeps time.

#include "midi/MidiOutput.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

struct _snd_seq;

namespace fretscape {

class AlsaSequencerOutput : public MidiOutput
{
public:
    AlsaSequencerOutput();
    ~AlsaSequencerOutput() override;
    AlsaSequencerOutput(const AlsaSequencerOutput &) = delete;
    AlsaSequencerOutput &operator=(const AlsaSequencerOutput &) = delete;

    // Device ids are "alsa:CLIENT:PORT".
    std::vector<MidiDevice> devices() override;
    MidiStatus open(const MidiDevice &device) override;
    MidiStatus close() override;
    MidiStatus send(const MidiMessage &message) override;
    MidiStatus stop() override;
    MidiStatus play(std::span<const TimedMidiMessage> messages, MidiTiming timing) override;

private:
    struct CloseSequencer {
        void operator()(_snd_seq *sequencer) const;
    };
    using Sequencer = std::unique_ptr<_snd_seq, CloseSequencer>;

    static Sequencer openSequencer(int &error);
    static std::vector<MidiDevice> listPorts(_snd_seq *sequencer);
    MidiStatus applyTiming(MidiTiming timing, MidiStep step);
    MidiStatus output(const MidiMessage &message, const std::int64_t *tick, MidiStep step);
    MidiStatus drain(MidiStep step);
    void silence();

    // While a device is open: our client, its port connected to the
    // device, and its queue.
    Sequencer sequencer_;
    int ownPort_ = -1;
    int queue_ = -1;
    // Notes turned on since the last silence, by channel.
    std::array<std::bitset<128>, 16> sounding_;
};

} // namespace fretscape
