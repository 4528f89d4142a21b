#include "search/Search.h"

#include "core/Notes.h"
#include "core/Text.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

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

// By record number (from 1): whether the switches let the record be found.
std::vector<bool> AdmittedRecords(const ChordTable &table, bool allowChords, bool allowScales)
{
    std::vector<bool> admitted(static_cast<std::size_t>(table.ChordCount()) + 1);
    for (int i = 1; i <= table.ChordCount(); ++i)
        admitted[static_cast<std::size_t>(i)]
            = Admitted(table.record(i).ChordFlag, allowChords, allowScales);
    return admitted;
}

// Lines: a std::vector<ResultEntry> or ResultLines.
template<typename Lines> class ChordSearcher
{
public:
    ChordSearcher(const ChordTable &table, const ChordSearchInput &in, Lines &out,
                  const KeepGoing &keepGoing, std::size_t lineLimit)
        : table_(table), in_(in), out_(out), pacer_(keepGoing), lineLimit_(lineLimit),
          admitted_(AdmittedRecords(table, in.allowChords, in.allowScales))
    {
    }

    SearchEnd run() { return passes() ? SearchEnd::Completed : end_; }

private:
    bool passes()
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
        const int kb = PitchClassOf(b - t);
        const auto notKb = [&](int c) { return !more || !has(c, kb); };
        const auto withKb = [&](int c) { return more || has(c, kb); };
        return fixedTonic(RotateDown((m0 & ~(1 << b)) | (1 << t), t), notKb, b)
            && fixedTonic(RotateDown(m0 | (1 << t) | (1 << b), t), withKb, b);
    }

    bool emit(int record, int root, int bass)
    {
        if (out_.size() >= lineLimit_) {
            end_ = SearchEnd::LineLimit;
            return false;
        }
        out_.push_back({static_cast<std::int16_t>(record), 0, static_cast<std::int16_t>(root),
                        static_cast<std::int16_t>(bass)});
        return true;
    }

    bool step(int work)
    {
        if (pacer_.step(work))
            return true;
        end_ = SearchEnd::Stopped;
        return false;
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
                    if (admitted_[static_cast<std::size_t>(i)] && !emit(i, r, bass))
                        return false;
                }
            }
            return step(work);
        });
    }

    // A tonic: the candidates are intervals above it and must hold it.
    template<typename Extra> bool fixedTonic(int m, Extra extra, int bass)
    {
        const auto withTonic = [&](int c) { return has(c, 0) && extra(c); };
        return forEachCandidate(m, in_.deviation, in_.exact, withTonic, [&](int c) {
            const auto records = table_.RecordsWithMask(c);
            for (const int i : records) {
                if (admitted_[static_cast<std::size_t>(i)] && !emit(i, in_.tonicClass, bass))
                    return false;
            }
            return step(1 + static_cast<int>(records.size()));
        });
    }

    const ChordTable &table_;
    const ChordSearchInput &in_;
    Lines &out_;
    Pacer pacer_;
    std::size_t lineLimit_;
    SearchEnd end_ = SearchEnd::Completed;
    std::vector<bool> admitted_;
};

std::string_view noteName(int pitchClass)
{
    return NoteNameTable[static_cast<std::size_t>(PitchClassOf(pitchClass))];
}

// The texts polychord lines are made of, a note name followed by a record's
// name, as numbers: equal texts get equal numbers, however they were spelled
// ("G" + "b5" is "Gb" + "5").
class ChordTexts
{
public:
    // Worked out in steps of the pacer, as a large table takes a while; a
    // stop leaves it unfinished.
    ChordTexts(const ChordTable &table, Pacer &pacer)
    {
        nameOf_.reserve(table.records().size());
        for (const ChordRecord &r : table.records()) {
            if (!pacer.step()) {
                stopped_ = true;
                return;
            }
            const auto next = static_cast<std::uint32_t>(names_.size());
            const auto [it, added] = nameIds_.try_emplace(r.Name, next);
            if (added)
                names_.push_back(r.Name);
            nameOf_.push_back(it->second);
        }
        const std::size_t n = names_.size();
        canonical_.resize(12 * n);
        for (int p = 0; p < 12; ++p) {
            const int flat = (p + 11) % 12;
            const bool spellsFlat = noteName(flat) == std::string(noteName(p)) + "b";
            for (std::uint32_t i = 0; i < n; ++i) {
                if (!pacer.step()) {
                    stopped_ = true;
                    return;
                }
                auto id = static_cast<std::uint32_t>(p * n + i);
                if (spellsFlat && names_[i].starts_with('b')) {
                    if (const auto rest = nameIndex(names_[i].substr(1)))
                        id = static_cast<std::uint32_t>(flat * n + *rest);
                }
                canonical_[static_cast<std::size_t>(p) * n + i] = id;
            }
        }
    }

