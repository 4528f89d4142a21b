#pragma once
// MIDI devices reached through the ALSA sequencer: hardware MIDI ports and
// software synthesizers alike, every port another program offers for
// writing. Timed events go through a sequencer queue of our own, so the
// kernel keeps time.

#include "midi/MidiOutput.h"
#include "midi/backends/StreamEvents.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct _snd_seq;

namespace fretscape {

class AlsaSequencerOutput : public MidiOutput
{
public:
    AlsaSequencerOutput();
    ~AlsaSequencerOutput() override;
    AlsaSequencerOutput(const AlsaSequencerOutput &) = delete;
    AlsaSequencerOutput &operator=(const AlsaSequencerOutput &) = delete;

    // Lists the ports afresh; deviceName and open use this list until the next call.
    int deviceCount() override;
    std::string deviceName(int n) override;

    MidiResult open(int device) override;
    MidiResult close() override;
    MidiResult sendShort(std::uint32_t message) override;

    MidiResult stop() override;
    MidiResult pause() override;
    MidiResult setTimeDivision(int ticksPerQuarter) override;
    MidiResult setTempo(int microsecondsPerQuarter) override;
    MidiResult prepare(std::span<const std::uint8_t> buffer) override;
    MidiResult unprepare() override;
    MidiResult queue(std::span<const std::uint8_t> events) override;
    MidiResult restart() override;

    std::string errorText(MidiResult code) override;

    enum Error : MidiResult {
        ErrorNoSequencer = FirstBackendError,
        ErrorPortFailed,
        ErrorConnectFailed,
        ErrorQueueFailed,
        ErrorTempoFailed,
        ErrorSendFailed,
    };

private:
    struct CloseSequencer {
        void operator()(_snd_seq *sequencer) const;
    };
    using Sequencer = std::unique_ptr<_snd_seq, CloseSequencer>;

    struct Port {
        int client = 0;
        int port = 0;
        std::string name;
    };

    enum class State { Stopped, Paused, Running };

    static Sequencer openSequencer(int &error);
    void listPorts(_snd_seq *sequencer);
    MidiResult applyTempo();
    MidiResult output(const ShortMessage &message, const std::int64_t *tick);
    MidiResult drain();
    MidiResult schedulePending();
    void silence();

    static std::string baseText(MidiResult code);
    MidiResult fail(MidiResult code, std::string detail = {});
    MidiResult failAlsa(MidiResult code, int alsaError);

    std::vector<Port> ports_;

    // While a device is open: our client, its port connected to the
    // device, and its queue.
    Sequencer sequencer_;
    int ownPort_ = -1;
    int queue_ = -1;

    int ticksPerQuarter_ = 96;
    int microsecondsPerQuarter_ = 500000;

    State state_ = State::Stopped;
    // Whether the queue has been started since the last stop; a pause only
    // holds its clock, so a restart continues it.
    bool queueStarted_ = false;
    // Queued events not yet handed to the queue, in stream ticks.
    std::vector<TimedMessage> pending_;
    std::uint64_t streamEnd_ = 0;
    // The queue tick of stream tick 0.
    std::int64_t origin_ = 0;
    // Notes turned on since the last silence, by channel.
    std::array<std::bitset<128>, 16> sounding_;

    std::map<MidiResult, std::string> details_;
};

} // namespace fretscape
