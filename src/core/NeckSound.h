#pragma once
// What presses and moves on the neck ask of the sound: changed marks make
// the list to play stale, and a newly marked note may sound at once.

namespace fretscape {

class NeckSound
{
public:
    // The marks changed: the next play builds its list anew.
    virtual void Invalidate() = 0;
    // Whether pressing a new note may sound it now.
    virtual bool PreviewPossible() const = 0;
    // Sounds one note for a moment.
    virtual void PreviewNoteOn(int note) = 0;

protected:
    ~NeckSound() = default;
};

} // namespace fretscape
