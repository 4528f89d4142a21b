#include "search/Search.h"

#include <bit>
#include <map>
#include <set>
#include <string_view>

namespace fretscape {

namespace {

constexpr int AllClasses = 0xFFF;

bool has(int mask, int c)
{
    return (mask >> c) & 1;
}

// Calls keepGoing after every so many steps of work, so that a long search
// can be stopped and the window kept alive without slowing a short one.
class Pacer
{
public:
    explicit Pacer(const KeepGoing &keepGoing) : keepGoing_(keepGoing) { }
    bool step(int work = 1)
    {
        done_ += work;
        if (done_ < 4096)
            return true;
        done_ = 0;
        return !keepGoing_ || keepGoing_();
    }

private:
    const KeepGoing &keepGoing_;
    int done_ = 0;
};

// The candidates of a mask M under a deviation, in rising numeric order:
// subsets of M for fewer notes, supersets for more, with the number of
// classes the deviation asks for (exactly, or at most / at least). `extra`
// is a pass's own condition. Stops early when visit returns false.
template<typename Extra, typename Visit>
bool forEachCandidate(int m, int deviation, bool exact, Extra extra, Visit visit)
{
    const int target = std::popcount(static_cast<unsigned>(m)) + deviation;
    if (deviation < 0) {
        for (int sub = 0;; sub = (sub - m) & m) {
            const int n = std::popcount(static_cast<unsigned>(sub));
            if ((exact ? n == target : n >= target) && extra(sub) && !visit(sub))
                return false;
            if (sub == m)
                return true;
        }
    }
    const int free = ~m & AllClasses;
    for (int add = 0;; add = (add - free) & free) {
        const int c = m | add;
        const int n = std::popcount(static_cast<unsigned>(c));
        if ((exact ? n == target : n <= target) && extra(c) && !visit(c))
            return false;
        if (add == free)
            return true;
    }
}

class ChordSearcher
{
public:
    ChordSearcher(const ChordTable &table, const ChordSearchInput &in,
                  std::vector<ResultEntry> &out, const KeepGoing &keepGoing)
        : table_(table), in_(in), out_(out), pacer_(keepGoing)
    {
        admitted_.resize(static_cast<std::size_t>(table.ChordCount()) + 1);
        for (int i = 1; i <= table.ChordCount(); ++i)
            admitted_[static_cast<std::size_t>(i)]
                = Admitted(table.record(i).ChordFlag, in.allowChords, in.allowScales);
    }

    bool run()
    {
        const int t = in_.tonicClass;
        const int b = in_.bassClass;
        const int m0 = in_.marked;
        const bool more = in_.deviation >= 0;
        const auto any = [](int) { return true; };
        if (t < 0 && b < 0) {
            if (!freeRoot(m0, any, -1))
                return false;
            if (!in_.allowBassChords)
                return true;
            for (int bass = 0; bass < 12; ++bass) {
                if (!has(m0, bass))
                    continue;
                const auto notBass = [&](int c) { return !more || !has(c, bass); };
                if (!freeRoot(m0 & ~(1 << bass), notBass, bass))
                    return false;
            }
            return true;
        }
        if (t < 0) {
            const auto notBass = [&](int c) { return !more || !has(c, b); };
            const auto withBass = [&](int c) { return more || has(c, b); };
            return freeRoot(m0, notBass, b) && freeRoot(m0 | (1 << b), withBass, b);
        }
        if (b < 0) {
            const int m1 = RotateDown(m0 | (1 << t), t);
            if (!fixedTonic(m1, any, -1))
                return false;
            if (!in_.allowBassChords)
                return true;
            for (int k = 1; k < 12; ++k) {
                if (!has(m1, k))
                    continue;
                const auto notK = [&](int c) { return !more || !has(c, k); };
                if (!fixedTonic(m1 & ~(1 << k), notK, (k + t) % 12))
                    return false;
            }
            return true;
        }
        const int kb = ((b - t) % 12 + 12) % 12;
        const auto notKb = [&](int c) { return !more || !has(c, kb); };
        const auto withKb = [&](int c) { return more || has(c, kb); };
        return fixedTonic(RotateDown((m0 & ~(1 << b)) | (1 << t), t), notKb, b)
            && fixedTonic(RotateDown(m0 | (1 << t) | (1 << b), t), withKb, b);
    }

private:
    void emit(int record, int root, int bass)
    {
        out_.push_back({static_cast<std::int16_t>(record), 0, static_cast<std::int16_t>(root),
                        static_cast<std::int16_t>(bass)});
    }

    // No tonic: every class of a candidate is tried as the root.
    template<typename Extra> bool freeRoot(int m, Extra extra, int bass)
    {
        const bool rootAmongActive = in_.deviation >= 0 && in_.tonicAmongActive;
        return forEachCandidate(m, in_.deviation, in_.exact, extra, [&](int c) {
            int work = 1;
            for (int r = 0; r < 12; ++r) {
                if (!has(c, r) || (rootAmongActive && !has(m, r)))
                    continue;
                const auto records = table_.RecordsWithMask(RotateDown(c, r));
                work += static_cast<int>(records.size());
                for (const int i : records) {
                    if (admitted_[static_cast<std::size_t>(i)])
                        emit(i, r, bass);
                }
            }
            return pacer_.step(work);
        });
    }

