// The driver's commands for naming what is marked: "shape" marks a voicing,
// "names" prints every name of what is marked, best first.

#include "Driver.h"

#include "naming/ChordNamer.h"
#include "naming/Shape.h"

#include <ostream>

namespace fretscape::cli {

void Driver::addNamingCommands()
{
    commands_["shape"] = [this](const Call &call) {
        const auto shape = naming::ParseShape(call.rest);
        if (!shape)
            throw BadCommand("shape: expected six frets (0..22) or x from string 1 to 6, not '"
                             + call.rest + "'");
        markShape(*shape);
    };
    commands_["names"] = [this](const Call &call) {
        if (!call.args.empty())
            throw BadCommand("names: takes no argument");
        const auto dictionary = naming::ChordDictionary::LibraryWith(model_.chordSets().table());
        const auto pitches = naming::SoundingPitches(model_.board(), model_.board().tuning());
        const auto names = naming::NameChord(pitches, dictionary);
        // The window's name line shows the first names of the same list.
        if (const auto shown = input_.shownNameLine()) {
            const naming::NameLineText line = naming::NameLineOf(names);
            if (shown->best != line.best || shown->others != line.others)
                throw BadCommand("names: the window's name line shows '" + shown->best + "', not '"
                                 + line.best + "'");
        }
        for (const naming::ChordName &name : names)
            out_ << name.Text << '\t' << name.RootName << '\t' << naming::IntervalList(name.Mask)
                 << '\t' << name.BassName << '\n';
    };
}

// As a user marks a voicing: pencil mode, Clear, then a press on each fretted string.
void Driver::markShape(const naming::Shape &shape)
{
    input_.pressModeButton(EntryMode::Pencil);
    input_.pressButton(Control::ClearButton);
    for (int s = 1; s <= StringCount; ++s) {
        const int fret = shape[static_cast<std::size_t>(s - 1)];
        if (fret == naming::Muted)
            continue;
        pressCell(MouseButton::Left, model_.board().cell(s, fret));
    }
}

} // namespace fretscape::cli
