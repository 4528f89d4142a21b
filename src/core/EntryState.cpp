// The entry mode and the tonic, bass and root references.

#include "core/EntryState.h"

namespace fretscape {

void EntryState::PlaceTonic(const NeckCell &c)
{
    // The string and fret are derived from the cell's position index and narrowed to the board's
    // 16-bit fields.
    board_.TonicString = static_cast<std::int16_t>(StringOf(c.PositionIndex));
    board_.TonicFret = static_cast<std::int16_t>(FretOf(c.PositionIndex));
    board_.TonicPosition = c.PositionIndex;
    tonicPlaced_ = true;
}

void EntryState::MakeTonicReference(const NeckCell &c)
{
    // Placing comes first; the board's TonicSet flag is what makes it the reference, and
    // TonicKnown needs both.
    PlaceTonic(c);
    board_.TonicSet = true;
}

void EntryState::MakeBassReference(const NeckCell &c)
{
    board_.BassString = static_cast<std::int16_t>(StringOf(c.PositionIndex));
    board_.BassFret = static_cast<std::int16_t>(FretOf(c.PositionIndex));
    board_.BassPosition = c.PositionIndex;
    board_.BassSet = true;
    bassPlaced_ = true;
}

void EntryState::MakeTonicReferenceByPress(const NeckCell &c)
{
    MakeTonicReference(c);
    // Only a press records the click position; MakeTonicReference alone leaves it as it was.
    tonicClickPosition_ = c.PositionIndex;
}

void EntryState::SetRoot(int string, int fret)
{
    rootString_ = string;
    rootFret_ = fret;
}

void EntryState::ForgetTonicAndBass()
{
    // Clears both the board's set flags and the placed flags, so TonicKnown turns false.
    board_.TonicSet = board_.BassSet = tonicPlaced_ = bassPlaced_ = false;
}

void EntryState::ForgetTonic()
{
    board_.TonicSet = tonicPlaced_ = false;
}

void EntryState::ForgetBass()
{
    board_.BassSet = bassPlaced_ = false;
}

void EntryState::PlaceLogicalRoot(int string, int fret)
{
    logicalRootPlaced_ = true;
    SetRoot(string, fret);
}

void EntryState::ClearDroneMarks()
{
    for (bool &mark : droneMarks_)
        mark = false;
}

NeckReferences EntryState::references() const
{
    // The order follows the field order of NeckReferences, which is filled by position.
    return {board_.TonicFret,    board_.TonicString, board_.TonicPosition,
            board_.TonicSet,     board_.BassFret,    board_.BassString,
            board_.BassPosition, board_.BassSet,     tonicPlaced_,
            bassPlaced_,         rootFret_,          rootString_};
}

void EntryState::RestorePositions(const NeckReferences &kept)
{
    // The kept ints are narrowed back to the board's 16-bit fields, and the set and placed flags
    // are left alone.
    board_.BassPosition = static_cast<std::int16_t>(kept.BassPosition);
    board_.TonicPosition = static_cast<std::int16_t>(kept.TonicPosition);
    board_.BassString = static_cast<std::int16_t>(kept.BassString);
    board_.BassFret = static_cast<std::int16_t>(kept.BassFret);
    board_.TonicFret = static_cast<std::int16_t>(kept.TonicFret);
    board_.TonicString = static_cast<std::int16_t>(kept.TonicString);
}

void EntryState::Restore(const NeckReferences &kept)
{
    // The mode, the tonic click position, the logical-root flag and the drone marks are not part
    // of NeckReferences, so they stay as they are.
    RestorePositions(kept);
    board_.TonicSet = kept.TonicSet;
    board_.BassSet = kept.BassSet;
    tonicPlaced_ = kept.TonicPlaced;
    bassPlaced_ = kept.BassPlaced;
    rootFret_ = kept.RootFret;
    rootString_ = kept.RootString;
}

} // namespace fretscape
