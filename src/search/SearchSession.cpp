// The chord and polychord searches as the window runs them, and the result
// list: choosing a line lays its chord out, "Your chord" brings the marks back.

#include "search/SearchSession.h"

#include "core/ChordTable.h"
#include "core/MainTexts.h"
#include "core/NeckPainter.h"
#include "core/Switches.h"
#include "search/Placement.h"

#include <new>
#include <set>

namespace fretscape {

SearchSession::SearchSession(Fretboard &board, Switchboard &switches, EntryState &entry,
                             NeckPainter &painter, const ChordTable &chords,
                             SurfaceDisplay &surface, ControlDisplay &controls, ListDisplay &lists,
                             Messages &messages)
    : board_(board), switches_(switches), entry_(entry), painter_(painter), chords_(chords),
      surface_(surface), controls_(controls), lists_(lists), messages_(messages),
      deviationIndex_(ExactIntervalsIndex)
{
}

int SearchSession::Deviation() const
{
    return ExactIntervalsIndex - deviationIndex_;
}

// ---------------------------------------------------------------------------
// Searches

int SearchSession::MarkedClasses(bool dronesCount) const
{
    int mask = 0;
    for (const NeckCell &c : board_) {
        if (c.Active || (dronesCount && c.Drone))
            mask |= 1 << NoteSemitone(c.NoteLetter);
    }
    return mask;
}

// A search works on, with the window handling its events every so often;
// the Stop button pressed meanwhile ends it.
KeepGoing SearchSession::Pacer()
{
    return [this, lastYield = std::chrono::steady_clock::now()]() mutable {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastYield < yieldInterval_)
            return true;
        busy_ = true;
        lists_.resultLinesAdded();
        messages_.processEvents();
        lastYield = std::chrono::steady_clock::now();
        return !stopRequested_;
    };
}

void SearchSession::BeginSearch()
{
    // Without a tonic the list's chords cannot be shown by intervals.
    if (!entry_.TonicKnown() && chordListMode_)
        switches_.TakeAwayIntervals();
    if (chordListMode_)
        LeaveChordListMode();
}

// Room for every line a search may find, taken once: growing the list
// while a search runs would hold the window up for tens of milliseconds at
// a time. The memory is only used as lines arrive.
void SearchSession::MakeRoomForLines()
{
    if (entries_.capacity() >= SearchLineLimit)
        return;
    try {
        entries_.reserve(SearchLineLimit);
    } catch (const std::bad_alloc &) {
        // The list then grows as it goes.
    }
}

void SearchSession::EndSearch(Control button, SearchEnd end)
{
    if (!entries_.empty()) {
        hasYourChord_ = true;
        board_.SaveTo(savedBoard_);
    }
    kept_ = entry_.references();
    searchMode_ = entry_.mode();
    for (const Control c :
         {Control::LeftArrow, Control::RightArrow, Control::UpArrow, Control::DownArrow, button})
        controls_.setControlEnabled(c, true);
    stopRequested_ = busy_ = searching_ = false;
    lists_.resultListChanged();
    if (end == SearchEnd::LineLimit)
        messages_.message(LineLimitMessage(static_cast<long long>(entries_.size())),
                          MessageIcon::Information);
}

void SearchSession::ChordSearch()
{
    searching_ = true;
    const Fretboard remembered = board_;
    BeginSearch();
    controls_.setControlEnabled(Control::ChordsButton, false);
    messages_.processEvents();

    ChordSearchInput in;
    in.tonicClass = entry_.TonicKnown() ? NoteSemitone(board_.tonicCell().NoteLetter) : -1;
    in.bassClass = board_.BassSet ? NoteSemitone(board_.bassCell().NoteLetter) : -1;
    const bool dronesCount = switches_.On(SwitchId::IncludeDrones)
        && (entry_.Is(EntryMode::Pencil) || entry_.Is(EntryMode::LogicalMove));
    in.marked = MarkedClasses(dronesCount);
    for (const int c : {in.tonicClass, in.bassClass}) {
        if (c >= 0)
            in.marked &= ~(1 << c);
    }
    in.deviation = Deviation();
    in.exact = switches_.On(SwitchId::ExactSearch);
    in.tonicAmongActive = switches_.On(SwitchId::TonicAmongActive);
    in.allowBassChords = switches_.On(SwitchId::AllowBassChords);
    in.allowChords = switches_.On(SwitchId::AllowChords);
    in.allowScales = switches_.On(SwitchId::AllowScales);

    ClearResults();
    MakeRoomForLines();
    const SearchEnd end = fretscape::ChordSearch(chords_, in, entries_, Pacer(), lineLimit_);

    // The descriptors the search began with are left as they were.
    board_.TonicFret = remembered.TonicFret;
    board_.TonicString = remembered.TonicString;
    board_.TonicPosition = remembered.TonicPosition;
    board_.TonicSet = remembered.TonicSet;
    board_.BassSet = remembered.BassSet;
    EndSearch(Control::ChordsButton, end);
}