    // A tonic: the candidates are intervals above it and must hold it.
    template<typename Extra> bool fixedTonic(int m, Extra extra, int bass)
    {
        const auto withTonic = [&](int c) { return has(c, 0) && extra(c); };
        return forEachCandidate(m, in_.deviation, in_.exact, withTonic, [&](int c) {
            const auto records = table_.RecordsWithMask(c);
            for (const int i : records) {
                if (admitted_[static_cast<std::size_t>(i)])
                    emit(i, in_.tonicClass, bass);
            }
            return pacer_.step(1 + static_cast<int>(records.size()));
        });
    }

    const ChordTable &table_;
    const ChordSearchInput &in_;
    std::vector<ResultEntry> &out_;
    Pacer pacer_;
    std::vector<bool> admitted_;
};

std::string_view noteName(int pitchClass)
{
    return NoteNameTable[static_cast<std::size_t>(((pitchClass % 12) + 12) % 12)];
}

// Whether a mirrored polychord line was listed before: whether its text
// occurs anywhere in the lines listed so far. When no name holds a " /" or
// a line break, an occurrence can only lie across a line's own " / ": the
// left part ends its left part and the right part starts its right part.
class ListedLines
{
public:
    explicit ListedLines(const ChordTable &table)
    {
        for (const ChordRecord &r : table.records()) {
            for (const std::string_view bad : {" /", "/ ", "\r", "\n"})
                literal_ = literal_ || r.Name.find(bad) != std::string::npos;
        }
    }

    void add(const std::string &left, const std::string &right)
    {
        if (literal_) {
            text_ += left + " / " + right + "\r\n";
            return;
        }
        rightsByLeft_[left].insert(right);
    }

    bool contains(const std::string &left, const std::string &right) const
    {
        if (literal_)
            return text_.find(left + " / " + right) != std::string::npos;
        for (const auto &[listedLeft, rights] : rightsByLeft_) {
            if (!listedLeft.ends_with(left))
                continue;
            const auto it = rights.lower_bound(right);
            if (it != rights.end() && it->starts_with(right))
                return true;
        }
        return false;
    }

private:
    bool literal_ = false;
    std::string text_;
    std::map<std::string, std::set<std::string>> rightsByLeft_;
};

} // namespace

bool ChordSearch(const ChordTable &table, const ChordSearchInput &input,
                 std::vector<ResultEntry> &out, const KeepGoing &keepGoing)
{
    return ChordSearcher(table, input, out, keepGoing).run();
}

bool PolychordSearch(const ChordTable &table, const PolychordInput &in,
                     std::vector<ResultEntry> &out, const KeepGoing &keepGoing)
{
    Pacer pacer(keepGoing);
    ListedLines listed(table);
    const int m = in.mask & AllClasses;
    const int a = in.tonicClass;
    const auto admitted = [&](int i) {
        return Admitted(table.record(i).ChordFlag, in.allowChords, in.allowScales);
    };
    // Lower chords: proper subsets of M holding the tonic, in rising order.
    for (int k = 0;; k = (k - m) & m) {
        if (k != m && has(k, 0)) {
            for (const int l : table.RecordsWithMask(k)) {
                const std::string lower = std::string(noteName(a)) + table.record(l).Name;
                // Upper chords: with the lower one they cover M, and are not all of M.
                const int rest = m & ~k;
                for (int shared = 0;; shared = (shared - k) & k) {
                    const int h = rest | shared;
                    if (h != m && !(in.exact && shared != 0)) {
                        for (int t = 0; t < 12; ++t) {
                            if (!has(h, t))
                                continue;
                            const auto uppers = table.RecordsWithMask(RotateDown(h, t));
                            if (!pacer.step(static_cast<int>(uppers.size())))
                                return false;
                            for (const int v : uppers) {
                                const std::string upper
                                    = std::string(noteName(a + t)) + table.record(v).Name;
                                if (!in.exact && listed.contains(upper, lower))
                                    continue;
                                if (!admitted(v) || !admitted(l))
                                    continue;
                                listed.add(lower, upper);
                                out.push_back({static_cast<std::int16_t>(l),
                                               static_cast<std::int16_t>(v),
                                               static_cast<std::int16_t>(a),
                                               static_cast<std::int16_t>((a + t) % 12)});
                            }
                        }
                    }
                    if (!pacer.step())
                        return false;
                    if (shared == k)
                        break;
                }
            }
        }
        if (!pacer.step())
            return false;
        if (k == m)
            break;
    }
    return true;
}

std::string ResultLineText(const ChordTable &table, const ResultEntry &e)
{
    std::string line = std::string(noteName(e.TonicClass)) + table.record(e.ChordIndex).Name;
    if (e.SecondChordIndex != 0)
        return line + " / " + std::string(noteName(e.BassClass))
            + table.record(e.SecondChordIndex).Name;
    if (e.BassClass >= 0)
        line += " / " + std::string(noteName(e.BassClass));
    return line;
}

} // namespace fretscape
