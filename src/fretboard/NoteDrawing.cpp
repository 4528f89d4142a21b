/*
 * Maps a note's role and display mode to a style code through a fixed table, then maps a style
 * code to the picture list and 1-based picture number that draw it. Name styles pick by
 * note-letter rank, interval styles by interval-label rank, and the remaining styles use fixed
 * plain pictures.
 */
#include "fretboard/NoteDrawing.h"

#include <array>

namespace fretscape {

// Each role's enum value picks the row, so the Role order must match the row comments. For
// example, a tonic shown by interval reads row 1, column 2, which gives style 6.
StyleCode StyleFor(Role role, DisplayMode mode)
{
    // [role][display]: colour only, note names, intervals.
    static constexpr std::array<std::array<StyleCode, 3>, 5> table = {{
        {10, 1, 5}, // ordinary
        {11, 2, 6}, // tonic
        {12, 3, 7}, // bass
        {13, 4, 8}, // drone
        {14, 15, 16}, // candidate
    }};
    return table[static_cast<std::size_t>(role)][static_cast<std::size_t>(mode)];
}

std::optional<NotePicture> PictureFor(StyleCode style, const NeckCell &cell)
{
    // Both ranks are computed up front, though each style uses at most one of them.
    const int name = NoteRank(cell.NoteLetter);
    const int interval = IntervalRank(cell.IntervalLabel);
    switch (style) {
    case 1: return NotePicture{PictureList::GulNavn, name};
    case 2: return NotePicture{PictureList::GronnNavn, name};
    case 3: return NotePicture{PictureList::RodNavn, name};
    case 4: return NotePicture{PictureList::HvitNavn, name};
    case 5: return NotePicture{PictureList::GulIntervall, interval};
    // The tonic shown by interval uses the sixth plain picture, so its interval label is not read.
    case 6: return NotePicture{PictureList::GulGronnRodHvit, 6};
    case 7: return NotePicture{PictureList::RodIntervall, interval};
    case 8: return NotePicture{PictureList::HvitIntervall, interval};
    case 10: return NotePicture{PictureList::GulGronnRodHvit, 1};
    case 11: return NotePicture{PictureList::GulGronnRodHvit, 2};
    case 12: return NotePicture{PictureList::GulGronnRodHvit, 3};
    case 13: return NotePicture{PictureList::GulGronnRodHvit, 4};
    case 14: return NotePicture{PictureList::GulGronnRodHvit, 5};
    case 15: return NotePicture{PictureList::GraaNavn, name};
    case 16: return NotePicture{PictureList::GraaIntervall, interval};
    default: return std::nullopt;
    }
}

std::optional<Role> RedrawRoleOf(const NeckCell &cell)
{
    // This priority differs from the table's row order: bass and drone win over ordinary and
    // tonic.
    for (const Role role :
         {Role::Bass, Role::Drone, Role::Ordinary, Role::Tonic, Role::Candidate}) {
        if (cell.hasRole(role))
            return role;
    }
    return std::nullopt;
}

} // namespace fretscape
