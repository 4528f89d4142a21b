/*
 * Constant tables give, for each interval letter column, the string and the fret distance from the
 * tonic at which that interval is marked. ChordList and ScaleList hold two rows for each string
 * from 1 to 6: one for a tonic below fret 12 and one from fret 12 up, whose offsets are zero or
 * negative. ResultChord covers result tonics on strings 1 and 2, and ResultScaleShape builds its
 * row from the string number. PlaceOf turns any cell into the place actually marked, choosing the
 * cell's alternate place when the record's letters call for it.
 */
#include "search/Shapes.h"

namespace fretscape {

namespace {

// A place: string, fret distance from the tonic.
constexpr ShapeCell P(int string, int offset)
{
    // The alternate stays zeroed and altWhen stays empty, so PlaceOf always returns the primary
    // place of such a cell.
    return {static_cast<std::int8_t>(string), static_cast<std::int8_t>(offset), 0, 0, {}};
}

// A place with the one used instead when any of the letters `when` is in the record too.
constexpr ShapeCell A(int string, int offset, int altString, int altOffset, std::string_view when)
{
    // Example: A(3, 3, 6, 1, "x7") marks string 3, three frets from the tonic. A record whose
    // letters contain x or 7 marks string 6, one fret away, instead.
    return {static_cast<std::int8_t>(string), static_cast<std::int8_t>(offset),
            static_cast<std::int8_t>(altString), static_cast<std::int8_t>(altOffset), when};
}

// clang-format off
// Columns:       p            2            m        3        4            l        5        s            6            x            7
constexpr std::array<ShapeRow, 12> ChordList = {{
    /* 1, <12 */ {{A(3, 3, 6, 1, "x7"), A(3, 4, 6, 2, "x7"), P(4, 0), P(4, 1), A(2, 0, 4, 2, "l5"), P(2, 1), P(2, 2), A(2, 3, 5, 1, "l5"), A(2, 4, 5, 2, "l5"), P(3, 0), P(3, 1)}},
    /* 1, 12+ */ {{P(4, -2), P(4, -1), P(2, -2), P(2, -1), P(2, 0), P(3, -4), P(3, -3), P(3, -2), P(3, -1), P(3, 0), P(4, -4)}},
    /* 2, <12 */ {{P(4, 3), P(4, 4), P(5, 1), P(5, 2), P(5, 3), P(3, 1), P(3, 2), P(6, 1), P(6, 2), P(4, 0), P(4, 1)}},
    /* 2, 12+ */ {{P(5, -1), P(5, 0), P(3, -2), P(3, -1), P(3, 0), P(4, -4), P(4, -3), P(4, -2), P(4, -1), P(5, -4), P(5, -3)}},
    /* 3, <12 */ {{P(3, 1), P(3, 2), P(6, 1), P(6, 2), P(6, 3), P(4, 1), P(4, 2), P(4, 3), P(5, 0), P(5, 1), P(5, 2)}},
    /* 3, 12+ */ {{P(6, -1), P(6, 0), P(4, -2), P(4, -1), P(4, 0), P(5, -3), P(5, -2), P(5, -1), P(5, 0), P(6, -4), P(6, -3)}},
    /* 4, <12 */ {{P(4, 1), P(4, 2), P(4, 3), P(5, 0), P(5, 1), P(5, 2), P(5, 3), P(5, 4), P(6, 0), P(6, 1), P(6, 2)}},
    /* 4, 12+ */ {{P(5, -3), P(5, -2), P(5, -1), P(5, 0), P(6, -4), P(6, -3), P(6, -2), P(6, -1), P(6, 0), P(4, -2), P(4, -1)}},
    /* 5, <12 */ {{P(5, 1), P(5, 2), P(3, 0), P(3, 1), P(3, 2), P(6, 1), P(6, 2), P(4, 0), P(4, 1), P(4, 2), P(4, 3)}},
    /* 5, 12+ */ {{P(3, -2), P(3, -1), P(6, -2), P(6, -1), P(6, 0), P(4, -2), P(4, -1), P(4, 0), P(5, -3), P(5, -2), P(5, -1)}},
    /* 6, <12 */ {{P(6, 1), P(6, 2), P(4, 0), P(4, 1), P(4, 2), P(4, 3), P(5, 0), P(5, 1), P(5, 2), P(3, 0), P(3, 1)}},
    /* 6, 12+ */ {{P(4, -2), P(4, -1), P(4, 0), P(5, -3), P(5, -2), P(5, -1), P(5, 0), P(3, -2), P(6, -3), P(3, 0), P(6, -1)}},
}};

// Every cell here is built with P, so no scale place ever switches to an alternate.
constexpr std::array<ShapeRow, 12> ScaleList = {{
    /* 1, <12 */ {{P(1, 1), P(1, 2), P(1, 3), P(1, 4), P(2, 0), P(2, 1), P(2, 2), P(2, 3), P(2, 4), P(3, 0), P(3, 1)}},
    /* 1, 12+ */ {{P(2, -4), P(2, -3), P(2, -2), P(2, -1), P(2, 0), P(3, -4), P(3, -3), P(3, -2), P(3, -1), P(3, 0), P(4, -4)}},
    /* 2, <12 */ {{P(2, 1), P(2, 2), P(2, 3), P(2, 4), P(3, 0), P(3, 1), P(3, 2), P(3, 3), P(3, 4), P(4, 0), P(4, 1)}},
    /* 2, 12+ */ {{P(3, -4), P(3, -3), P(3, -2), P(3, -1), P(3, 0), P(4, -4), P(4, -3), P(4, -2), P(4, -1), P(4, 0), P(5, -3)}},
    /* 3, <12 */ {{P(3, 1), P(3, 2), P(3, 3), P(3, 4), P(4, 0), P(4, 1), P(4, 2), P(4, 3), P(4, 4), P(5, 1), P(5, 2)}},
    /* 3, 12+ */ {{P(4, -4), P(4, -3), P(4, -2), P(4, -1), P(4, 0), P(5, -3), P(5, -2), P(5, -1), P(5, 0), P(6, -4), P(6, -3)}},
    /* 4, <12 */ {{P(4, 1), P(4, 2), P(4, 3), P(4, 4), P(5, 1), P(5, 2), P(5, 3), P(5, 4), P(5, 5), P(6, 1), P(6, 2)}},
    /* 4, 12+ */ {{P(5, -3), P(5, -2), P(5, -1), P(5, 0), P(6, -4), P(6, -3), P(6, -2), P(6, -1), P(6, 0), P(4, -2), P(4, -1)}},
    /* 5, <12 */ {{P(5, 1), P(5, 2), P(5, 3), P(5, 4), P(6, 0), P(6, 1), P(6, 2), P(6, 3), P(6, 4), P(6, 5), P(6, 6)}},
    /* 5, 12+ */ {{P(6, -4), P(6, -3), P(6, -2), P(6, -1), P(6, 0), P(4, -2), P(4, -1), P(4, 0), P(5, -3), P(5, -2), P(5, -1)}},
    /* 6, <12 */ {{P(6, 1), P(6, 2), P(6, 3), P(6, 4), P(6, 5), P(6, 6), P(5, 0), P(5, 1), P(5, 2), P(5, 3), P(5, 4)}},
    /* 6, 12+ */ {{P(5, -6), P(5, -5), P(5, -4), P(5, -3), P(5, -2), P(5, -1), P(5, 0), P(6, -4), P(6, -3), P(6, -2), P(6, -1)}},
}};

// Row 1 reuses ChordList's row for string 1 below fret 12. Row 2 starts like ChordList's row for
// string 2 below fret 12, but columns 4, s and 6 sit on string 3 unless l or 5 is in the record;
// in that case they take ChordList's places. Columns x and 7 move to string 6 when p or 2 is
// present.
constexpr std::array<ShapeRow, 2> ResultChord = {{
    /* 1 */ ChordList[0],
    /* 2 */ {{P(4, 3), P(4, 4), P(5, 1), P(5, 2), A(3, 0, 5, 3, "l5"), P(3, 1), P(3, 2), A(3, 3, 6, 1, "l5"), A(3, 4, 6, 2, "l5"), A(4, 0, 6, 3, "p2"), A(4, 1, 6, 4, "p2")}},
}};
// clang-format on

std::size_t rowOf(int string, bool high)
{
    // Two rows per string, low row first. For example, string 3 at a high fret gives (3 - 1) * 2 +
    // 1 = 5. Only strings 1 to 6 land inside the twelve rows.
    return static_cast<std::size_t>((string - 1) * 2 + (high ? 1 : 0));
}

} // namespace

const ShapeRow &ChordListShape(int string, int fret)
{
    // Fret 11 picks the low row and fret 12 the high one.
    return ChordList[rowOf(string, fret >= 12)];
}

const ShapeRow &ScaleListShape(int string, int fret)
{
    // For integer frets, fret > 11 splits exactly like fret >= 12 in ChordListShape.
    return ScaleList[rowOf(string, fret > 11)];
}

const ShapeRow &ResultChordShape(int string)
{
    // String 1 gives row 0 and string 2 gives row 1. ResultChord has only these two rows.
    return ResultChord[static_cast<std::size_t>(string - 1)];
}

ShapeRow ResultScaleShape(int s)
{
    // The row is computed, so it is returned by value: four places on string s at offsets 1 to 4,
    // five on s + 1 at 0 to 4, and two on s + 2 at 0 and 1. For s = 1 and s = 2 this equals
    // ScaleList's low row for that string.
    return {{P(s, 1), P(s, 2), P(s, 3), P(s, 4), P(s + 1, 0), P(s + 1, 1), P(s + 1, 2), P(s + 1, 3),
             P(s + 1, 4), P(s + 2, 0), P(s + 2, 1)}};
}

ShapePlace PlaceOf(const ShapeCell &cell, std::string_view intervals)
{
    // One letter in common is enough. With altWhen "l5" and intervals "m5", find_first_of finds
    // the 5, and the alternate place is returned.
    if (!cell.altWhen.empty() && intervals.find_first_of(cell.altWhen) != std::string_view::npos)
        return {cell.altString, cell.altOffset};
    return {cell.string, cell.offset};
}

} // namespace fretscape