void SearchSession::PolychordSearch()
{
    searching_ = true;
    BeginSearch();
    ClearResults();
    controls_.setControlEnabled(Control::PolychordsButton, false);

    const auto refuse = [this](std::string_view text) {
        searching_ = false;
        messages_.message(text, MessageIcon::Information);
        controls_.setControlEnabled(Control::PolychordsButton, true);
    };
    if (!(entry_.Is(EntryMode::LogicalMove) && entry_.tonicPlaced())) {
        if (board_.BassSet) {
            refuse(texts::NoBassInPolychords);
            return;
        }
        if (!entry_.TonicKnown()) {
            refuse(texts::TonicForPolychords);
            return;
        }
    }
    const NeckCell &tonic = board_.tonicCell();
    board_.TonicPosition = tonic.PositionIndex;

    // Each distinct letter once, as its interval above the tonic.
    PolychordInput in;
    in.mask = 1;
    std::set<NoteLetter> letters{tonic.NoteLetter};
    const bool dronesCount = switches_.On(SwitchId::IncludeDrones);
    for (const NeckCell &c : board_) {
        if ((c.Active || (dronesCount && c.Drone)) && letters.insert(c.NoteLetter).second)
            in.mask
                |= 1 << (IntervalRank(board_.IntervalBetween(tonic.PositionIndex, c.PositionIndex))
                         - 1);
    }
    in.tonicClass = NoteSemitone(tonic.NoteLetter);
    in.exact = switches_.On(SwitchId::ExactSearch);
    in.allowChords = switches_.On(SwitchId::AllowChords);
    in.allowScales = switches_.On(SwitchId::AllowScales);

    MakeRoomForLines();
    const SearchEnd end = fretscape::PolychordSearch(chords_, in, entries_, Pacer(), lineLimit_);
    EndSearch(Control::PolychordsButton, end);
}

// ---------------------------------------------------------------------------
// The result list

void SearchSession::ClearResults()
{
    entries_.clear();
    hasYourChord_ = false;
    chosen_ = -1;
    lists_.resultListChanged();
}

int SearchSession::lineCount() const
{
    if (chordListMode_)
        return chords_.ChordCount();
    return static_cast<int>(entries_.size()) + (hasYourChord_ ? 1 : 0);
}

std::string SearchSession::line(int k) const
{
    if (chordListMode_)
        return chords_.record(k + 1).Name;
    if (hasYourChord_) {
        if (k == 0)
            return std::string(texts::YourChord);
        --k;
    }
    return ResultLineText(chords_, entries_[static_cast<std::size_t>(k)]);
}

void SearchSession::EnterChordListMode()
{
    chordListMode_ = true;
    lists_.resultListChanged();
    if (!switches_[SwitchId::Intervals].Enabled)
        switches_.OfferIntervals(true);
    surface_.refreshWindow();
}

void SearchSession::LeaveChordListMode()
{
    chordListMode_ = false;
    controls_.setControlVisible(Control::ListButton, true);
    controls_.setControlVisible(Control::ListActiveButton, false);
}

void SearchSession::ClearMarks(bool labelsToo)
{
    for (NeckCell &c : board_) {
        c.clearMarks();
        if (labelsToo)
            c.IntervalLabel = '\0';
    }
}

void SearchSession::ChordListFirstPress(NeckCell &c)
{
    ClearMarks(false);
    entry_.MakeTonicReference(c);
    c.Tonic = c.Active = c.Shown = true;
    entry_.SetRoot(StringOf(c.PositionIndex), FretOf(c.PositionIndex));
    entry_.ForgetBass();
    if (!switches_[SwitchId::Intervals].Enabled)
        switches_.OfferIntervals(true);
    // With no entry chosen in the list there is no chord to lay out, only the tonic.
    if (chosen_ >= 0 && chosen_ < chords_.ChordCount())
        Lay(chords_.record(chosen_ + 1), entry_.rootString(), entry_.rootFret(), std::nullopt);
    painter_.RedrawPlacedNotes();
}

