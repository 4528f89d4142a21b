// Model time of the neck's hot paths: a press, and a redraw of every note.

#include "app/Model.h"

#include <benchmark/benchmark.h>

namespace {

using namespace fretscape;

// A right press cycles a lone note through all its roles and back.
void PressCycle(benchmark::State &state)
{
    SilentFrontend frontend;
    Model model(frontend);
    model.StartUp();
    const NeckCell &c = model.Board.cell(3, 7);
    for (auto _ : state) {
        model.NeckClick(2, c.ButtonX, c.ButtonY);
        benchmark::DoNotOptimize(model.Board.TonicSet);
    }
}
BENCHMARK(PressCycle);

// The all-notes press touches every cell of a letter.
void AllNotesPress(benchmark::State &state)
{
    SilentFrontend frontend;
    Model model(frontend);
    model.StartUp();
    model.SelectEntryMode(EntryMode::AllNotes);
    const NeckCell &c = model.Board.cell(1, 8);
    for (auto _ : state) {
        model.NeckClick(1, c.ButtonX, c.ButtonY);
        benchmark::DoNotOptimize(model.Board.cell(1, 8).Active);
    }
}
BENCHMARK(AllNotesPress);

void RedrawEveryNote(benchmark::State &state)
{
    SilentFrontend frontend;
    Model model(frontend);
    model.StartUp();
    for (NeckCell &c : model.Board)
        c.Shown = c.Active = c.Ordinary = true;
    for (auto _ : state)
        model.RedrawShownNotes();
}
BENCHMARK(RedrawEveryNote);

} // namespace

BENCHMARK_MAIN();
