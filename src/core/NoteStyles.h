#pragma once
// Which note-button picture shows a note in a given role and display mode.

#include "core/Fretboard.h"

#include <cstdint>
#include <optional>

namespace fretscape {

// The ten picture lists of a note-button set, in the row order of the strip.
// Plain: the five colours without a label, then the tonic with "1". There
// is no list of tonics with intervals: a tonic's interval is always "1".
enum class PictureList {
    Plain,
    OrdinaryNames,
    OrdinaryIntervals,
    TonicNames,
    BassNames,
    BassIntervals,
    DroneNames,
    DroneIntervals,
    CandidateNames,
    CandidateIntervals,
};
inline constexpr int PictureListCount = 10;

constexpr int PicturesInList(PictureList list)
{
    return list == PictureList::Plain ? 6 : 12;
}

enum class DisplayMode { ColourOnly, NoteNames, Intervals };

// What drawing a note button does: a picture by role and label, or erasing
// the button. The numbers are the codes the drawing has always used.
enum class NoteStyle : std::uint8_t {
    NameOrdinary = 1,
    NameTonic = 2,
    NameBass = 3,
    NameDrone = 4,
    IntervalOrdinary = 5,
    // The tonic shows "1" whatever the display.
    IntervalTonic = 6,
    IntervalBass = 7,
    IntervalDrone = 8,
    Erase = 9,
    ColourOrdinary = 10,
    ColourTonic = 11,
    ColourBass = 12,
    ColourDrone = 13,
    ColourCandidate = 14,
    NameCandidate = 15,
    IntervalCandidate = 16,
};

NoteStyle StyleFor(Role role, DisplayMode mode);

// Styles whose picture is chosen by the interval to the tonic, which the
// drawing refreshes first.
constexpr bool StyleShowsIntervalLabel(NoteStyle style)
{
    return style == NoteStyle::IntervalOrdinary || style == NoteStyle::IntervalBass
        || style == NoteStyle::IntervalDrone || style == NoteStyle::IntervalCandidate;
}

struct NotePicture {
    PictureList list;
    int number; // 1-based within the list
    bool operator==(const NotePicture &) const = default;
};

// The picture a style draws for a cell, with its interval label already
// refreshed; nothing for the erase style and for values outside the styles.
std::optional<NotePicture> PictureFor(NoteStyle style, const NeckCell &cell);

// The role a redraw of all shown notes gives a cell: the first of bass,
// drone, ordinary, tonic, candidate that it has.
std::optional<Role> RedrawRoleOf(const NeckCell &cell);

} // namespace fretscape
