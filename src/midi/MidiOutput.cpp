/*
 * Builds a message's status byte from its kind and its channel.
 */
#include "midi/MidiOutput.h"

namespace fretscape {

int MidiMessage::status() const
{
    static constexpr int kinds[] = {0x80, 0x90, 0xB0, 0xC0};
    return kinds[static_cast<int>(kind)] | (channel & 0x0F);
}

} // namespace fretscape
