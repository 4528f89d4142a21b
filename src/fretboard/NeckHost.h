#pragma once
// What presses and moves on the neck ask of the program around them: the
// result list and the chord list's mode belong to the search, and a press
// made on the user's behalf goes through the whole press of the window.

#include "core/Frontend.h"

namespace fretscape {

// What a press made on the user's behalf updates when it is done.
struct PressUpdates {
    bool refreshNeck = true;
    bool redrawPiano = true;
};

class NeckHost
{
public:
    virtual void ClearResultList() = 0;
    virtual bool InChordListMode() const = 0;
    virtual void LeaveChordListMode() = 0;
    // A press at the button of the cell, as the user makes it.
    virtual void PressNeck(MouseButton button, int positionIndex, PressUpdates updates) = 0;

protected:
    ~NeckHost() = default;
};

} // namespace fretscape
