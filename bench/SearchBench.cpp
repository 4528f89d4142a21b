// The searches' figures: the fast search against the plain loops. The
// chord search on the built-in set and on 30000 records of one mask, with
// nothing marked, "11 more", "Exact search" and "Tonic among active notes"
// off; the polychord search on files of wide scales with ten marked notes.

#include "WideScales.h"
#include "search/ReferenceSearch.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <new>

#include <time.h>

// Every allocation is counted, so that a search's peak memory can be told.
namespace {
std::size_t Allocated = 0;
std::size_t PeakAllocated = 0;
} // namespace

void *operator new(std::size_t size)
{
    void *p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    Allocated += malloc_usable_size(p);
    PeakAllocated = std::max(PeakAllocated, Allocated);
    return p;
}

// GCC takes the free below for a mismatch with the new it cannot see is ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void *p) noexcept
{
    if (p != nullptr)
        Allocated -= malloc_usable_size(p);
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    operator delete(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace fretscape;

ChordSearchInput LooseInput()
{
    ChordSearchInput in;
    in.deviation = 11;
    in.exact = false;
    in.tonicAmongActive = false;
    return in;
}

const ChordTable &BuiltIn()
{
    static const ChordTable table(BuiltInChordSet());
    return table;
}

const ChordTable &EqualMasks()
{
    static const ChordTable table(
        std::vector<ChordRecord>(30000, ChordRecord{"135", 2, "major", 'Y'}));
    return table;
}

void FastSearch(benchmark::State &state, const ChordTable &table)
{
    const ChordSearchInput in = LooseInput();
    std::vector<ResultEntry> out;
    for (auto _ : state) {
        out.clear();
        ChordSearch(table, in, out, {});
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["lines"] = static_cast<double>(out.size());
}
BENCHMARK_CAPTURE(FastSearch, BuiltInSet, BuiltIn())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FastSearch, EqualMasks30000, EqualMasks())->Unit(benchmark::kMillisecond);

void PlainLoops(benchmark::State &state, const ChordTable &table)
{
    const ChordSearchInput in = LooseInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(test::ReferenceChordSearch(table, in).run().size());
}
BENCHMARK_CAPTURE(PlainLoops, BuiltInSet, BuiltIn())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainLoops, EqualMasks30000, EqualMasks())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Writing every line as text, as the driver's "results" does.
void LinesAsText(benchmark::State &state)
{
    const ChordSearchInput in = LooseInput();
    for (auto _ : state) {
        std::vector<ResultEntry> out;
        ChordSearch(EqualMasks(), in, out, {});
        std::string text;
        for (const ResultEntry &e : out)
            text += ResultLineText(EqualMasks(), e) + '\n';
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(LinesAsText)->Unit(benchmark::kMillisecond);

// Six marked notes around C, the two chords allowed to share notes.
void Polychords(benchmark::State &state)
{
    PolychordInput in;
    in.mask = (1 << 0) | (1 << 4) | (1 << 7) | (1 << 2) | (1 << 6) | (1 << 9);
    in.tonicClass = 8;
    in.exact = state.range(0) == 1;
    std::vector<ResultEntry> out;
    for (auto _ : state) {
        out.clear();
        PolychordSearch(BuiltIn(), in, out, {});
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["lines"] = static_cast<double>(out.size());
}
BENCHMARK(Polychords)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

ChordTable MakeWideScales(int count)
{
    std::vector<ChordRecord> records;
    for (const bench::WideScale &s : bench::WideScales(count))
        records.push_back({s.intervals, IntervalCountOf(s.intervals), s.name, 'N'});
    return ChordTable(std::move(records));
}

const ChordTable &WideScales(int count)
{
    static std::map<int, ChordTable> tables;
    auto it = tables.find(count);
    if (it == tables.end())
        it = tables.emplace(count, MakeWideScales(count)).first;
    return it->second;
}

// E and the notes above it marked on one string, E the tonic, "Exact search" off.
PolychordInput NotesFromE(int notes)
{
    PolychordInput in;
    in.mask = (1 << notes) - 1;
    in.tonicClass = 0;
    in.exact = false;
    return in;
}

// The processor time of this thread: a wait for the other programs of the
// machine is no work of the search.
std::chrono::duration<double, std::milli> ThreadTime()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::duration<double, std::milli>(static_cast<double>(t.tv_sec) * 1e3
                                                     + static_cast<double>(t.tv_nsec) / 1e6);
}

void Report(benchmark::State &state, std::size_t lines, std::size_t peakBytes)
{
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
    state.counters["bytes/line"] = static_cast<double>(peakBytes) / static_cast<double>(lines);
}

// Lines per second, the memory the search takes at its peak (the list
// included), and the longest stretch of work between two calls of
// keepGoing. That one is processor time of this thread, the least of all
// iterations: on a busy virtual machine a single stretch can take in a
// pause of the machine; run with --benchmark_min_time=5 for a steady figure.
void PolychordsWide(benchmark::State &state, int records)
{
    const ChordTable &table = WideScales(records);
    const PolychordInput in = NotesFromE(static_cast<int>(state.range(0)));
    std::size_t lines = 0, peak = 0;
    auto leastLongest = std::chrono::duration<double, std::milli>::max();
    for (auto _ : state) {
        std::chrono::duration<double, std::milli> longest{0};
        auto last = ThreadTime();
        const auto clock = [&] {
            const auto now = ThreadTime();
            longest = std::max(longest, now - last);
            last = now;
            return true;
        };
        const std::size_t before = Allocated;
        PeakAllocated = before;
        std::vector<ResultEntry> out;
        PolychordSearch(table, in, out, clock);
        clock();
        peak = PeakAllocated - before;
        lines = out.size();
        leastLongest = std::min(leastLongest, longest);
    }
    Report(state, lines, peak);
    state.counters["longest_ms_between_calls"] = leastLongest.count();
}
BENCHMARK_CAPTURE(PolychordsWide, Records30000, 30000)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PolychordsWide, Records2000, 2000)->Arg(10)->Unit(benchmark::kMillisecond);
// Twelve notes find more lines than the list takes.
BENCHMARK_CAPTURE(PolychordsWide, Records30000ToTheLimit, 30000)
    ->Arg(12)
    ->Unit(benchmark::kMillisecond);

void PolychordPlainLoops(benchmark::State &state)
{
    const ChordTable &table = WideScales(2000);
    const PolychordInput in = NotesFromE(10);
    std::size_t lines = 0, peak = 0;
    for (auto _ : state) {
        const std::size_t before = Allocated;
        PeakAllocated = before;
        lines = test::ReferencePolychords(table, in).size();
        peak = PeakAllocated - before;
    }
    Report(state, lines, peak);
}
BENCHMARK(PolychordPlainLoops)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
