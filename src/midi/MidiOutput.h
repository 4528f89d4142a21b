#pragma once
// The program's way out to a MIDI synthesizer: a list of output devices, one
// of which is open at a time, that takes short messages at once and plays a
// buffer of timed events on its own clock. Backends: the built-in
// synthesizer, the ALSA sequencer, and recording outputs for the driver and
// the tests.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace fretscape {

// The result of a call: 0 for success, anything else an error whose text
// errorText gives.
using MidiResult = int;
inline constexpr MidiResult MidiOk = 0;

// A stream event in a buffer: 12 bytes, little-endian: the ticks since the
// previous event (4 bytes; the first event: since the start), a stream
// identifier (4 bytes, 0), then status, note, velocity and an event type
// byte (0, a short message).
inline constexpr std::size_t StreamEventSize = 12;

// Status + 256 x first data byte + 65536 x second data byte.
constexpr std::uint32_t PackShortMessage(int status, int data1, int data2)
{
    return static_cast<std::uint32_t>(status & 0xFF)
        + 256u * static_cast<std::uint32_t>(data1 & 0xFF)
        + 65536u * static_cast<std::uint32_t>(data2 & 0xFF);
}

class MidiOutput
{
public:
    virtual ~MidiOutput() = default;

    virtual int deviceCount() = 0;
    // The product name of device n as the backend reports it.
    virtual std::string deviceName(int n) = 0;

    // Opens device n (closing one that is open) as the stream.
    virtual MidiResult open(int device) = 0;
    virtual MidiResult close() = 0;
    // A short message, sent at once.
    virtual MidiResult sendShort(std::uint32_t message) = 0;

    // Ends what the stream plays: pending events dropped, sounding notes silenced.
    virtual MidiResult stop() = 0;
    // Holds the stream; events queued afterwards wait for restart.
    virtual MidiResult pause() = 0;
    virtual MidiResult setTimeDivision(int ticksPerQuarter) = 0;
    virtual MidiResult setTempo(int microsecondsPerQuarter) = 0;
    // Makes the buffer ready to be queued, and releases it again.
    virtual MidiResult prepare(std::span<const std::uint8_t> buffer) = 0;
    virtual MidiResult unprepare() = 0;
    // Queues the events of a buffer (a whole number of stream events).
    virtual MidiResult queue(std::span<const std::uint8_t> events) = 0;
    // Plays what is queued, timed from now.
    virtual MidiResult restart() = 0;

    virtual std::string errorText(MidiResult code) = 0;
};

} // namespace fretscape
