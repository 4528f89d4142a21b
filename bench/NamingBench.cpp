// Naming what is marked (after every press) and listing the voicings of a
// chord (as a name is typed): both must stay far below what a user notices.

#include "core/ChordTable.h"
#include "naming/ChordNamer.h"
#include "naming/Shape.h"
#include "voicings/Voicings.h"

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

// Every playable voicing of a six-note chord: C13 (C D E G A Bb), and C9#11.
void ListSixNoteChord(benchmark::State &state)
{
    const int mask = static_cast<int>(state.range(0));
    std::size_t found = 0;
    for (auto _ : state) {
        auto voicings = voicings::FindVoicings(0, mask, 0);
        found = voicings.size();
        benchmark::DoNotOptimize(voicings.data());
    }
    state.counters["voicings"] = static_cast<double>(found);
}
BENCHMARK(ListSixNoteChord)
    ->Arg((1 << 0) | (1 << 2) | (1 << 4) | (1 << 7) | (1 << 9) | (1 << 10))
    ->Arg((1 << 0) | (1 << 2) | (1 << 4) | (1 << 6) | (1 << 7) | (1 << 10))
    ->Unit(benchmark::kMillisecond);

// A triad has fewer notes but many more shapes.
void ListTriad(benchmark::State &state)
{
    for (auto _ : state) {
        auto voicings = voicings::FindVoicings(0, (1 << 0) | (1 << 4) | (1 << 7), 0);
        benchmark::DoNotOptimize(voicings.data());
    }
}
BENCHMARK(ListTriad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
