// The chord and polychord searches as the window runs them, and the result
// list: choosing a line lays its chord out, "Your chord" brings the marks back.

#include "app/Model.h"

#include <set>

namespace fretscape {

// ---------------------------------------------------------------------------
// Searches

void Model::DeviationChanged(int index)
{
    DeviationIndex = index;
}

// Builds a 12-bit mask of pitch classes: each active cell, and each drone when dronesCount is set,
// sets the bit of its letter's semitone, so a note repeated on several strings sets one bit.
int Model::MarkedClasses(bool dronesCount) const
{
    int mask = 0;
    for (const NeckCell &c : Board) {
        if (c.Active || (dronesCount && c.Drone))
            mask |= 1 << NoteSemitone(c.NoteLetter);
    }
    return mask;
}

// Copies only the six position fields. The tonic and bass set flags and the placed flags are left
// for the caller, and both callers in ResultChosen set them right after.
void Model::RestoreSavedPositions()
{
    Board.BassPosition = static_cast<std::int16_t>(Saved.BassPosition);
    Board.TonicPosition = static_cast<std::int16_t>(Saved.TonicPosition);
    Board.BassString = static_cast<std::int16_t>(Saved.BassString);
    Board.BassFret = static_cast<std::int16_t>(Saved.BassFret);
    Board.TonicFret = static_cast<std::int16_t>(Saved.TonicFret);
    Board.TonicString = static_cast<std::int16_t>(Saved.TonicString);
}

void Model::SaveDescriptors()
{
    // Brace-initialised in the order of the members of Saved's type, so these twelve values must
    // stay in that declaration order.
    Saved = {Board.TonicFret,    Board.TonicString, Board.TonicPosition,
             Board.TonicSet,     Board.BassFret,    Board.BassString,
             Board.BassPosition, Board.BassSet,     TonicPlaced,
             BassPlaced,         RootFret,          RootString};
}

// A search works on, with the window handling its events every so often;
// the Stop button pressed meanwhile ends it.
KeepGoing Model::SearchPacer()
{
    // lastYield starts when the pacer is made, so the first hand-over to the window comes one
    // SearchYieldInterval into the search, and every call before then returns true at once.
    return [this, lastYield = std::chrono::steady_clock::now()]() mutable {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastYield < SearchYieldInterval)
            return true;
        // While this is set, the Search, polychord and list handlers beep instead of starting anew
        // from inside processEvents.
        SearchBusy = true;
        // Sent before processEvents so the window can show the lines found so far.
        frontend_.resultListChanged();
        frontend_.processEvents();
        // Taken after the events are handled, so time spent in the window is not counted toward
        // the next interval.
        lastYield = std::chrono::steady_clock::now();
        // Read after the events, so a Stop pressed in this round ends the search now.
        return !StopRequested;
    };
}

void Model::BeginSearch()
{
    // Without a tonic the list's chords cannot be shown by intervals.
    if (!TonicKnown() && ChordListMode)
        TakeAwayIntervalDisplay();
    if (ChordListMode)
        LeaveChordListMode();
}

void Model::EndSearch(Control button)
{
    // ClearResultList cleared the flag before the search, so only a search that listed something
    // gets the "Your chord" row and a fretboard snapshot to go back to.
    if (!ResultEntries.empty()) {
        ResultsHaveYourChord = true;
        Board.SaveTo(SavedFretboard);
    }
    SaveDescriptors();
    // The first mode flag that is set wins; with none set, ModeNumber keeps its old value.
    if (PencilMode)
        ModeNumber = 1;
    else if (LogicalMoveMode)
        ModeNumber = 2;
    else if (AllNotesMode)
        ModeNumber = 3;
    else if (IntervalMode)
        ModeNumber = 4;
    else if (ChordMode)
        ModeNumber = 5;
    for (const Control c :
         {Control::GoingLeft, Control::GoingRight, Control::GoingUp, Control::GoingDown, button})
        frontend_.setControlEnabled(c, true);
    // Cleared before resultListChanged, so the redrawn list is no longer treated as busy.
    StopRequested = SearchBusy = SearchInProgress = false;
    frontend_.resultListChanged();
}

