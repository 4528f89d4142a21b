#pragma once
// The program's way out to a MIDI synthesizer: a list of output devices, one
// of which is open at a time, that takes messages at once and plays a list
// of timed messages on its own clock. Backends: the built-in synthesizer,
// the ALSA sequencer, and recording outputs for the driver and the tests.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fretscape {

// The channel messages the program sends.
struct MidiMessage {
    enum class Kind : std::uint8_t { NoteOff, NoteOn, ControlChange, ProgramChange };

    Kind kind = Kind::NoteOff;
    std::uint8_t channel = 0;
    // Note, controller or program.
    std::uint8_t data1 = 0;
    // Velocity or controller value; 0 for a program change.
    std::uint8_t data2 = 0;

    static MidiMessage NoteOn(int note, int velocity) { return make(Kind::NoteOn, note, velocity); }
    static MidiMessage NoteOff(int note, int velocity)
    {
        return make(Kind::NoteOff, note, velocity);
    }
    static MidiMessage ControlChange(int controller, int value)
    {
        return make(Kind::ControlChange, controller, value);
    }
    static MidiMessage ProgramChange(int program) { return make(Kind::ProgramChange, program, 0); }

    // The status byte on the wire: 144 for a note on of channel 0, ...
    int status() const;
    bool operator==(const MidiMessage &) const = default;

private:
    static MidiMessage make(Kind kind, int data1, int data2)
    {
        return {kind, 0, static_cast<std::uint8_t>(data1 & 0x7F),
                static_cast<std::uint8_t>(data2 & 0x7F)};
    }
};

inline constexpr int BankSelectController = 0;
inline constexpr int ChannelVolumeController = 7;

// A message due so many ticks after the start of what is played.
struct TimedMidiMessage {
    std::uint32_t tick = 0;
    MidiMessage message;
    bool operator==(const TimedMidiMessage &) const = default;
};

// How long a tick is: ticks per quarter note and microseconds per quarter.
struct MidiTiming {
    int ticksPerQuarter = 96;
    int microsecondsPerQuarter = 500000;
};

struct MidiDevice {
    // As the list shows it.
    std::string name;
    // The backend's own name for it, stable while the device is there.
    std::string id;
    bool operator==(const MidiDevice &) const = default;
};

// What a failed call was doing, as the program's messages tell it.
enum class MidiStep { Open, Send, Stop, TimeDivision, Tempo, Queue, Start, Close };

struct MidiError {
    MidiStep step = MidiStep::Open;
    // The backend's sentence for the user.
    std::string text;
};

// Nothing on success.
using MidiStatus = std::optional<MidiError>;

class MidiOutput
{
public:
    virtual ~MidiOutput() = default;

    // The devices there are now.
    virtual std::vector<MidiDevice> devices() = 0;
    // Opens the device (closing one that is open).
    virtual MidiStatus open(const MidiDevice &device) = 0;
    virtual MidiStatus close() = 0;
    // Sends at once.
    virtual MidiStatus send(const MidiMessage &message) = 0;
    // Ends what is playing: pending messages dropped, sounding notes silenced.
    virtual MidiStatus stop() = 0;
    // Plays the messages, timed from now, instead of anything still playing.
    virtual MidiStatus play(std::span<const TimedMidiMessage> messages, MidiTiming timing) = 0;
    // What the open device sounds through when that is not the device
    // itself (the built-in synthesizer: "PulseAudio", "ALSA"); empty otherwise.
    virtual std::string soundOutput() const { return {}; }
};

} // namespace fretscape
