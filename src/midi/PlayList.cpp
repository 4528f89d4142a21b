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
        const NeckCell &c = board.cellAt(strumDown ? i : PositionCount - 1 - i);
        // Drones always sound, whatever the search switches say.
        if (!c.Active && !c.Drone)
            continue;
        list.push_back({rest * counted, c.MidiNote, NoteOn});
        list.push_back({duration + rest * counted, c.MidiNote, NoteOff});
        ++counted;
    }
    // This exchange sort fixes the order of events of equal time.
    const std::size_t n = list.size();
    for (std::size_t p = 0; p < n; ++p) {
        for (std::size_t q = p; q < n; ++q) {
            if (list[q].Time < list[p].Time)
                std::swap(list[p], list[q]);
        }
    }
    if (n == 0 || !(0 < rest && rest < duration))
        return list;
    const std::size_t last = n - 1;
    std::vector<MidiEventRecord> kept;
    kept.reserve(n);
    for (std::size_t q = 0; q < n; ++q) {
        bool drop = false;
        if (list[q].Status == NoteOff && q < last) {
            for (std::size_t p = 0; p <= q && !drop; ++p) {
                drop = list[p].Status == NoteOn && list[p].Note == list[q].Note && p < last
                    && list[q].Time < list[p].Time + duration;
            }
        }
        if (!drop)
            kept.push_back(list[q]);
    }
    return kept;
}

std::size_t WriteStreamEvents(const std::vector<MidiEventRecord> &events, int velocity,
                              std::span<std::uint8_t> buffer)
{
    const auto put32 = [](std::uint8_t *at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    std::size_t written = 0;
    std::int32_t previous = 0;
    for (const MidiEventRecord &e : events) {
        if (written + StreamEventSize > buffer.size())
            break;
        std::uint8_t *at = buffer.data() + written;
        put32(at, static_cast<std::uint32_t>(e.Time - previous));
        put32(at + 4, 0);
        at[8] = static_cast<std::uint8_t>(e.Status);
        at[9] = static_cast<std::uint8_t>(e.Note);
        at[10] = static_cast<std::uint8_t>(velocity);
        at[11] = 0;
        previous = e.Time;
        written += StreamEventSize;
    }
    return written;
}

std::vector<MidiEventRecord> ReadStreamEvents(std::span<const std::uint8_t> bytes)
{
    std::vector<MidiEventRecord> events;
    std::int64_t time = 0;
    for (std::size_t at = 0; at + StreamEventSize <= bytes.size(); at += StreamEventSize) {
        std::uint32_t delta = 0;
        for (int i = 0; i < 4; ++i)
            delta |= static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
        time += delta;
        events.push_back({static_cast<std::int32_t>(time), bytes[at + 9], bytes[at + 8]});
    }
    return events;
}

} // namespace fretscape
