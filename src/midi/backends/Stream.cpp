/*
 * The checks and the tick rate shared by every backend that plays a timed list, plus the errors
 * they give alike.
 */
#include "midi/backends/Stream.h"

namespace fretscape {

MidiStatus CheckStream(std::span<const TimedMidiMessage> messages, MidiTiming timing)
{
    // 32767 is the largest 15-bit time division, and 16777215 the largest tempo three bytes can
    // hold.
    if (timing.ticksPerQuarter < 1 || timing.ticksPerQuarter > 0x7FFF)
        return MidiError{MidiStep::TimeDivision,
                         "The MIDI time division must be from 1 to 32767 ticks per quarter note."};
    if (timing.microsecondsPerQuarter < 1 || timing.microsecondsPerQuarter > 0xFFFFFF)
        return MidiError{
            MidiStep::Tempo,
            "The MIDI tempo must be from 1 to 16777215 microseconds per quarter note."};
    for (const TimedMidiMessage &m : messages) {
        // Each tick is checked on its own; the list need not be in order.
        if (m.tick > MaxStreamTick)
            return MidiError{MidiStep::Queue, "The MIDI events reach too far ahead to be played."};
    }
    return std::nullopt;
}

double TicksPerSecond(MidiTiming timing)
{
    // 1e6 makes the sum floating point before dividing: 96 ticks per quarter at 250000
    // microseconds per quarter gives 384 ticks a second.
    return 1e6 * timing.ticksPerQuarter / timing.microsecondsPerQuarter;
}

MidiError NoSuchDevice()
{
    return {MidiStep::Open, "There is no such MIDI output device."};
}

MidiError NoDeviceOpen(MidiStep step)
{
    return {step, "No MIDI output device is open."};
}

} // namespace fretscape
