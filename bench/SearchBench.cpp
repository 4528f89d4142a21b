// The chord search's figures: the fast search against the plain loops, on
// the built-in set and on 30000 records of one mask, with nothing marked,
// "11 more", "Exact search" and "Tonic among active notes" off.

#include "search/ReferenceSearch.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
