/*
 * Picks the help-bar line for whatever the pointer rests on and paints it through the frontend. A
 * control's object name is mapped to a HelpTarget by HelpTargetNamed, and PointerOn then asks
 * TextOf, whose choice can depend on the entry mode, on whether MIDI playback is available and on
 * the search session's chord-list mode. Pointer moves over the window's surface go through
 * SwitchTextAt, which hit-tests the drawn switches. Each call that would show text first checks
 * the help-text setting, and every path ends in Show, which repaints only when the text changes.
 */
#include "app/HelpBar.h"

#include "core/EntryState.h"
#include "core/MainTexts.h"
#include "midi/Playback.h"
#include "search/SearchSession.h"
#include "settings/Appearance.h"

#include <array>
#include <utility>

namespace fretscape {

namespace {

// Two names, SSCommand5 and SSCommand4, both lead to ListButton. TuningMenu and CapoMenu have no
// name here, so HelpTargetNamed never yields them.
constexpr std::array<std::pair<std::string_view, HelpTarget>, 32> TargetNames = {{
    {"SSCommand1", HelpTarget::ClearButton},
    {"SSCommand2", HelpTarget::PencilButton},
    {"LogiskFlytt", HelpTarget::LogicalMoveButton},
    {"AlleNoter", HelpTarget::AllNotesButton},
    {"IntervallerButt", HelpTarget::IntervalsButton},
    {"SSCommand3", HelpTarget::ChordButton},
    {"GoingRight", HelpTarget::RightArrow},
    {"GoingLeft", HelpTarget::LeftArrow},
    {"GoingUp", HelpTarget::UpArrow},
    {"GoingDown", HelpTarget::DownArrow},
    {"Sok", HelpTarget::ChordsButton},
    {"Command3", HelpTarget::PolychordsButton},
    {"Command1", HelpTarget::PlayButton},
    {"Command2", HelpTarget::StopButton},
    {"List1", HelpTarget::ResultList},
    {"SSCommand5", HelpTarget::ListButton},
    {"SSCommand4", HelpTarget::ListButton},
    {"Command4", HelpTarget::ListWithIntervalsButton},
    {"VSlider1", HelpTarget::VolumeSlider},
    {"PauseInterv", HelpTarget::RestSlider},
    {"NoteLengde", HelpTarget::DurationSlider},
    {"Piano", HelpTarget::PianoButton},
    {"Picture1", HelpTarget::Neck},
    {"TangenterBilde", HelpTarget::Keyboard},
    {"Avvik", HelpTarget::DeviationList},
    {"AkkordListe", HelpTarget::ChordList},
    {"OktavVelger", HelpTarget::OctaveList},
    {"Combo2", HelpTarget::BankList},
    {"Combo1", HelpTarget::DeviceList},
    {"ComboPatch", HelpTarget::InstrumentList},
    {"SoundIndicator", HelpTarget::SoundIndicator},
    {"NameLine", HelpTarget::NameLine},
}};

} // namespace

// A linear search that returns the first entry whose name matches exactly; a name not in the table
// gives nullopt.
std::optional<HelpTarget> HelpTargetNamed(std::string_view objectName)
{
    for (const auto &[name, target] : TargetNames) {
        if (name == objectName)
            return target;
    }
    return std::nullopt;
}

std::string_view HelpBar::TextOf(HelpTarget target) const
{
    namespace h = texts::help;
    // Pencil and LogicalMove enter notes string by string, so the up and down arrows and the neck
    // get texts of their own in these modes.
    const bool byString = entry_.Is(EntryMode::Pencil) || entry_.Is(EntryMode::LogicalMove);
    const bool midi = playback_.available();
    // A value outside the enum falls through to the empty text after the switch.
    switch (target) {
    case HelpTarget::ClearButton: return h::Clear;
    case HelpTarget::PencilButton: return h::Pencil;
    case HelpTarget::LogicalMoveButton: return h::LogicalMove;
    case HelpTarget::AllNotesButton: return h::AllNotes;
    case HelpTarget::IntervalsButton: return h::Intervals;
    case HelpTarget::ChordButton: return h::Chord;
    case HelpTarget::RightArrow: return h::NotesUpTheNeck;
    case HelpTarget::LeftArrow: return h::NotesDownTheNeck;
    case HelpTarget::UpArrow: return byString ? h::NotesDownAString : h::NotesUpTheNeck;
    case HelpTarget::DownArrow: return byString ? h::NotesUpAString : h::NotesDownTheNeckArrow;
    case HelpTarget::ChordsButton: return h::Chords;
    case HelpTarget::PolychordsButton: return h::Polychords;
    case HelpTarget::PlayButton: return h::Play;
    case HelpTarget::StopButton: return midi ? h::StopWithMidi : h::StopWithoutMidi;
    case HelpTarget::ResultList:
        return session_.chordListMode() ? h::ResultsInChordList : h::Results;
    case HelpTarget::ListButton: return h::List;
    case HelpTarget::ListWithIntervalsButton: return h::ListWithIntervals;
    case HelpTarget::VolumeSlider: return h::Volume;
    case HelpTarget::RestSlider: return h::Rest;
    case HelpTarget::DurationSlider: return h::Duration;
    case HelpTarget::PianoButton: return keyboardToggling_ ? std::string_view{} : h::Piano;
    // An empty text here is never shown as such, because PointerOn handles this target before it
    // calls TextOf.
    case HelpTarget::SoundIndicator: return {}; // made afresh, in PointerOn
    case HelpTarget::Neck:
    case HelpTarget::Keyboard:
        // In the remaining modes the neck and keyboard texts speak of the tonic; only AllNotes has
        // a text of its own.
        return byString                      ? h::NeckForPencil
            : entry_.Is(EntryMode::AllNotes) ? h::NeckForAllNotes
                                             : h::NeckForTonic;
    case HelpTarget::DeviationList: return h::Deviation;
    case HelpTarget::ChordList: return h::ChordList;
    // Without MIDI playback the four sound lists give no text, so pointing at them leaves the bar
    // unchanged.
    case HelpTarget::OctaveList: return midi ? h::Octave : std::string_view{};
    case HelpTarget::BankList: return midi ? h::Bank : std::string_view{};
    case HelpTarget::DeviceList: return midi ? h::Device : std::string_view{};
    case HelpTarget::InstrumentList: return midi ? h::Instrument : std::string_view{};
    case HelpTarget::NameLine: return h::NameLine;
    case HelpTarget::TuningMenu: return h::TuningMenu;
    case HelpTarget::CapoMenu: return h::CapoMenu;
    }
    return {};
}

void HelpBar::PointerOn(HelpTarget target)
{
    if (!appearance_.helpText())
        return;
    if (target == HelpTarget::SoundIndicator) {
        // The sound's own help text is shown even when it is empty, which clears the bar, unlike
        // the other targets.
        Show(playback_.Sound().helpText);
        return;
    }
    // A control without a text (the Piano button while the keyboard
    // appears) leaves the bar as it is.
    if (const std::string_view text = TextOf(target); !text.empty())
        Show(text);
}

// The first switch hit in this order, by the switches' present places
// whether shown or not.
std::string_view HelpBar::SwitchTextAt(int x, int y) const
{
    namespace h = texts::help;
    // The strum and Dong switches, and AutoPlay, are checked only with MIDI, matching the switches
    // that start-up draws.
    const bool midi = playback_.available();
    const auto hit = [&](SwitchId id) { return switches_.Hits(id, x, y); };
    if (midi) {
        for (const auto &[id, text] :
             {std::pair{SwitchId::StrumDown, h::StrumDown}, std::pair{SwitchId::Dong, h::Dong},
              std::pair{SwitchId::StrumUp, h::StrumUp}}) {
            if (hit(id))
                return text;
        }
    }
    for (const auto &[id, text] : {std::pair{SwitchId::TonicAmongActive, h::TonicAmongActive},
                                   std::pair{SwitchId::AllowBassChords, h::AllowBassChords},
                                   std::pair{SwitchId::IncludeDrones, h::IncludeDrones},
                                   std::pair{SwitchId::ExactSearch, h::ExactSearch},
                                   std::pair{SwitchId::ColourOnly, h::ColourOnly},
                                   std::pair{SwitchId::NoteNames, h::NoteNames},
                                   std::pair{SwitchId::Intervals, h::IntervalsDisplay}}) {
        if (hit(id))
            return text;
    }
    if (midi && hit(SwitchId::AutoPlay))
        return h::AutoPlay;
    for (const auto &[id, text] : {std::pair{SwitchId::AutoSearch, h::AutoSearch},
                                   std::pair{SwitchId::MoveTonic, h::MoveTonic},
                                   std::pair{SwitchId::AllowChords, h::AllowChords},
                                   std::pair{SwitchId::AllowScales, h::AllowScales}}) {
        if (hit(id))
            return text;
    }
    // The interval switches are checked as two column bands, x from 7 to 20 or 64 to 77 and y from
    // 292 to 395, all bounds exclusive. In Intervals mode, x = 10, y = 300 gives IntervalSwitches
    // when no switch above was hit.
    const bool inColumn = (6 < x && x < 21) || (63 < x && x < 78);
    if (entry_.Is(EntryMode::Intervals) && inColumn && 291 < y && y < 396)
        return h::IntervalSwitches;
    return {};
}

void HelpBar::PointerOnSurface(int x, int y)
{
    if (!appearance_.helpText())
        return;
    // An empty result means no switch was hit. Showing it clears the bar.
    const std::string_view text = SwitchTextAt(x, y);
    // During a search the bar keeps what a control said.
    if (!text.empty() || !session_.searching())
        Show(text);
}

void HelpBar::KeyboardToggling(bool toggling)
{
    // The flag is stored whatever the setting, so TextOf honours it even if help text is turned on
    // while the keyboard is toggling.
    keyboardToggling_ = toggling;
    // Turning the flag off repaints nothing; the bar stays clear until the next pointer event.
    if (toggling && appearance_.helpText())
        Show({});
}

void HelpBar::Show(std::string_view text)
{
    // Skipping an unchanged text avoids repainting on every pointer move. Wiped empties text_, so
    // the next Show after a background repaint always paints.
    if (text == text_)
        return;
    // The view is copied into the owned string, so the bar keeps its text when the source view
    // goes away.
    text_ = text;
    frontend_.paintHelpBar(text_);
}

} // namespace fretscape