    bool stopped() const { return stopped_; }
    std::size_t count() const { return canonical_.size(); }

    std::uint32_t nameOfRecord(int record) const
    {
        return nameOf_[static_cast<std::size_t>(record - 1)];
    }
    std::string_view name(std::uint32_t nameIndex) const { return names_[nameIndex]; }

    std::optional<std::uint32_t> nameIndex(std::string_view name) const
    {
        const auto it = nameIds_.find(name);
        return it == nameIds_.end() ? std::nullopt : std::optional(it->second);
    }

    std::uint32_t id(int pitchClass, std::uint32_t nameIndex) const
    {
        const auto p = static_cast<std::size_t>(PitchClassOf(pitchClass));
        return canonical_[p * names_.size() + nameIndex];
    }
    std::uint32_t idOfRecord(int pitchClass, int record) const
    {
        return id(pitchClass, nameOfRecord(record));
    }

    // The number of a text, if it is a note name followed by a record's name.
    std::optional<std::uint32_t> find(std::string_view text) const
    {
        for (int p = 0; p < 12; ++p) {
            const std::string_view note = noteName(p);
            if (!text.starts_with(note))
                continue;
            if (const auto rest = nameIndex(text.substr(note.size())))
                return id(p, *rest);
        }
        return std::nullopt;
    }

    std::string text(std::uint32_t id) const
    {
        const std::size_t n = names_.size();
        return std::string(noteName(static_cast<int>(id / n))) + std::string(names_[id % n]);
    }

private:
    std::unordered_map<std::string_view, std::uint32_t> nameIds_;
    std::vector<std::string_view> names_;
    std::vector<std::uint32_t> nameOf_;
    // [pitch class * names + name]: the number of that text.
    std::vector<std::uint32_t> canonical_;
    bool stopped_ = false;
};

// A set of text numbers; there is one per lower text and most stay small.
class IdSet
{
public:
    bool contains(std::uint32_t id) const
    {
        if (slots_.empty())
            return false;
        for (std::size_t i = start(id);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i] == id)
                return true;
            if (slots_[i] == Free)
                return false;
        }
    }

    void insert(std::uint32_t id)
    {
        if (2 * (count_ + 1) > slots_.size())
            grow();
        for (std::size_t i = start(id);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i] == id)
                return;
            if (slots_[i] == Free) {
                slots_[i] = id;
                ++count_;
                return;
            }
        }
    }

