// Model time of the neck's hot paths: a press, and a redraw of every note.

#include "app/Model.h"
#include "core/NeckPainter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace fretscape;

// A right press cycles a lone note through all its roles and back.
void PressCycle(benchmark::State &state)
{
    SilentFrontend frontend;
    Model model(frontend);
    model.StartUp();
    const NeckCell &c = model.board().cell(3, 7);
    for (auto _ : state) {
        model.NeckClick(MouseButton::Right, c.ButtonX, c.ButtonY);
        benchmark::DoNotOptimize(model.board().TonicSet);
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
    const NeckCell &c = model.board().cell(1, 8);
    for (auto _ : state) {
        model.NeckClick(MouseButton::Left, c.ButtonX, c.ButtonY);
        benchmark::DoNotOptimize(model.board().cell(1, 8).Active);
    }
}
BENCHMARK(AllNotesPress);

void RedrawEveryNote(benchmark::State &state)
{
    SilentFrontend frontend;
    Fretboard board;
    Switchboard switches(frontend);
    switches.Reset(true);
    NeckPainter painter(board, switches, frontend);
    for (NeckCell &c : board)
        c.Shown = c.Active = c.Ordinary = true;
    for (auto _ : state)
        painter.RedrawShownNotes();
}
BENCHMARK(RedrawEveryNote);

} // namespace

BENCHMARK_MAIN();
