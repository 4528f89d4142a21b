// Laying a chord or scale out on the neck in a playable shape.

#include "app/Model.h"

#include <cstdlib>
#include <utility>

namespace fretscape {

void Model::MarkShape(const ShapeRow &row, const ChordRecord &record, int fret)
{
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (record.Intervals.find(IntervalLetters[column + 1]) == std::string::npos)
            continue;
        const ShapePlace place = PlaceOf(row[column], record.Intervals);
        const int target = fret + place.offset;
        // Every shape stays on the neck for every tonic; a stray place is skipped.
        if (place.string < 1 || place.string > StringCount || target < 0 || target >= FretCount)
            continue;
        NeckCell &c = Board.cell(place.string, target);
        c.Active = c.Ordinary = c.Shown = true;
    }
}

void Model::PlaceChord(int chordIndex, int string, int fret)
{
    const ChordRecord &record = Chords.record(chordIndex);
    MarkShape(record.ChordFlag == 'Y' ? ChordListShape(string, fret) : ScaleListShape(string, fret),
              record, fret);
}

void Model::PlaceResultChord(int chordIndex, int string, int fret, Role octaveRole)
{
    const ChordRecord &record = Chords.record(chordIndex);
    if (record.ChordFlag == 'Y') {
        MarkShape(ResultChordShape(string), record, fret);
        return;
    }
    MarkShape(ResultScaleShape(string), record, fret);
    NeckCell &octave = Board.cell(string + 2, fret + 2);
    octave.Active = octave.Shown = true;
    (octaveRole == Role::Tonic ? octave.Tonic : octave.Ordinary) = true;
}

void Model::PlaceResult(const ResultEntry &entry)
{
    const int t = entry.TonicClass;
    const int b = entry.BassClass;
    // The first fret at or above `from` on a string whose note is of class t.
    const auto firstFret
        = [t](int string, int from) { return from + ((t - PitchOf(string, from)) % 12 + 12) % 12; };
    int string = 1;
    int fret = t;
    if (b >= 0) {
        NeckCell &bass = Board.cell(1, b);
        bass.Bass = bass.Active = bass.Shown = true;
        MakeBassReference(bass);
        const int j = b >= 10 ? 100 : firstFret(1, b);
        const int i = firstFret(2, b >= 5 ? b - 5 : 0);
        if (std::abs(b - j) < std::abs(b - i)) {
            fret = j;
        } else {
            string = 2;
            fret = i;
        }
    }
    NeckCell &tonic = Board.cell(string, fret);
    tonic.Tonic = tonic.Active = tonic.Shown = true;
    MakeTonicReference(tonic);
    RootString = string;
    RootFret = fret;
    PlaceResultChord(entry.ChordIndex, string, fret, Role::Tonic);
}

void Model::ShowPolychord(const ResultEntry &entry)
{
    PlayListReady = false;
    for (NeckCell &c : Board) {
        c.clearMarks();
        c.IntervalLabel = '\0';
    }
    RestoreSavedPositions();
    Board.TonicSet = Board.BassSet = TonicPlaced = BassPlaced = false;

    // Roots placed so that both shapes stay on the neck (the highest root fret is 18).
    const int t = entry.TonicClass;
    const int u = entry.BassClass;
    const auto [lower, upper] = [t, u]() -> std::pair<ShapePlace, ShapePlace> {
        if (t > 6 && u > 6)
            return t < u ? std::pair{ShapePlace{2, t - 5}, ShapePlace{1, u}}
                         : std::pair{ShapePlace{1, t}, ShapePlace{2, u - 5}};
        if (t == u)
            return {{1, t}, {1, u + 12}};
        if (std::abs(t - u) > 4)
            return {{1, t}, {1, u}};
        if (u > t && u > 6)
            return {{1, t + 12}, {1, u}};
        return {{1, t}, {1, u + 12}};
    }();

    NeckCell &root = Board.cell(lower.string, lower.offset);
    root.Tonic = root.Active = root.Shown = true;
    MakeTonicReference(root);
    RootString = lower.string;
    RootFret = lower.offset;
    PlaceResultChord(entry.ChordIndex, lower.string, lower.offset, Role::Tonic);

    NeckCell &second = Board.cell(upper.string, upper.offset);
    second.Active = second.Ordinary = second.Shown = true;
    PlaceResultChord(entry.SecondChordIndex, upper.string, upper.offset, Role::Ordinary);

    RedrawPlacedNotes();
    ResultEnding();
}

void Model::RedrawPlacedNotes()
{
    frontend_.resetNeckView();
    const bool intervals = CurrentDisplay() == DisplayMode::Intervals;
    for (NeckCell &c : Board) {
        if (!c.Active && !c.Candidate && !c.Drone)
            continue;
        // Later drawings cover earlier ones: a tonic that is also ordinary shows as tonic.
        for (const Role role :
             {Role::Candidate, Role::Drone, Role::Ordinary, Role::Bass, Role::Tonic}) {
            if (!c.hasRole(role))
                continue;
            if (intervals)
                c.IntervalLabel = IntervalBetween(Board.TonicPosition, c.PositionIndex);
            DrawCell(c, role);
        }
    }
    frontend_.refreshNeck();
}

} // namespace fretscape
