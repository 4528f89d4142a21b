/*
 * Turns the board's active and drone cells into timed note-on and note-off records, sorted by
 * time. When notes overlap, note-offs are dropped for notes started again while still sounding.
 * PlayMessages converts the records into output messages with one velocity.
 */
#include "midi/PlayList.h"

#include "midi/MidiOutput.h"

#include <utility>

namespace fretscape {

std::vector<MidiEventRecord> BuildPlayList(const Fretboard &board, bool strumDown, int rest,
                                           int duration)
{
    std::vector<MidiEventRecord> list;
    int counted = 0;
    for (int i = 0; i < PositionCount; ++i) {
        // Strumming down walks positions in index order; otherwise it walks them in reverse.
        const NeckCell &c = board.cellAt(strumDown ? i : PositionCount - 1 - i);
        // Drones always sound, whatever the search switches say.
        if ((!c.Active && !c.Drone) || !board.playable(c.PositionIndex))
            continue;
        // The nth sounding note starts at rest * n. With rest 10 and duration 30, the notes start
        // at 0, 10 and 20 and end at 30, 40 and 50.
        list.push_back({rest * counted, c.MidiNote, NoteOn});
        list.push_back({duration + rest * counted, c.MidiNote, NoteOff});
        ++counted;
    }
    // This exchange sort fixes the order of events of equal time.
    const std::size_t n = list.size();
    // Each pass moves the earliest remaining event to position p.
    for (std::size_t p = 0; p < n; ++p) {
        for (std::size_t q = p; q < n; ++q) {
            if (list[q].Time < list[p].Time)
                std::swap(list[p], list[q]);
        }
    }
    // Notes overlap only when 0 < rest < duration, so only then are note-offs dropped.
    if (n == 0 || !(0 < rest && rest < duration))
        return list;
    const std::size_t last = n - 1;
    std::vector<MidiEventRecord> kept;
    kept.reserve(n);
    for (std::size_t q = 0; q < n; ++q) {
        bool drop = false;
        if (list[q].Status == NoteOff && q < last) {
            for (std::size_t p = 0; p <= q && !drop; ++p) {
                // A note-off falls within `duration` of a later start of the same note. For
                // example, the same note starts at 0 and 10 and ends at 30 and 40; the off at 30
                // is dropped. The last event is never dropped.
                drop = list[p].Status == NoteOn && list[p].Note == list[q].Note && p < last
                    && list[q].Time < list[p].Time + duration;
            }
        }
        if (!drop)
            kept.push_back(list[q]);
    }
    return kept;
}

std::vector<TimedMidiMessage> PlayMessages(const std::vector<MidiEventRecord> &events, int velocity)
{
    std::vector<TimedMidiMessage> messages;
    messages.reserve(events.size());
    for (const MidiEventRecord &e : events) {
        const MidiMessage message = e.Status == NoteOn ? MidiMessage::NoteOn(e.Note, velocity)
                                                       : MidiMessage::NoteOff(e.Note, velocity);
        messages.push_back({static_cast<std::uint32_t>(e.Time), message});
    }
    return messages;
}

} // namespace fretscape
