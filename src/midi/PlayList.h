#pragma once
// The marked notes as a timed list of note-on and note-off events.

#include "core/Fretboard.h"
#include "midi/MidiOutput.h"

#include <cstdint>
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

// Every active or drone position in strum order (string 1 first when
// strumming down), each note starting `rest` ticks after the previous one
// and lasting `duration` ticks, sorted by time. A note started again while
// it still sounds keeps sounding until the note off of its last start.
std::vector<MidiEventRecord> BuildPlayList(const Fretboard &board, bool strumDown, int restTicks,
                                           int durationTicks);

// The events as the messages the output plays, note on and off alike with
// the velocity.
std::vector<TimedMidiMessage> PlayMessages(const std::vector<MidiEventRecord> &events,
                                           int velocity);

} // namespace fretscape
