#pragma once
// What every backend needs to understand about what it is given: short
// messages taken apart, buffers of stream events turned into messages at
// absolute ticks, the stream's tick length, and the error codes and texts
// these share.

#include "midi/MidiOutput.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fretscape {

enum class ShortKind {
    NoteOff,
    NoteOn,
    KeyPressure,
    Controller,
    ProgramChange,
    ChannelPressure,
    PitchBend,
};

struct ShortMessage {
    ShortKind kind = ShortKind::NoteOff;
    int channel = 0;
    // Note, controller, program or pressure; for pitch bend the 14-bit value.
    int data1 = 0;
    // Velocity or controller value.
    int data2 = 0;

    bool operator==(const ShortMessage &) const = default;
};

// A channel message packed as PackShortMessage does; nothing for system
// messages, a status byte below 0x80 or a data byte above 127.
std::optional<ShortMessage> DecodeShortMessage(std::uint32_t message);

struct TimedMessage {
    std::uint64_t tick = 0;
    ShortMessage message;

    bool operator==(const TimedMessage &) const = default;
};

// Sequencer clocks count ticks in 32 bits; a stream further out than this
// is refused rather than wrapped.
inline constexpr std::uint64_t MaxStreamTick = 0x7FFFFFFF;

// Codes every backend uses alike; each backend numbers its own from
// FirstBackendError.
enum CommonMidiError : MidiResult {
    MidiErrorNotOpen = 1,
    MidiErrorNoSuchDevice,
    MidiErrorBadMessage,
    MidiErrorPartialEvent,
    MidiErrorUnknownEventType,
    MidiErrorBadEventMessage,
    MidiErrorStreamTooLong,
    MidiErrorBadDivision,
    MidiErrorBadTempo,
    FirstBackendError = 100,
};

// The common code's sentence; nothing for a code that is not one of them.
std::optional<std::string> CommonMidiErrorText(MidiResult code);

struct ParsedEvents {
    // All or nothing: empty when the buffer was refused.
    std::vector<TimedMessage> messages;
    // The tick of the last event (the start tick for an empty buffer).
    std::uint64_t endTick = 0;
    // MidiOk, or the common code saying why the buffer was refused.
    MidiResult error = MidiOk;
};

// The events of a buffer, the first delta counted from startTick.
ParsedEvents ParseStreamEvents(std::span<const std::uint8_t> bytes, std::uint64_t startTick = 0);

// Time division and tempo as the stream gives them; checked before use.
MidiResult CheckTimeDivision(int ticksPerQuarter);
MidiResult CheckTempo(int microsecondsPerQuarter);
double TicksPerSecond(int ticksPerQuarter, int microsecondsPerQuarter);

} // namespace fretscape
