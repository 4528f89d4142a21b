/*
 * Maps a note's role and display mode to a note style, a style and cell to the picture that draws
 * it, and a cell to the role a redraw shows. StyleFor looks the style up in a table, and
 * PictureFor picks a picture list with a number taken from the cell's note letter or interval
 * label. RedrawRoleOf settles which one role a cell with several roles is drawn as.
 */
#include "core/NoteStyles.h"

#include <array>

namespace fretscape {

NoteStyle StyleFor(Role role, DisplayMode mode)
{
    using enum NoteStyle;
    // [role][display]: colour only, note names, intervals.
    static constexpr std::array<std::array<NoteStyle, 3>, 5> table = {{
        {ColourOrdinary, NameOrdinary, IntervalOrdinary},
        {ColourTonic, NameTonic, IntervalTonic},
        {ColourBass, NameBass, IntervalBass},
        {ColourDrone, NameDrone, IntervalDrone},
        {ColourCandidate, NameCandidate, IntervalCandidate},
    }};
    // Role picks the row and DisplayMode the column by their underlying values; for example
    // DisplayMode::Intervals is 2, the third column. Neither index is range-checked.
    return table[static_cast<std::size_t>(role)][static_cast<std::size_t>(mode)];
}

std::optional<NotePicture> PictureFor(NoteStyle style, const NeckCell &cell)
{
    using enum NoteStyle;
    // Both ranks are 1..12 and so match the 1-based numbers of the twelve-picture lists: 'G', at
    // index 3 of NoteLetters, becomes picture 4. A letter outside the alphabet gives 0.
    const int name = NoteRank(cell.NoteLetter);
    const int interval = IntervalRank(cell.IntervalLabel);
    switch (style) {
    case NameOrdinary: return NotePicture{PictureList::OrdinaryNames, name};
    case NameTonic: return NotePicture{PictureList::TonicNames, name};
    case NameBass: return NotePicture{PictureList::BassNames, name};
    case NameDrone: return NotePicture{PictureList::DroneNames, name};
    case IntervalOrdinary: return NotePicture{PictureList::OrdinaryIntervals, interval};
    // A tonic's interval is always "1", so it takes the sixth plain picture instead of an interval
    // list.
    case IntervalTonic: return NotePicture{PictureList::Plain, 6};
    case IntervalBass: return NotePicture{PictureList::BassIntervals, interval};
    case IntervalDrone: return NotePicture{PictureList::DroneIntervals, interval};
    case ColourOrdinary: return NotePicture{PictureList::Plain, 1};
    case ColourTonic: return NotePicture{PictureList::Plain, 2};
    case ColourBass: return NotePicture{PictureList::Plain, 3};
    case ColourDrone: return NotePicture{PictureList::Plain, 4};
    case ColourCandidate: return NotePicture{PictureList::Plain, 5};
    case NameCandidate: return NotePicture{PictureList::CandidateNames, name};
    case IntervalCandidate: return NotePicture{PictureList::CandidateIntervals, interval};
    // Erase, and any value that names no enumerator, leaves the switch and gets no picture.
    case Erase: break;
    }
    return std::nullopt;
}

std::optional<Role> RedrawRoleOf(const NeckCell &cell)
{
    // The order bass, drone, ordinary, tonic, candidate decides ties, so a cell that is both bass
    // and tonic redraws as bass.
    for (const Role role :
         {Role::Bass, Role::Drone, Role::Ordinary, Role::Tonic, Role::Candidate}) {
        if (cell.hasRole(role))
            return role;
    }
    return std::nullopt;
}

} // namespace fretscape