void Model::ChordSearch()
{
    // SearchBusy is set only by the pacer while it hands events to the window, so this catches a
    // press made during a running search.
    if (SearchBusy) {
        frontend_.beep();
        return;
    }
    SearchInProgress = true;
    // Only the tonic fields and the two set flags are taken back from this copy after the search;
    // the bass position fields are not.
    const fretscape::Fretboard remembered = Board;
    BeginSearch();
    frontend_.setControlEnabled(Control::Sok, false);
    frontend_.processEvents();

    ChordSearchInput in;
    // -1 tells the search there is no tonic (or, below, no bass); the search picks its passes by
    // which of the two are -1.
    in.tonicClass = TonicKnown() ? NoteSemitone(TonicLetter()) : -1;
    in.bassClass = Board.BassSet ? NoteSemitone(BassLetter()) : -1;
    // Unlike the polychord search, drones count here only in the pencil and logical-move modes.
    const bool dronesCount = SwitchOn(SwitchId::IncludeDrones) && (PencilMode || LogicalMoveMode);
    in.marked = MarkedClasses(dronesCount);
    // The tonic and bass are taken out of the marked mask because the search adds them back
    // itself, where each case needs them.
    for (const int c : {in.tonicClass, in.bassClass}) {
        if (c >= 0)
            in.marked &= ~(1 << c);
    }
    in.deviation = Deviation();
    in.exact = SwitchOn(SwitchId::ExactSearch);
    in.tonicAmongActive = SwitchOn(SwitchId::TonicAmongActive);
    in.allowBassChords = SwitchOn(SwitchId::AllowBassChords);
    in.allowChords = SwitchOn(SwitchId::AllowChords);
    in.allowScales = SwitchOn(SwitchId::AllowScales);

    ClearResultList();
    fretscape::ChordSearch(Chords, in, ResultEntries, SearchPacer());

    // Keeps the mask without the tonic and bass bits.
    SearchMask = in.marked;
    // The descriptors the search began with are left as they were.
    Board.TonicFret = remembered.TonicFret;
    Board.TonicString = remembered.TonicString;
    Board.TonicPosition = remembered.TonicPosition;
    Board.TonicSet = remembered.TonicSet;
    Board.BassSet = remembered.BassSet;
    EndSearch(Control::Sok);
}

void Model::PolychordSearch()
{
    if (SearchBusy) {
        frontend_.beep();
        return;
    }
    BeginSearch();
    ClearResultList();
    SearchInProgress = true;
    frontend_.setControlEnabled(Control::Command3, false);

    // The refusal paths never reach EndSearch, so this re-enables the button and clears
    // SearchInProgress itself; the list stays cleared.
    const auto refuse = [this](std::string_view text) {
        frontend_.message(text, MessageIcon::Information);
        frontend_.setControlEnabled(Control::Command3, true);
        SearchInProgress = false;
    };
    // In logical-move mode with a placed tonic, neither check is made.
    if (!(LogicalMoveMode && TonicPlaced)) {
        if (Board.BassSet) {
            refuse("Not allowed with bass note, red note, in this search");
            return;
        }
        if (!TonicKnown()) {
            refuse("You must select a tonic, green note, in this search");
            return;
        }
    }
    const NeckCell &tonic = Board.cell(Board.TonicString, Board.TonicFret);
    Board.TonicPosition = tonic.PositionIndex;

    // Each distinct letter once, as its interval above the tonic.
    PolychordInput in;
    // Bit 0 stands for the tonic itself.
    in.mask = 1;
    // Seeded with the tonic's letter, so that letter adds no second bit, and a letter marked on
    // several strings is counted once.
    std::set<NoteLetter> letters{tonic.NoteLetter};
    const bool dronesCount = SwitchOn(SwitchId::IncludeDrones);
    for (const NeckCell &c : Board) {
        // Each new letter sets the bit one below the rank of its interval above the tonic.
        if ((c.Active || (dronesCount && c.Drone)) && letters.insert(c.NoteLetter).second)
            in.mask
                |= 1 << (IntervalRank(IntervalBetween(tonic.PositionIndex, c.PositionIndex)) - 1);
    }
    in.tonicClass = NoteSemitone(tonic.NoteLetter);
    in.exact = ExactSearch;
    in.allowChords = SwitchOn(SwitchId::AllowChords);
    in.allowScales = SwitchOn(SwitchId::AllowScales);

    fretscape::PolychordSearch(Chords, in, ResultEntries, SearchPacer());
    SearchMask = in.mask;
    EndSearch(Control::Command3);
}

