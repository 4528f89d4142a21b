/*
 * Tests how packed short MIDI messages are decoded and how a buffer of delta-timed events is
 * parsed into messages stamped with absolute ticks. The first test maps each packed word either to
 * its decoded fields or to a refusal. The second checks that deltas add up from the given start
 * tick and that an empty buffer leaves that tick unchanged. The third checks that a faulty buffer
 * yields only an error code: no messages, and the end tick still at the start.
 */
#include "midi/backends/StreamEvents.h"

#include "midi/backends/MidiTestSupport.h"

#include <gtest/gtest.h>

namespace fretscape {
namespace {

using test::StreamBytes;

TEST(ShortMessages, ChannelMessagesAreTakenApartAndOthersRefused)
{
    // One row per packed word; an empty decoded value means DecodeShortMessage must refuse it.
    struct Case {
        std::uint32_t packed;
        std::optional<ShortMessage> decoded;
    };
    // Pitch bend joins the two data bytes as first + second × 128, so 0 + 64 × 128 = 8192 and 127
    // + 127 × 128 = 16383. The refused rows are a status of 0x40, which lacks the high bit, the
    // system statuses 0xF8 and 0xF0, and data bytes of 128 or 255, which have the high bit set.
    const Case cases[] = {
        {PackShortMessage(0x90, 40, 100), ShortMessage{ShortKind::NoteOn, 0, 40, 100}},
        {PackShortMessage(0x8F, 45, 64), ShortMessage{ShortKind::NoteOff, 15, 45, 64}},
        {PackShortMessage(0xA3, 50, 7), ShortMessage{ShortKind::KeyPressure, 3, 50, 7}},
        {PackShortMessage(0xB0, 0, 1), ShortMessage{ShortKind::Controller, 0, 0, 1}},
        {PackShortMessage(0xB0, 7, 127), ShortMessage{ShortKind::Controller, 0, 7, 127}},
        // Program change and channel pressure have one data byte; a stray second is ignored.
        {PackShortMessage(0xC0, 27, 99), ShortMessage{ShortKind::ProgramChange, 0, 27, 0}},
        {PackShortMessage(0xD1, 90, 5), ShortMessage{ShortKind::ChannelPressure, 1, 90, 0}},
        // Pitch bend: least significant seven bits first.
        {PackShortMessage(0xE0, 0, 64), ShortMessage{ShortKind::PitchBend, 0, 8192, 0}},
        {PackShortMessage(0xE0, 127, 127), ShortMessage{ShortKind::PitchBend, 0, 16383, 0}},
        {PackShortMessage(0x40, 40, 100), std::nullopt},
        {PackShortMessage(0xF8, 0, 0), std::nullopt},
        {PackShortMessage(0xF0, 1, 2), std::nullopt},
        {PackShortMessage(0x90, 128, 100), std::nullopt},
        {PackShortMessage(0x90, 40, 255), std::nullopt},
    };
    for (const Case &c : cases) {
        // The packed word is printed with any failure, so the row that broke can be found.
        SCOPED_TRACE(c.packed);
        EXPECT_EQ(DecodeShortMessage(c.packed), c.decoded);
    }
}

TEST(StreamEvents, DeltasAddUpToAbsoluteTicksFromTheStartTick)
{
    // Each entry gives a delta and then the message bytes, which StreamBytes encodes into the
    // stream layout.
    const auto bytes = StreamBytes({
        {0, 0x90, 40, 100},
        {30, 0x90, 45, 90},
        {0x01020304, 0x80, 40, 0},
    });
    // Starting at 500, the ticks run 500 + 0 = 500, then 500 + 30 = 530, then 530 + 0x01020304.
    const ParsedEvents parsed = ParseStreamEvents(bytes, 500);
    ASSERT_EQ(parsed.error, MidiOk);
    const std::vector<TimedMessage> expected = {
        {500, {ShortKind::NoteOn, 0, 40, 100}},
        {530, {ShortKind::NoteOn, 0, 45, 90}},
        {530 + 0x01020304, {ShortKind::NoteOff, 0, 40, 0}},
    };
    EXPECT_EQ(parsed.messages, expected);
    // The end tick is the start plus the sum of all the deltas, which here is the last message's
    // tick.
    EXPECT_EQ(parsed.endTick, 530u + 0x01020304);

    // An empty buffer is not an error; the end tick stays at the start tick of 77.
    const ParsedEvents empty = ParseStreamEvents({}, 77);
    EXPECT_EQ(empty.error, MidiOk);
    EXPECT_TRUE(empty.messages.empty());
    EXPECT_EQ(empty.endTick, 77u);
}

// A buffer is taken whole or not at all, and the stream does not move on.
TEST(StreamEvents, AFaultyBufferIsRefusedWhole)
{
    const auto good = StreamBytes({{10, 0x90, 40, 100}});
    // Dropping the last byte of a valid one-event stream leaves the event incomplete.
    auto partial = good;
    partial.pop_back();
    struct Case {
        const char *name;
        std::vector<std::uint8_t> bytes;
        MidiResult error;
    };
    // In every faulty case except the first, a good event comes first, so the check shows that no
    // earlier event survives the refusal.
    const Case cases[] = {
        {"a byte short", partial, MidiErrorPartialEvent},
        {"an event that is not a short message",
         StreamBytes({{10, 0x90, 40, 100}, {10, 0x90, 45, 100, 1}}), MidiErrorUnknownEventType},
        {"a data byte where the status belongs",
         StreamBytes({{10, 0x90, 40, 100}, {10, 0x45, 100, 0}}), MidiErrorBadEventMessage},
        {"a system message", StreamBytes({{10, 0x90, 40, 100}, {0, 0xFF, 0, 0}}),
         MidiErrorBadEventMessage},
        {"beyond the 32-bit clock",
         StreamBytes({{0x7FFFFFFF, 0x90, 40, 100}, {0x7FFFFFFF, 0x80, 40, 0}}),
         MidiErrorStreamTooLong},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // In the last case the two deltas add up to 0xFFFFFFFE, and the start tick of 1000 pushes
        // the sum past 32 bits.
        const ParsedEvents parsed = ParseStreamEvents(c.bytes, 1000);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_TRUE(parsed.messages.empty());
        EXPECT_EQ(parsed.endTick, 1000u);
        // Each error code that a parse can return must have a text.
        EXPECT_TRUE(CommonMidiErrorText(c.error));
    }
}

} // namespace
} // namespace fretscape
