/*
 * Checks that CheckStream refuses a bad time division, a bad tempo or a last tick that is too
 * large, and names the refused step with a non-empty text, while valid inputs give no status. It
 * also checks the rate that TicksPerSecond derives.
 */
#include "midi/backends/Stream.h"

#include "midi/backends/MidiTestSupport.h"

#include <gtest/gtest.h>

namespace fretscape {
namespace {

using test::On;

TEST(Stream, TimingAndTicksAreCheckedBeforeAnythingPlays)
{
    struct Case {
        MidiTiming timing;
        std::uint32_t lastTick;
        std::optional<MidiStep> refused;
    };
    // Division 0 and 32768 are refused, as are tempo 0 and 0x1000000. A last tick of 0x7FFFFFFF
    // passes, but 0x80000000 is refused at the queue step.
    const Case cases[] = {
        {{64, 320000}, 0, std::nullopt},
        {{1, 1}, 0x7FFFFFFF, std::nullopt},
        {{0, 320000}, 0, MidiStep::TimeDivision},
        {{32768, 320000}, 0, MidiStep::TimeDivision},
        {{64, 0}, 0, MidiStep::Tempo},
        {{64, 0x1000000}, 0, MidiStep::Tempo},
        {{64, 320000}, 0x80000000u, MidiStep::Queue},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.timing.ticksPerQuarter << " "
                                          << c.timing.microsecondsPerQuarter << " " << c.lastTick);
        const auto messages = test::Timed({On(0, 40), On(c.lastTick, 45)});
        const MidiStatus status = CheckStream(messages, c.timing);
        ASSERT_EQ(status.has_value(), c.refused.has_value());
        if (status) {
            EXPECT_EQ(status->step, *c.refused);
            EXPECT_NE(status->text, "");
        }
    }
    // 64 ticks a quarter at 320000 µs a quarter gives 64 × 1000000 / 320000 = 200 ticks a second.
    EXPECT_DOUBLE_EQ(TicksPerSecond({64, 320000}), 200);
}

} // namespace
} // namespace fretscape
