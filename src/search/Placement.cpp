// Laying a chord or scale out on the neck in a playable shape.

#include "search/Placement.h"

#include <cstdlib>

namespace fretscape {

namespace {

void MarkShape(Fretboard &board, const ShapeRow &row, const ChordRecord &record, int fret)
{
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (record.Intervals.find(IntervalLetters[column + 1]) == std::string::npos)
            continue;
        const ShapePlace place = PlaceOf(row[column], record.Intervals);
        const int target = fret + place.offset;
        // Every shape stays on the neck for every tonic; a stray place is skipped.
        if (place.string < 1 || place.string > StringCount || target < 0 || target >= FretCount)
            continue;
        NeckCell &c = board.cell(place.string, target);
        c.Active = c.Ordinary = c.Shown = true;
    }
}

} // namespace

void PlaceChord(Fretboard &board, const ChordRecord &record, int string, int fret)
{
    MarkShape(board,
              record.ChordFlag == 'Y' ? ChordListShape(string, fret) : ScaleListShape(string, fret),
              record, fret);
}

void PlaceResultChord(Fretboard &board, const ChordRecord &record, int string, int fret,
                      Role octaveRole)
{
    if (record.ChordFlag == 'Y') {
        MarkShape(board, ResultChordShape(string), record, fret);
        return;
    }
    MarkShape(board, ResultScaleShape(string), record, fret);
    NeckCell &octave = board.cell(string + 2, fret + 2);
    octave.Active = octave.Shown = true;
    (octaveRole == Role::Tonic ? octave.Tonic : octave.Ordinary) = true;
}

ResultPlaces PlacesOfResult(const ResultEntry &entry)
{
    const int t = entry.TonicClass;
    const int b = entry.BassClass;
    if (b < 0)
        return {{1, t}, std::nullopt};
    // The first fret at or above `from` on a string whose note is of class t.
    const auto firstFret
        = [t](int string, int from) { return from + PitchClassOf(t - PitchOf(string, from)); };
    const int j = b >= 10 ? 100 : firstFret(1, b);
    const int i = firstFret(2, b >= 5 ? b - 5 : 0);
    if (std::abs(b - j) < std::abs(b - i))
        return {{1, j}, b};
    return {{2, i}, b};
}

std::pair<ShapePlace, ShapePlace> PlacesOfPolychord(const ResultEntry &entry)
{
    // The highest root fret is 18.
    const int t = entry.TonicClass;
    const int u = entry.BassClass;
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
}

namespace {

// A fret of standard tuning moved to the fret of the same note on the board's
// string, kept on the neck and at or above the capo.
int Retuned(const Fretboard &board, int string, int fret)
{
    int moved = fret + PitchOf(string, 0) - board.cell(string, 0).Pitch;
    while (moved < board.tuning().Capo)
        moved += 12;
    while (moved >= FretCount)
        moved -= 12;
    return moved;
}

} // namespace

ResultPlaces PlacesOfResult(const ResultEntry &entry, const Fretboard &board)
{
    ResultPlaces places = PlacesOfResult(entry);
    places.root.offset = Retuned(board, places.root.string, places.root.offset);
    if (places.bassFret)
        places.bassFret = Retuned(board, 1, *places.bassFret);
    return places;
}

std::pair<ShapePlace, ShapePlace> PlacesOfPolychord(const ResultEntry &entry,
                                                    const Fretboard &board)
{
    auto [lower, upper] = PlacesOfPolychord(entry);
    lower.offset = Retuned(board, lower.string, lower.offset);
    upper.offset = Retuned(board, upper.string, upper.offset);
    return {lower, upper};
}

} // namespace fretscape
