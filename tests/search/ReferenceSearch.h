/*
 * Builds the expected results for the chord and polychord searches by brute force. Every candidate
 * interval mask from 0 to 4095 is tried, and every table record from 1 to ChordCount is compared
 * with it. ReferenceChordSearch::run picks passes by whether a tonic, a bass, both or neither are
 * given. Each pass walks the subsets or the supersets of the marked mask, depending on the sign of
 * the deviation. ReferencePolychords splits the mask into a lower part holding the tonic class and
 * an upper part, and tries every class of the upper part as its root.
 */
#pragma once
// A direct, slow transcription of the search loops: every candidate value
// and every root compared with every record, the polychords' mirrored lines
// looked up in the text of the lines listed so far. The fast searches must
// give exactly the same lines in the same order.

#include "search/Search.h"

#include <string>
#include <vector>

namespace fretscape::test {

// Moves every bit t places down within twelve, with bit 0 wrapping to bit 11, so class t becomes
// class 0. For example, classes 0 and 4 (0x11) with t = 4 give 0x101, which holds classes 0 and 8.
inline int RotateDownBitByBit(int mask, int t)
{
    for (int i = 0; i < t; ++i) {
        const bool low = mask & 1;
        mask >>= 1;
        if (low)
            mask |= 1 << 11;
    }
    return mask;
}

// The classes of a mask, counted bit by bit as the 16-bit table gives them.
inline int Bits(int mask)
{
    // Counts the entries of BitValueTable whose bits are all set in the mask, after casting the
    // mask to IntervalMask.
    int count = 0;
    for (const std::int16_t bit : BitValueTable) {
        if ((bit & static_cast<IntervalMask>(mask)) == bit)
            ++count;
    }
    return count;
}

// Keeps references to the table and the input, so both must outlive the object. run appends to
// out_ without clearing it, so a second call lists the lines again.
class ReferenceChordSearch
{
public:
    ReferenceChordSearch(const ChordTable &table, const ChordSearchInput &in)
        : table_(table), in_(in)
    {
    }

    std::vector<ResultEntry> run()
    {
        // A negative deviation looks for fewer notes among the subsets of the marking, and zero or
        // more looks for the marking or its supersets.
        const int t = in_.tonicClass, b = in_.bassClass, m0 = in_.marked, d = in_.deviation;
        // With neither tonic nor bass, one pass takes the whole marking with free roots. If bass
        // chords are allowed, each marked class in turn is taken out as the bass, and supersets
        // must not put it back.
        if (t < 0 && b < 0) {
            pass(m0, -1, false, [](int) { return true; });
            if (in_.allowBassChords) {
                for (int bass = 0; bass <= 11; ++bass) {
                    if (!(m0 & (1 << bass)))
                        continue;
                    pass(m0 & ~(1 << bass), bass, false,
                         [&](int c) { return d < 0 || !(c & (1 << bass)); });
                }
            }
        } else if (t < 0) {
            // With a bass only, the first pass leaves the bass out of the chord and the second
            // keeps it in. For subsets, the second pass requires the bass to stay in the
            // candidate.
            pass(m0, b, false, [&](int c) { return d < 0 || !(c & (1 << b)); });
            pass(m0 | (1 << b), b, false, [&](int c) { return d >= 0 || (c & (1 << b)); });
        } else if (b < 0) {
            // With a tonic, the tonic is added and the mask is turned so that the tonic is class
            // 0, which makes every later mask relative to it.
            const int m1 = RotateDownBitByBit(m0 | (1 << t), t);
            pass(m1, -1, true, [](int) { return true; });
            if (in_.allowBassChords) {
                for (int k = 1; k <= 11; ++k) {
                    if (!(m1 & (1 << k)))
                        continue;
                    // k is an interval above the tonic, so the bass's class is (k + t) % 12; for
                    // example, t = 8 and k = 8 give class 4.
                    pass(m1 & ~(1 << k), (k + t) % 12, true,
                         [&](int c) { return d < 0 || !(c & (1 << k)); });
                }
            }
        } else {
            // The double modulo keeps the result non-negative: b = 4 and t = 8 give -4 % 12 = -4,
            // then 8, so the bass lies 8 classes above the tonic.
            const int kb = ((b - t) % 12 + 12) % 12;
            pass(RotateDownBitByBit((m0 & ~(1 << b)) | (1 << t), t), b, true,
                 [&](int c) { return d < 0 || !(c & (1 << kb)); });
            pass(RotateDownBitByBit(m0 | (1 << t) | (1 << b), t), b, true,
                 [&](int c) { return d >= 0 || (c & (1 << kb)); });
        }
        return out_;
    }

private:
    // Only flag 'Y' (a chord) and flag 'N' (a scale) can be admitted, each under its own switch;
    // any other flag is never admitted.
    bool admitted(int i) const
    {
        const char flag = table_.record(i).ChordFlag;
        return (flag == 'Y' && in_.allowChords) || (flag == 'N' && in_.allowScales);
    }

