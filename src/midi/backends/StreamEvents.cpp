/*
 * Turns raw stream buffers into timed channel messages. ParseStreamEvents walks fixed-size events
 * and adds each little-endian delta to a running absolute tick. It decodes each event's three
 * message bytes through DecodeShortMessage, and the first bad event refuses the whole buffer. The
 * file also holds the integer-code forms of the timing checks and the sentences for the shared
 * error codes.
 */
#include "midi/backends/StreamEvents.h"

namespace fretscape {

namespace {

// The value byte 11 of an event must hold; any other event kind is refused.
constexpr std::uint8_t ShortMessageEvent = 0;

std::uint32_t ReadLittleEndian32(std::span<const std::uint8_t> bytes)
{
    // The first byte is the lowest: bytes 0x10, 0x27, 0, 0 give 10000.
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8
        | static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

} // namespace

std::optional<ShortMessage> DecodeShortMessage(std::uint32_t message)
{
    // The status sits in the low byte, the first data byte above it and the second above that.
    const int status = static_cast<int>(message & 0xFF);
    const int data1 = static_cast<int>((message >> 8) & 0xFF);
    const int data2 = static_cast<int>((message >> 16) & 0xFF);
    // Below 0x80 a status is really a data byte; 0xF0 and up are system messages; data bytes use
    // seven bits.
    if (status < 0x80 || status >= 0xF0 || data1 > 127 || data2 > 127)
        return std::nullopt;

    ShortMessage decoded;
    decoded.channel = status & 0x0F;
    decoded.data1 = data1;
    decoded.data2 = data2;
    switch (status & 0xF0) {
    case 0x80: decoded.kind = ShortKind::NoteOff; break;
    case 0x90: decoded.kind = ShortKind::NoteOn; break;
    case 0xA0: decoded.kind = ShortKind::KeyPressure; break;
    case 0xB0: decoded.kind = ShortKind::Controller; break;
    case 0xC0:
        decoded.kind = ShortKind::ProgramChange;
        // These messages carry one data byte, so the second is zeroed; two equal messages then
        // compare equal whatever byte came along.
        decoded.data2 = 0;
        break;
    case 0xD0:
        decoded.kind = ShortKind::ChannelPressure;
        decoded.data2 = 0;
        break;
    default:
        decoded.kind = ShortKind::PitchBend;
        // The low seven bits come first: data1 0 and data2 0x40 give 8192, the centre of the
        // 14-bit range.
        decoded.data1 = data1 | data2 << 7;
        decoded.data2 = 0;
        break;
    }
    return decoded;
}

std::optional<std::string> CommonMidiErrorText(MidiResult code)
{
    switch (code) {
    case MidiErrorNotOpen: return "No MIDI output device is open.";
    case MidiErrorNoSuchDevice: return "There is no such MIDI output device.";
    case MidiErrorBadMessage: return "The MIDI message is not one this output can play.";
    case MidiErrorPartialEvent:
        return "The MIDI event buffer does not hold a whole number of events.";
    case MidiErrorUnknownEventType:
        return "The MIDI event buffer holds an event of a kind this output cannot play.";
    case MidiErrorBadEventMessage: return "The MIDI event buffer holds an invalid MIDI message.";
    case MidiErrorStreamTooLong: return "The MIDI events reach too far ahead to be played.";
    case MidiErrorBadDivision:
        return "The MIDI time division must be from 1 to 32767 ticks per quarter note.";
    case MidiErrorBadTempo:
        return "The MIDI tempo must be from 1 to 16777215 microseconds per quarter note.";
    // Codes from FirstBackendError on, and any other unknown code, give nothing, leaving the text
    // to the backend that owns them.
    default: return std::nullopt;
    }
}

ParsedEvents ParseStreamEvents(std::span<const std::uint8_t> bytes, std::uint64_t startTick)
{
    ParsedEvents parsed;
    parsed.endTick = startTick;
    // Every refusal returns the same empty result with endTick back at startTick, which keeps the
    // buffer all or nothing.
    const auto refuse = [&](MidiResult error) {
        parsed.messages.clear();
        parsed.endTick = startTick;
        parsed.error = error;
        return parsed;
    };
    // Refused before any event is read, so a buffer cut short never yields a partial list.
    if (bytes.size() % StreamEventSize != 0)
        return refuse(MidiErrorPartialEvent);

    parsed.messages.reserve(bytes.size() / StreamEventSize);
    std::uint64_t tick = startTick;
    for (std::size_t at = 0; at < bytes.size(); at += StreamEventSize) {
        const auto event = bytes.subspan(at, StreamEventSize);
        // Deltas accumulate: from start tick 0, deltas 100 and 50 give ticks 100 and 150.
        tick += ReadLittleEndian32(event.subspan(0, 4));
        // Tested after each addition, so the first event past the limit refuses the buffer,
        // whatever follows it.
        if (tick > MaxStreamTick)
            return refuse(MidiErrorStreamTooLong);
        // Bytes 4..7 name the stream; there is only one.
        if (event[11] != ShortMessageEvent)
            return refuse(MidiErrorUnknownEventType);
        // Bytes 8, 9 and 10 are the status and the two data bytes.
        const auto message = DecodeShortMessage(PackShortMessage(event[8], event[9], event[10]));
        if (!message)
            return refuse(MidiErrorBadEventMessage);
        parsed.messages.push_back({tick, *message});
    }
    // For an empty buffer the loop never runs, so this stays startTick.
    parsed.endTick = tick;
    return parsed;
}

MidiResult CheckTimeDivision(int ticksPerQuarter)
{
    return ticksPerQuarter >= 1 && ticksPerQuarter <= 0x7FFF ? MidiOk : MidiErrorBadDivision;
}

MidiResult CheckTempo(int microsecondsPerQuarter)
{
    return microsecondsPerQuarter >= 1 && microsecondsPerQuarter <= 0xFFFFFF ? MidiOk
                                                                             : MidiErrorBadTempo;
}

double TicksPerSecond(int ticksPerQuarter, int microsecondsPerQuarter)
{
    // The same formula as the MidiTiming form in Stream.cpp: 480 ticks per quarter at 500000
    // microseconds gives 960 ticks a second.
    return 1e6 * ticksPerQuarter / microsecondsPerQuarter;
}

} // namespace fretscape
