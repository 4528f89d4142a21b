#pragma once
// Which note-button picture shows a note in a given role and display mode.

#include "core/Fretboard.h"

#include <cstdint>
#include <optional>

namespace fretscape {

// The ten picture lists of a note-button set, in the row order of the strip.
enum class PictureList {
    GulGronnRodHvit, // plain yellow, green, red, blue, brown; green with "1"
    GulNavn, // yellow with note names
    GulIntervall, // yellow with intervals
    GronnNavn, // green with note names
    RodNavn, // red with note names
    RodIntervall, // red with intervals
    HvitNavn, // drone colour with note names
    HvitIntervall, // drone colour with intervals
    GraaNavn, // candidate colour with note names
    GraaIntervall, // candidate colour with intervals
};
inline constexpr int PictureListCount = 10;

constexpr int PicturesInList(PictureList list)
{
    return list == PictureList::GulGronnRodHvit ? 6 : 12;
}

enum class DisplayMode { ColourOnly, NoteNames, Intervals };

// Style codes 1..16 select what a note-button drawing does; 9 erases.
using StyleCode = std::uint8_t;
inline constexpr StyleCode EraseStyle = 9;

StyleCode StyleFor(Role role, DisplayMode mode);

// Styles whose picture is chosen by the interval to the tonic, which the
// drawing refreshes first.
constexpr bool StyleShowsIntervalLabel(StyleCode style)
{
    return style == 5 || style == 7 || style == 8 || style == 16;
}

struct NotePicture {
    PictureList list;
    int number; // 1-based within the list
    bool operator==(const NotePicture &) const = default;
};

// The picture a style draws for a cell, with its interval label already
// refreshed; nothing for the erase style and for codes outside 1..16.
std::optional<NotePicture> PictureFor(StyleCode style, const NeckCell &cell);

// The role a redraw of all shown notes gives a cell: the first of bass,
// drone, ordinary, tonic, candidate that it has.
std::optional<Role> RedrawRoleOf(const NeckCell &cell);

} // namespace fretscape