// ---------------------------------------------------------------------------
// The result list

void Model::ClearResultList()
{
    ResultEntries.clear();
    ResultsHaveYourChord = false;
    // With -1, ChordListFirstPress places only the tonic and no chord.
    List1Index = -1;
    frontend_.resultListChanged();
}

int Model::ResultListSize() const
{
    if (ChordListMode)
        return Chords.ChordCount();
    // Row 0 is "Your chord" when the flag is set, so the list is one longer than the results.
    return static_cast<int>(ResultEntries.size()) + (ResultsHaveYourChord ? 1 : 0);
}

std::string Model::ResultLine(int k) const
{
    // Rows count from 0 while records count from 1, so row k shows record k + 1.
    if (ChordListMode)
        return Chords.record(k + 1).Name;
    if (ResultsHaveYourChord) {
        if (k == 0)
            return "Your chord";
        // Moves past the "Your chord" row, so row 1 reads ResultEntries[0].
        --k;
    }
    return ResultLineText(Chords, ResultEntries[static_cast<std::size_t>(k)]);
}

void Model::ListButtonPressed()
{
    if (SearchBusy) {
        frontend_.beep();
        return;
    }
    ListAllChords();
    frontend_.setControlVisible(Control::SSCommand5, false);
    frontend_.setControlVisible(Control::SSCommand4, true);
}

void Model::ListAllChords()
{
    if (SearchBusy) {
        frontend_.beep();
        return;
    }
    ClearNeck();
    SelectEntryMode(EntryMode::Pencil);
    // Set before resultListChanged, so the list is redrawn as the chord names.
    ChordListMode = true;
    frontend_.resultListChanged();
    if (!Switches[SwitchId::Intervals].Enabled)
        EnableIntervalDisplay();
    frontend_.refreshWindow();
}

void Model::ChordListFirstPress(NeckCell &c)
{
    for (NeckCell &cell : Board)
        cell.clearMarks();
    MakeTonicReference(c);
    c.Tonic = c.Active = c.Shown = true;
    // The root is taken from the pressed cell's position, and PlaceChord uses it when a list entry
    // is chosen.
    RootString = StringOf(c.PositionIndex);
    RootFret = FretOf(c.PositionIndex);
    Board.BassSet = BassPlaced = false;
    if (!Switches[SwitchId::Intervals].Enabled)
        EnableIntervalDisplay();
    // With no entry chosen in the list there is no chord to lay out, only the tonic.
    if (List1Index >= 0 && List1Index < Chords.ChordCount())
        PlaceChord(List1Index + 1, RootString, RootFret);
    RedrawPlacedNotes();
    if (SwitchOn(SwitchId::AutoPlay))
        PlayNeck();
}

void Model::ResultEnding()
{
    if (SwitchOn(SwitchId::AutoPlay)) {
        PlayListReady = false;
        PlayNeck();
    }
    if (PianoShown)
        RedrawPiano();
}