bool SearchSession::Choose(int k)
{
    chosen_ = k;
    if (k < 0 || k >= lineCount())
        return false;
    if (chordListMode_)
        return ChooseInChordList(k);
    if (k == 0) {
        BringBackYourChord();
        return true;
    }
    if (!switches_[SwitchId::Intervals].Enabled)
        switches_.OfferIntervals(true);
    // Results are shown in the pencil mode; "Your chord" returns to the search's mode.
    if (searchMode_ == entry_.mode() && !entry_.Is(EntryMode::Pencil))
        ReturnToPencil();
    surface_.refreshWindow();

    const ResultEntry entry = entries_[static_cast<std::size_t>(k - 1)];
    if (entry.SecondChordIndex != 0)
        ShowPolychord(entry);
    else if (entry_.Is(EntryMode::Pencil))
        ShowResult(entry);
    return true;
}

bool SearchSession::ChooseInChordList(int k)
{
    if (!entry_.TonicKnown())
        return false;
    ClearMarks(false);
    NeckCell &tonic = board_.tonicCell();
    tonic.Tonic = tonic.Active = tonic.Shown = true;
    Lay(chords_.record(k + 1), board_.TonicString, board_.TonicFret, std::nullopt);
    painter_.RedrawPlacedNotes();
    return true;
}

void SearchSession::ReturnToPencil()
{
    if (entry_.Is(EntryMode::Intervals))
        switches_.ShowIntervalSwitches(false);
    entry_.SetMode(EntryMode::Pencil);
    controls_.showModeButtons(EntryMode::Pencil);
}

// A result is laid out on a clear neck from the references the search
// kept, with no tonic or bass until it places its own.
void SearchSession::StartResult()
{
    ClearMarks(true);
    entry_.RestorePositions(kept_);
    entry_.ForgetTonicAndBass();
}

// A chord-list record (no octave role) or a result's record around its root.
void SearchSession::Lay(const ChordRecord &record, int string, int fret,
                        std::optional<Role> octaveRole)
{
    if (!board_.tuning().isStandard() && tunedPlacement_)
        tunedPlacement_(record, string, fret);
    else if (octaveRole)
        PlaceResultChord(board_, record, string, fret, *octaveRole);
    else
        PlaceChord(board_, record, string, fret);
}

// The root of a result line as the tonic, and its record around it.
void SearchSession::PlaceRoot(ShapePlace root, int record)
{
    NeckCell &tonic = board_.cell(root.string, root.offset);
    tonic.Tonic = tonic.Active = tonic.Shown = true;
    entry_.MakeTonicReference(tonic);
    entry_.SetRoot(root.string, root.offset);
    Lay(chords_.record(record), root.string, root.offset, Role::Tonic);
}

void SearchSession::ShowResult(const ResultEntry &entry)
{
    StartResult();
    const ResultPlaces places = PlacesOfResult(entry, board_);
    if (places.bassFret) {
        NeckCell &bass = board_.cell(1, *places.bassFret);
        bass.Bass = bass.Active = bass.Shown = true;
        entry_.MakeBassReference(bass);
    }
    PlaceRoot(places.root, entry.ChordIndex);
    painter_.RedrawPlacedNotes();
}

void SearchSession::ShowPolychord(const ResultEntry &entry)
{
    StartResult();
    const auto [lower, upper] = PlacesOfPolychord(entry, board_);
    PlaceRoot(lower, entry.ChordIndex);
    NeckCell &second = board_.cell(upper.string, upper.offset);
    second.Active = second.Ordinary = second.Shown = true;
    Lay(chords_.record(entry.SecondChordIndex), upper.string, upper.offset, Role::Ordinary);
    painter_.RedrawPlacedNotes();
}

// "Your chord": the marks and the mode the search was made with.
void SearchSession::BringBackYourChord()
{
    if (entry_.Is(EntryMode::Pencil) && searchMode_ != EntryMode::Pencil) {
        entry_.SetMode(searchMode_);
        if (searchMode_ == EntryMode::Intervals)
            switches_.ShowIntervalSwitches(true);
        controls_.showModeButtons(searchMode_);
    }
    surface_.refreshWindow();
    board_.RestoreFrom(savedBoard_);
    entry_.Restore(kept_);
    if (!board_.TonicSet && !entry_.tonicPlaced())
        switches_.TakeAwayIntervals();
    else
        switches_.OfferIntervals(true);
    painter_.RedrawPlacedNotes();
}

} // namespace fretscape
