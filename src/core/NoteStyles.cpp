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
    return table[static_cast<std::size_t>(role)][static_cast<std::size_t>(mode)];
}

std::optional<NotePicture> PictureFor(NoteStyle style, const NeckCell &cell)
{
    using enum NoteStyle;
    const int name = NoteRank(cell.NoteLetter);
    const int interval = IntervalRank(cell.IntervalLabel);
    switch (style) {
    case NameOrdinary: return NotePicture{PictureList::GulNavn, name};
    case NameTonic: return NotePicture{PictureList::GronnNavn, name};
    case NameBass: return NotePicture{PictureList::RodNavn, name};
    case NameDrone: return NotePicture{PictureList::HvitNavn, name};
    case IntervalOrdinary: return NotePicture{PictureList::GulIntervall, interval};
    case IntervalTonic: return NotePicture{PictureList::GulGronnRodHvit, 6};
    case IntervalBass: return NotePicture{PictureList::RodIntervall, interval};
    case IntervalDrone: return NotePicture{PictureList::HvitIntervall, interval};
    case ColourOrdinary: return NotePicture{PictureList::GulGronnRodHvit, 1};
    case ColourTonic: return NotePicture{PictureList::GulGronnRodHvit, 2};
    case ColourBass: return NotePicture{PictureList::GulGronnRodHvit, 3};
    case ColourDrone: return NotePicture{PictureList::GulGronnRodHvit, 4};
    case ColourCandidate: return NotePicture{PictureList::GulGronnRodHvit, 5};
    case NameCandidate: return NotePicture{PictureList::GraaNavn, name};
    case IntervalCandidate: return NotePicture{PictureList::GraaIntervall, interval};
    case Erase: break;
    }
    return std::nullopt;
}

std::optional<Role> RedrawRoleOf(const NeckCell &cell)
{
    for (const Role role :
         {Role::Bass, Role::Drone, Role::Ordinary, Role::Tonic, Role::Candidate}) {
        if (cell.hasRole(role))
            return role;
    }
    return std::nullopt;
}

} // namespace fretscape