void Model::ResultChosen(int k)
{
    // Stored before the busy check, so a row picked during a search is remembered even though
    // nothing is laid out.
    List1Index = k;
    if (SearchBusy) {
        frontend_.beep();
        return;
    }
    PlayListReady = false;
    // ResultListSize includes the "Your chord" row, so k = 0 passes here whenever that row exists.
    if (k < 0 || k >= ResultListSize())
        return;

    if (ChordListMode) {
        // In chord-list mode nothing is laid out until a tonic has been placed.
        if (!TonicKnown())
            return;
        for (NeckCell &c : Board)
            c.clearMarks();
        NeckCell &tonic = Board.cell(Board.TonicString, Board.TonicFret);
        tonic.Tonic = tonic.Active = tonic.Shown = true;
        PlaceChord(k + 1, Board.TonicString, Board.TonicFret);
        RedrawPlacedNotes();
        ResultEnding();
        return;
    }

    if (k >= 1) {
        if (!Switches[SwitchId::Intervals].Enabled)
            EnableIntervalDisplay();
        // Results are shown in the pencil mode; "Your chord" returns to the search's mode.
        bool backToPencil = false;
        // Only the mode the search was made in is left for pencil mode; ModeNumber follows
        // EndSearch's numbering, 4 being the interval mode.
        if (ModeNumber == 4 && IntervalMode) {
            IntervalMode = false;
            SetIntervalSwitchesVisible(false);
            backToPencil = true;
        } else if ((ModeNumber == 2 && LogicalMoveMode) || (ModeNumber == 3 && AllNotesMode)
                   || (ModeNumber == 5 && ChordMode)) {
            LogicalMoveMode = AllNotesMode = ChordMode = false;
            backToPencil = true;
        }
        if (backToPencil) {
            PencilMode = true;
            frontend_.showModeButtons(EntryMode::Pencil);
        }
        frontend_.refreshWindow();

        // Row k holds result k - 1, since row 0 is "Your chord".
        const ResultEntry &entry = ResultEntries[static_cast<std::size_t>(k - 1)];
        // A non-zero upper record marks a polychord line; this path returns without calling
        // ResultEnding.
        if (entry.SecondChordIndex != 0) {
            ShowPolychord(entry);
            return;
        }
        if (PencilMode) {
            for (NeckCell &c : Board) {
                c.clearMarks();
                c.IntervalLabel = '\0';
            }
            RestoreSavedPositions();
            // All four flags are cleared so that PlaceResult lays out only the entry, not earlier
            // tonic or bass marks.
            Board.TonicSet = Board.BassSet = TonicPlaced = BassPlaced = false;
            PlaceResult(entry);
            RedrawPlacedNotes();
        }
        ResultEnding();
        return;
    }

    // "Your chord": the marks and the mode the search was made with.
    if (PencilMode && ModeNumber != 1) {
        // Relies on EntryMode having the same numbers EndSearch gives ModeNumber: 2 logical move,
        // 3 all notes, 4 intervals, 5 chord.
        const auto mode = static_cast<EntryMode>(ModeNumber);
        PencilMode = false;
        LogicalMoveMode = mode == EntryMode::LogicalMove;
        AllNotesMode = mode == EntryMode::AllNotes;
        IntervalMode = mode == EntryMode::Intervals;
        ChordMode = mode == EntryMode::Chord;
        if (IntervalMode)
            SetIntervalSwitchesVisible(true);
        frontend_.showModeButtons(mode);
    }
    frontend_.refreshWindow();
    PlayListReady = false;
    // SavedFretboard was filled by EndSearch in the same search that made this row exist.
    Board.RestoreFrom(SavedFretboard);
    RestoreSavedPositions();
    Board.TonicSet = Saved.TonicSet;
    Board.BassSet = Saved.BassSet;
    TonicPlaced = Saved.TonicPlaced;
    BassPlaced = Saved.BassPlaced;
    RootFret = Saved.RootFret;
    RootString = Saved.RootString;
    // Interval labels need a tonic, either set on the board or placed.
    if (!Board.TonicSet && !TonicPlaced)
        TakeAwayIntervalDisplay();
    else
        EnableIntervalDisplay();
    RedrawPlacedNotes();
    ResultEnding();
}

} // namespace fretscape