    template<typename Extra> void pass(int m, int bass, bool fixedTonic, Extra extra)
    {
        // A candidate must have exactly n + d classes when exact is set. Otherwise it needs at
        // least that many when taking notes away, or at most that many when adding them.
        const int d = in_.deviation, n = Bits(m);
        const auto wanted = [&](int c) {
            const int cn = Bits(c);
            if (d < 0)
                return (c | m) == m && (in_.exact ? cn == n + d : cn >= n + d);
            return (c | m) == c && (in_.exact ? cn == n + d : cn <= n + d);
        };
        // Every subset of m is numerically at most m, and every superset is at least m, so these
        // bounds cover all candidates.
        const int from = d < 0 ? 0 : m, to = d < 0 ? m : 4095;
        for (int c = from; c <= to; ++c) {
            if (!wanted(c) || !extra(c))
                continue;
            // The masks are already relative to the tonic, so a candidate must hold class 0 and is
            // compared with the records unturned, with the tonic as the root.
            if (fixedTonic) {
                if (!(c & 1))
                    continue;
                // Record indices start at 1 and include ChordCount.
                for (int i = 1; i <= table_.ChordCount(); ++i) {
                    if (table_.mask(i) == c && admitted(i))
                        out_.push_back({static_cast<std::int16_t>(i), 0,
                                        static_cast<std::int16_t>(in_.tonicClass),
                                        static_cast<std::int16_t>(bass)});
                }
                continue;
            }
            // Without a fixed tonic, each class of the candidate is tried as the root by turning
            // it down to class 0.
            for (int r = 0; r <= 11; ++r) {
                if (!(c & (1 << r)))
                    continue;
                const int rotated = RotateDownBitByBit(c, r);
                for (int i = 1; i <= table_.ChordCount(); ++i) {
                    if (table_.mask(i) != rotated)
                        continue;
                    // When notes are added and the tonic must be among the active notes, a root
                    // that is not part of the marking is skipped.
                    if (d >= 0 && in_.tonicAmongActive && !(m & (1 << r)))
                        continue;
                    if (admitted(i))
                        out_.push_back({static_cast<std::int16_t>(i), 0,
                                        static_cast<std::int16_t>(r),
                                        static_cast<std::int16_t>(bass)});
                }
            }
        }
    }

    const ChordTable &table_;
    const ChordSearchInput &in_;
    std::vector<ResultEntry> out_;
};

// The lower chord k is a proper part of the mask that holds the tonic's class 0. The upper chord h
// must fill in the rest of the mask without being the whole of it, and must not overlap k when the
// search is exact.
inline std::vector<ResultEntry> ReferencePolychords(const ChordTable &table,
                                                    const PolychordInput &in)
{
    std::vector<ResultEntry> out;
    std::string listed;
    const int m = in.mask;
    const auto name = [](int pitchClass) {
        return std::string(NoteNameTable[static_cast<std::size_t>(pitchClass)]);
    };
    const auto admitted = [&](int i) {
        const char flag = table.record(i).ChordFlag;
        return (flag == 'Y' && in.allowChords) || (flag == 'N' && in.allowScales);
    };
    for (int k = 1; k <= m; ++k) {
        if ((k | m) != m || k == m || !(k & 1))
            continue;
        for (int l = 1; l <= table.ChordCount(); ++l) {
            if (table.mask(l) != k)
                continue;
            for (int h = 1; h <= m; ++h) {
                if ((h | k) != m || h == m || (in.exact && (h & k)))
                    continue;
                // rotated is turned step by step until its bit 0 is set, so t always equals the
                // class being tried, cls.
                int rotated = h, t = 0;
                for (int cls = 0; cls < 12; ++cls) {
                    if (!(h & (1 << cls)))
                        continue;
                    while (!(rotated & 1)) {
                        rotated = RotateDownBitByBit(rotated, 1);
                        ++t;
                    }
                    for (int v = 1; v <= table.ChordCount(); ++v) {
                        if (table.mask(v) != rotated)
                            continue;
                        const std::string lower = name(in.tonicClass) + table.record(l).Name;
                        const std::string upper = name(in.tonicClass + t) + table.record(v).Name;
                        // In a loose search, a pair is skipped if its mirror image, "upper /
                        // lower", was already listed; the check is a substring search in the text
                        // listed so far.
                        if (!in.exact && listed.find(upper + " / " + lower) != std::string::npos)
                            continue;
                        if (!admitted(v) || !admitted(l))
                            continue;
                        // Each kept pair is recorded as text in the same "lower / upper" form that
                        // the mirror check above searches for.
                        listed += lower + " / " + upper + "\r\n";
                        out.push_back({static_cast<std::int16_t>(l), static_cast<std::int16_t>(v),
                                       static_cast<std::int16_t>(in.tonicClass),
                                       static_cast<std::int16_t>((in.tonicClass + t) % 12)});
                    }
                    // Turning once past the current class makes the while loop find the next set
                    // class.
                    rotated = RotateDownBitByBit(rotated, 1);
                    ++t;
                }
            }
        }
    }
    return out;
}

} // namespace fretscape::test
