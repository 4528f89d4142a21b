#pragma once
// The marked notes as a timed list of note-on and note-off events, and the
// stream buffer the MIDI output plays it from.

#include "core/Fretboard.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace fretscape {

struct MidiEventRecord {
    std::int32_t Time = 0; // ticks from the start, 5 ms each
    std::int32_t Note = 0;
    std::int32_t Status = 0; // 144 note on, 128 note off
    bool operator==(const MidiEventRecord &) const = default;
};

inline constexpr int NoteOn = 144;
inline constexpr int NoteOff = 128;
// Two events for each of the 138 positions.
inline constexpr std::size_t PlayListCapacity = 276;
inline constexpr std::size_t MidiBufferSize = 3312;

// Every active or drone position in strum order (string 1 first when
// strumming down), each note starting `rest` ticks after the previous one
// and lasting `duration` ticks, sorted by time. A note started again while
// it still sounds keeps sounding until the note off of its last start.
std::vector<MidiEventRecord> BuildPlayList(const Fretboard &board, bool strumDown, int restTicks,
                                           int durationTicks);

// Writes the events as 12-byte stream events with delta times and the given
// velocity; returns the number of bytes written.
std::size_t WriteStreamEvents(const std::vector<MidiEventRecord> &events, int velocity,
                              std::span<std::uint8_t> buffer);

// The events of a stream buffer with their times from the start.
std::vector<MidiEventRecord> ReadStreamEvents(std::span<const std::uint8_t> bytes);

} // namespace fretscape
