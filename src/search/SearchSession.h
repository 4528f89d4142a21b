#pragma once
// The searches as the window runs them, and the result list: what a search
// found, choosing a line to lay its chord out, "Your chord" to bring the
// user's own marks back, and the chord list's mode in which the list shows
// every record of the chord set instead.

#include "core/EntryState.h"
#include "core/Fretboard.h"
#include "core/Frontend.h"
#include "search/Search.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fretscape {

class ChordTable;
class NeckPainter;
struct ShapePlace;

class SearchSession
{
public:
    // chords: the chord set searched and listed.
    SearchSession(Fretboard &board, Switchboard &switches, EntryState &entry, NeckPainter &painter,
                  const ChordTable &chords, SurfaceDisplay &surface, ControlDisplay &controls,
                  ListDisplay &lists, Messages &messages);

    // While a search runs the window's events still run, and nearly every
    // command only beeps.
    bool busy() const { return busy_; }
    // A search is under way, also before its first pause.
    bool searching() const { return searching_; }
    // The Stop button while a search runs: it ends at its next pause.
    void RequestStop() { stopRequested_ = busy_; }

    // The deviation list's entry, and what it asks for: +N for N more
    // notes, 0 exact, -N for N fewer.
    int deviationIndex() const { return deviationIndex_; }
    void SetDeviationIndex(int index) { deviationIndex_ = index; }
    int Deviation() const;

    // The "Chords" and "Polychords" buttons.
    void ChordSearch();
    void PolychordSearch();

    int lineCount() const;
    std::string line(int k) const;
    // The line chosen last; -1 for none.
    int chosenLine() const { return chosen_; }
    void ClearResults();

    bool chordListMode() const { return chordListMode_; }

    // Lays a record out around a root on a neck the fixed shapes were not
    // made for (another tuning, a capo); the owner brings the voicing finder.
    using TunedPlacement = std::function<void(const ChordRecord &, int string, int fret)>;
    void SetTunedPlacement(TunedPlacement placement) { tunedPlacement_ = std::move(placement); }
    // The whole chord set in the list; a press on the neck then picks the tonic.
    void EnterChordListMode();
    void LeaveChordListMode();
    // The mode the last search was made in, to which "Your chord" returns.
    EntryMode searchMode() const { return searchMode_; }

    // The list's selection moved to line k.
    void Select(int k) { chosen_ = k; }
    // Lays out the chord of line k (or brings back the user's marks); false
    // when there was nothing to show.
    bool Choose(int k);
    // In the chord list's mode, a press while no tonic is set: the pressed
    // note becomes the tonic of the chosen record.
    void ChordListFirstPress(NeckCell &cell);

    // How long a search works before the window runs its events.
    void SetYieldInterval(std::chrono::milliseconds interval) { yieldInterval_ = interval; }
    // Where a search stops for want of memory, and says so.
    void SetLineLimit(std::size_t lines) { lineLimit_ = lines; }

private:
    void BeginSearch();
    void MakeRoomForLines();
    void EndSearch(Control button, SearchEnd end);
    KeepGoing Pacer();
    int MarkedClasses(bool dronesCount) const;
    void ClearMarks(bool labelsToo);
    bool ChooseInChordList(int k);
    void ReturnToPencil();
    void StartResult();
    void PlaceRoot(ShapePlace root, int record);
    void Lay(const ChordRecord &record, int string, int fret, std::optional<Role> octaveRole);
    void ShowResult(const ResultEntry &entry);
    void ShowPolychord(const ResultEntry &entry);
    void BringBackYourChord();

    Fretboard &board_;
    Switchboard &switches_;
    EntryState &entry_;
    NeckPainter &painter_;
    const ChordTable &chords_;
    SurfaceDisplay &surface_;
    ControlDisplay &controls_;
    ListDisplay &lists_;
    Messages &messages_;

    bool busy_ = false;
    bool searching_ = false;
    bool stopRequested_ = false;
    int deviationIndex_;
    // A quarter of a frame: with the window's own work at each pause, its
    // events never wait as long as one frame.
    std::chrono::milliseconds yieldInterval_{4};
    std::size_t lineLimit_ = SearchLineLimit;

    // One entry per result line, after "Your chord" once a search found any.
    ResultLines entries_;
    bool hasYourChord_ = false;
    int chosen_ = -1;
    bool chordListMode_ = false;

    // The marks and references as the last search found them.
    NeckGrid<SavedCell> savedBoard_;
    NeckReferences kept_;
    EntryMode searchMode_ = EntryMode::Pencil;
    TunedPlacement tunedPlacement_;
};

} // namespace fretscape
