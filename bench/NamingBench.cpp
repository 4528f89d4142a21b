// Naming what is marked, and listing the voicings of a chord: both run after
// every press, so they must stay far below what a user could notice.

#include "core/ChordTable.h"
#include "naming/ChordNamer.h"
#include "naming/Shape.h"

#include <benchmark/benchmark.h>

namespace {

using namespace fretscape;
using namespace fretscape::naming;

// Six sounding strings against the library and the built-in chord set.
void NameSixStrings(benchmark::State &state)
{
    const ChordDictionary dictionary = ChordDictionary::LibraryWith(ChordTable(BuiltInChordSet()));
    const char *shapes[] = {"x32010", "133211", "3x345x", "022030", "x7678x", "2x0232", "320003"};
    std::vector<std::vector<int>> voicings;
    for (const char *shape : shapes)
        voicings.push_back(ShapePitches(*ParseShape(shape), StandardTuning));
    std::size_t k = 0;
    for (auto _ : state) {
        auto names = NameChord(voicings[k], dictionary);
        benchmark::DoNotOptimize(names.data());
        k = (k + 1) % voicings.size();
    }
}
BENCHMARK(NameSixStrings)->Unit(benchmark::kMicrosecond);

// The worst case: six different pitch classes, every one a possible root.
void NameSixPitchClasses(benchmark::State &state)
{
    const ChordDictionary dictionary = ChordDictionary::LibraryWith(ChordTable(BuiltInChordSet()));
    const std::vector<int> six = {43, 47, 50, 53, 57, 64}; // G B D F A E: G13 spread out
    for (auto _ : state) {
        auto names = NameChord(six, dictionary);
        benchmark::DoNotOptimize(names.data());
    }
}
BENCHMARK(NameSixPitchClasses)->Unit(benchmark::kMicrosecond);

// Building the dictionary from the built-in table, as a change of chord set does.
void BuildDictionary(benchmark::State &state)
{
    const ChordTable chordSet(BuiltInChordSet());
    for (auto _ : state) {
        auto dictionary = ChordDictionary::LibraryWith(chordSet);
        benchmark::DoNotOptimize(dictionary.types().data());
    }
}
BENCHMARK(BuildDictionary)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
