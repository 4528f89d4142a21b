#pragma once
// What the backends check before they play a list of timed messages, the
// length of a tick they share, and the errors they give alike.

#include "midi/MidiOutput.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace fretscape {

// Sequencer clocks count ticks in 32 signed bits; a list reaching further
// is refused rather than wrapped.
inline constexpr std::uint64_t MaxStreamTick = 0x7FFFFFFF;

// Why the timing or the messages cannot be played; nothing when they can.
// The failing step is the one the program's message names.
MidiStatus CheckStream(std::span<const TimedMidiMessage> messages, MidiTiming timing);

double TicksPerSecond(MidiTiming timing);

// A device id that no backend lists.
MidiError NoSuchDevice();
// A call that needs an open device while none is.
MidiError NoDeviceOpen(MidiStep step);

} // namespace fretscape