private:
    static constexpr std::uint32_t Free = 0xFFFFFFFF;

    std::size_t start(std::uint32_t id) const
    {
        return static_cast<std::size_t>((id * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
    }

    void grow()
    {
        std::vector<std::uint32_t> old(std::max<std::size_t>(4, 2 * slots_.size()), Free);
        old.swap(slots_);
        count_ = 0;
        for (const std::uint32_t id : old) {
            if (id != Free)
                insert(id);
        }
    }

    std::vector<std::uint32_t> slots_;
    std::size_t count_ = 0;
};

// Whether the mirrored line of a polychord, "upper / lower", occurs anywhere
// in the text of the lines listed so far, each followed by CR LF. Each " / "
// of that text is looked at once, and what it joins is kept as numbers: for
// every lower text that starts right after it, the upper texts that end right
// before it, of the texts the search can ask about. Every lower text starts
// with the tonic's name, so a line whose upper text does not, and whose
// names hold no other " / ", keeps nothing.
class ListedLines
{
public:
    // Made in steps of the pacer; stopped() tells when a stop cut it short.
    ListedLines(const ChordTable &table, int mask, int tonicClass,
                const std::vector<bool> &admitted, Pacer &pacer)
        : texts_(table, pacer), tonic_(tonicClass), stopped_(texts_.stopped())
    {
        if (stopped_)
            return;
        lowerSlots_.assign(texts_.count(), -1);
        upper_.assign(texts_.count(), false);
        maxLower_ = maxUpper_ = noteName(tonic_).size();
        for (int r = 1; r <= table.ChordCount(); ++r) {
            if (!pacer.step(12)) {
                stopped_ = true;
                return;
            }
            const int k = table.mask(r) & AllClasses;
            if (!admitted[static_cast<std::size_t>(r)] || !has(k, 0))
                continue;
            const std::size_t nameSize = table.record(r).Name.size();
            if ((k | mask) == mask && k != mask) {
                const auto id = texts_.idOfRecord(tonic_, r);
                auto &slot = lowerSlots_[id];
                if (slot < 0) {
                    slot = static_cast<int>(lowerTexts_.size());
                    lowerTexts_.push_back(id);
                }
                maxLower_ = std::max(maxLower_, noteName(tonic_).size() + nameSize);
            }
            for (int t = 0; t < 12; ++t) {
                const int h = RotateDown(k, 12 - t);
                if ((h | mask) == mask && h != mask) {
                    upper_[texts_.idOfRecord(tonic_ + t, r)] = true;
                    maxUpper_ = std::max(maxUpper_, noteName(tonic_ + t).size() + nameSize);
                }
            }
            lineFeeds_ = lineFeeds_ || table.record(r).Name.find('\n') != std::string::npos;
        }
        mirrored_.resize(lowerTexts_.size());
        uppersEnding_.resize(lowerTexts_.size(), {NotYet, NotYet});
    }

    bool stopped() const { return stopped_; }

    // The slot of a lower chord's text, for the two calls below.
    int lowerSlot(int record) const { return lowerSlots_[texts_.idOfRecord(tonic_, record)]; }

    bool contains(int lowerSlot, int t, int upperRecord)
    {
        const std::uint32_t upper = texts_.idOfRecord(tonic_ + t, upperRecord);
        ++work_;
        if (mirrored_[static_cast<std::size_t>(lowerSlot)].contains(upper))
            return true;
        if (stream_.pending.empty())
            return false;
        // The " / " that have not all their text behind them yet.
        const std::string wanted = texts_.text(upper) + " / "
            + texts_.text(lowerTexts_[static_cast<std::size_t>(lowerSlot)]);
        const std::size_t first = stream_.pending.front();
        const std::size_t from
            = std::max(stream_.base, first - std::min(first, upperLength(upper)));
        work_ += stream_.text.size() - (from - stream_.base);
        return stream_.text.find(wanted, from - stream_.base) != std::string::npos;
    }

    void add(int lowerSlot, int lowerRecord, int t, int upperRecord)
    {
        const std::uint32_t upper = texts_.idOfRecord(tonic_ + t, upperRecord);
        if (lineFeeds_) {
            append(texts_.text(lowerTexts_[static_cast<std::size_t>(lowerSlot)]) + " / "
                   + texts_.text(upper) + "\r\n");
            return;
        }
        if (manySlashes(texts_.nameOfRecord(lowerRecord), texts_.nameOfRecord(upperRecord))) {
            // The line stands alone: no text of a line runs into the next without a line feed.
            const std::string line = texts_.text(lowerTexts_[static_cast<std::size_t>(lowerSlot)])
                + " / " + texts_.text(upper) + "\r";
            for (auto q = line.find(" / "); q != std::string::npos; q = line.find(" / ", q + 1))
                keepAround(line, q);
            work_ += line.size();
            return;
        }
        if (!mayStartWithTonic(t, upperRecord))
            return;
        const auto lowers = lowersStarting(upper);
        if (lowers.empty())
            return;
        const auto uppers = uppersEnding(lowerSlot);
        for (const int lower : lowers) {
            for (const std::uint32_t id : uppers)
                mirrored_[static_cast<std::size_t>(lower)].insert(id);
        }
        work_ += lowers.size() * uppers.size();
    }

    // The work done since the last call, in steps of about one table look-up.
    int takeWork() { return static_cast<int>(std::exchange(work_, 0)); }

private:
    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };
    static constexpr std::uint32_t NotYet = 0xFFFFFFFF;

    // Whether a line of these names holds a " / " besides its own. (A lower
    // name ending in " /" gives one too, but what follows it, "/ ", starts
    // no lower text.)
    bool manySlashes(std::uint32_t lowerName, std::uint32_t upperName) const
    {
        return texts_.name(lowerName).find(" / ") != std::string_view::npos
            || texts_.name(upperName).find(" / ") != std::string_view::npos;
    }

    // Whether the upper text can start with the tonic's note name, as every lower text does.
    bool mayStartWithTonic(int t, int upperRecord) const
    {
        const std::string_view note = noteName(tonic_ + t);
        const std::string_view tonic = noteName(tonic_);
        if (note.size() >= tonic.size())
            return note.starts_with(tonic);
        return tonic.starts_with(note)
            && texts_.name(texts_.nameOfRecord(upperRecord)).starts_with(tonic.substr(note.size()));
    }

    std::size_t upperLength(std::uint32_t id) const { return texts_.text(id).size(); }

    // Calls f with the slot of every lower text that starts the text.
    template<typename F> void forEachLowerStarting(std::string_view text, F f)
    {
        const std::string_view tonic = noteName(tonic_);
        if (!text.starts_with(tonic))
            return;
        const std::string_view rest = text.substr(tonic.size());
        const std::size_t longest = std::min(rest.size(), maxLower_ - tonic.size());
        for (std::size_t n = 0; n <= longest; ++n) {
            ++work_;
            if (const auto name = texts_.nameIndex(rest.substr(0, n))) {
                if (const int slot = lowerSlots_[texts_.id(tonic_, *name)]; slot >= 0)
                    f(slot);
            }
        }
    }

    // Calls f with every upper text that ends the text.
    template<typename F> void forEachUpperEnding(std::string_view text, F f)
    {
        const std::size_t first = text.size() - std::min(text.size(), maxUpper_);
        for (std::size_t start = text.size(); start-- > first;) {
            work_ += 2;
            if (const auto id = texts_.find(text.substr(start)); id && upper_[*id])
                f(*id);
        }
    }

    // Keeps what the " / " at q of the text joins.
    void keepAround(std::string_view text, std::size_t q)
    {
        scratch_.clear();
        forEachUpperEnding(text.substr(0, q), [&](std::uint32_t id) { scratch_.push_back(id); });
        if (scratch_.empty())
            return;
        forEachLowerStarting(text.substr(q + 3), [&](int lower) {
            for (const std::uint32_t id : scratch_)
                mirrored_[static_cast<std::size_t>(lower)].insert(id);
            work_ += scratch_.size();
        });
    }

    std::span<const int> lowersStarting(std::uint32_t upper)
    {
        auto [it, added] = lowersStarting_.try_emplace(upper);
        if (added) {
            it->second.begin = static_cast<std::uint32_t>(lowerLists_.size());
            // A lower text could end in a carriage return, before the line feed.
            forEachLowerStarting(texts_.text(upper) + "\r",
                                 [&](int lower) { lowerLists_.push_back(lower); });
            it->second.end = static_cast<std::uint32_t>(lowerLists_.size());
        }
        return {lowerLists_.data() + it->second.begin, lowerLists_.data() + it->second.end};
    }

    std::span<const std::uint32_t> uppersEnding(int lowerSlot)
    {
        Range &range = uppersEnding_[static_cast<std::size_t>(lowerSlot)];
        if (range.begin == NotYet) {
            range.begin = static_cast<std::uint32_t>(upperLists_.size());
            forEachUpperEnding(texts_.text(lowerTexts_[static_cast<std::size_t>(lowerSlot)]),
                               [&](std::uint32_t id) { upperLists_.push_back(id); });
            range.end = static_cast<std::uint32_t>(upperLists_.size());
        }
        return {upperLists_.data() + range.begin, upperLists_.data() + range.end};
    }

    // With line feeds in names a text can run across lines: the listed text
    // is followed as one string, of which only the end is kept.
    void append(const std::string &line)
    {
        Stream &s = stream_;
        std::size_t from = s.scanned - s.base;
        s.text += line;
        const std::size_t end = s.base + s.text.size();
        for (auto q = s.text.find(" / ", from); q != std::string::npos;
             q = s.text.find(" / ", q + 1))
            s.pending.push_back(s.base + q);
        s.scanned = end - 2;
        while (!s.pending.empty() && s.pending.front() + 3 + maxLower_ <= end) {
            keepAround(s.text, s.pending.front() - s.base);
            s.pending.pop_front();
        }
        const std::size_t needed = s.pending.empty() ? s.scanned : s.pending.front();
        const std::size_t keep = needed - std::min(needed, maxUpper_);
        // Now and then, not at every line.
        if (keep > s.base + 256) {
            s.text.erase(0, keep - s.base);
            s.base = keep;
        }
        work_ += line.size();
    }

    ChordTexts texts_;
    int tonic_;
    bool stopped_;
    // By text number: the slot of a lower text (-1 for none); whether it is an upper text.
    std::vector<int> lowerSlots_;
    std::vector<bool> upper_;
    std::vector<std::uint32_t> lowerTexts_;
    std::size_t maxLower_ = 0;
    std::size_t maxUpper_ = 0;
    bool lineFeeds_ = false;
    // By lower slot: the upper texts that occur before " / " and it.
    std::vector<IdSet> mirrored_;
    // What the texts start and end with, worked out once.
    std::unordered_map<std::uint32_t, Range> lowersStarting_;
    std::vector<int> lowerLists_;
    std::vector<Range> uppersEnding_;
    std::vector<std::uint32_t> upperLists_;
    std::vector<std::uint32_t> scratch_;
    struct Stream {
        // The listed text from base on.
        std::string text;
        std::size_t base = 0;
        // Every " / " that starts before this has been found.
        std::size_t scanned = 0;
        // Found, but not all the text after them is there yet.
        std::deque<std::size_t> pending;
    } stream_;
    std::size_t work_ = 0;
};

} // namespace

std::string LineLimitMessage(long long n)
{
    std::string text = "The search stopped after";
    text += NumberText(n);
    text += " lines. Narrow it with fewer marked notes, \"Exact search\" or the deviation list.";
    return text;
}

SearchEnd ChordSearch(const ChordTable &table, const ChordSearchInput &input,
                      std::vector<ResultEntry> &out, const KeepGoing &keepGoing,
                      std::size_t lineLimit)
{
    return ChordSearcher(table, input, out, keepGoing, lineLimit).run();
}

SearchEnd ChordSearch(const ChordTable &table, const ChordSearchInput &input, ResultLines &out,
                      const KeepGoing &keepGoing, std::size_t lineLimit)
{
    return ChordSearcher(table, input, out, keepGoing, lineLimit).run();
}

namespace {

template<typename Lines>
SearchEnd Polychords(const ChordTable &table, const PolychordInput &in, Lines &out,
                     const KeepGoing &keepGoing, std::size_t lineLimit)
{
    Pacer pacer(keepGoing);
    const int m = in.mask & AllClasses;
    const int a = in.tonicClass;
    const std::vector<bool> admitted = AdmittedRecords(table, in.allowChords, in.allowScales);
    // Only when the chords may share notes can a pair come twice.
    std::optional<ListedLines> listed;
    if (!in.exact) {
        listed.emplace(table, m, a, admitted, pacer);
        if (listed->stopped())
            return SearchEnd::Stopped;
    }
    // Lower chords: proper subsets of M holding the tonic, in rising order.
    for (int k = 0;; k = (k - m) & m) {
        if (k != m && has(k, 0)) {
            for (const int l : table.RecordsWithMask(k)) {
                // A lower chord the switches leave out lists nothing.
                if (!admitted[static_cast<std::size_t>(l)])
                    continue;
                const int lower = listed ? listed->lowerSlot(l) : -1;
                // Upper chords: with the lower one they cover M, and are not all of M.
                const int rest = m & ~k;
                for (int shared = 0;; shared = (shared - k) & k) {
                    const int h = rest | shared;
                    if (h != m && !(in.exact && shared != 0)) {
                        for (int t = 0; t < 12; ++t) {
                            if (!has(h, t))
                                continue;
                            for (const int v : table.RecordsWithMask(RotateDown(h, t))) {
                                if (admitted[static_cast<std::size_t>(v)]
                                    && !(listed && listed->contains(lower, t, v))) {
                                    if (out.size() >= lineLimit)
                                        return SearchEnd::LineLimit;
                                    if (listed)
                                        listed->add(lower, l, t, v);
                                    out.push_back({static_cast<std::int16_t>(l),
                                                   static_cast<std::int16_t>(v),
                                                   static_cast<std::int16_t>(a),
                                                   static_cast<std::int16_t>((a + t) % 12)});
                                }
                                if (!pacer.step(1 + (listed ? listed->takeWork() : 0)))
                                    return SearchEnd::Stopped;
                            }
                        }
                    }
                    if (!pacer.step())
                        return SearchEnd::Stopped;
                    if (shared == k)
                        break;
                }
            }
        }
        if (!pacer.step())
            return SearchEnd::Stopped;
        if (k == m)
            break;
    }
    return SearchEnd::Completed;
}

} // namespace

SearchEnd PolychordSearch(const ChordTable &table, const PolychordInput &in,
                          std::vector<ResultEntry> &out, const KeepGoing &keepGoing,
                          std::size_t lineLimit)
{
    return Polychords(table, in, out, keepGoing, lineLimit);
}

SearchEnd PolychordSearch(const ChordTable &table, const PolychordInput &in, ResultLines &out,
                          const KeepGoing &keepGoing, std::size_t lineLimit)
{
    return Polychords(table, in, out, keepGoing, lineLimit);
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
