// Real drawing time in the window: every one of the 138 positions shown and
// drawn again, as a change of the display mode does.

#include "ui/MainWindow.h"
#include "ui/NeckView.h"

#include "WideScales.h"
#include "chordfiles/ChordFile.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

using namespace fretscape;

MainWindow &window()
{
    static MainWindow *w = [] {
        MainWindowOptions options;
        options.infoPanelMilliseconds = 0;
        options.programFolder = QStringLiteral("/nonexistent");
        options.messages
            = [](const std::string &, MessageIcon, MessageButtons) { return MessageAnswer::Ok; };
        auto *made = new MainWindow(nullptr, options);
        made->startUp();
        return made;
    }();
    return *w;
}

void pressSwitch(Model &model, SwitchId id)
{
    const FormSwitch &sw = model.switches()[id];
    if (KindOf(id) == SwitchKind::Check)
        model.FormMouseDown(sw.X + sw.Size / 2, sw.Y + sw.Height / 2);
    else
        model.FormMouseDown(sw.X, sw.Y);
}

// A display switch pressed with every position of the neck marked.
void RedrawAllShownNotes(benchmark::State &state)
{
    Model &model = window().model();
    model.SelectEntryMode(EntryMode::AllNotes);
    for (int fret = 0; fret < 12; ++fret) {
        const NeckCell &c = model.board().cell(1, fret);
        model.NeckClick(MouseButton::Left, c.ButtonX, c.ButtonY);
    }
    const SwitchId named = state.range(0) == 1 ? SwitchId::NoteNames : SwitchId::ColourOnly;
    const SwitchId other
        = named == SwitchId::NoteNames ? SwitchId::ColourOnly : SwitchId::NoteNames;
    for (auto _ : state) {
        pressSwitch(model, other);
        pressSwitch(model, named);
        benchmark::DoNotOptimize(window().neckView()->view().constBits());
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(RedrawAllShownNotes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 360000 result lines: the search, the list told of them, and the list painted.
void SearchAndShowManyLines(benchmark::State &state)
{
    Model &model = window().model();
    model.SelectEntryMode(EntryMode::Pencil);
    const ChordFileRecord major = EncodeChordRecord("major", "135", 'Y');
    std::string bytes;
    for (int i = 0; i < 30000; ++i)
        bytes.append(major.data(), major.size());
    const std::string path
        = QDir::temp().filePath(QStringLiteral("fretscape-bench.cho")).toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    model.PickChordFile(path);
    std::remove(path.c_str());
    pressSwitch(model, SwitchId::ExactSearch);
    pressSwitch(model, SwitchId::TonicAmongActive);
    model.DeviationChanged(0);
    QWidget *list = window().findChild<QWidget *>(QStringLiteral("List1"));
    for (auto _ : state) {
        model.ChordSearch();
        QImage shown = list->grab().toImage();
        benchmark::DoNotOptimize(shown.constBits());
    }
    state.counters["lines"] = model.session().lineCount();
}
BENCHMARK(SearchAndShowManyLines)->Unit(benchmark::kMillisecond);

// A chord file of the wide scales.
std::string WriteWideScales(int count)
{
    std::string bytes;
    for (const bench::WideScale &s : bench::WideScales(count)) {
        const ChordFileRecord r = EncodeChordRecord(s.name, s.intervals, 'N');
        bytes.append(r.data(), r.size());
    }
    const std::string path
        = QDir::temp().filePath(QStringLiteral("fretscape-wide.cho")).toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The polychord search over 30000 wide scales with ten notes marked, "Exact
// search" off, as the window runs it: how long the window waits at most for
// its events, and how soon Stop ends the search.
void PolychordSearchServesTheWindow(benchmark::State &state)
{
    Model &model = window().model();
    model.SelectEntryMode(EntryMode::Pencil);
    model.ClearNeck();
    const std::string path = WriteWideScales(30000);
    model.PickChordFile(path);
    std::remove(path.c_str());
    const auto press = [&](MouseButton button, int fret) {
        const NeckCell &c = model.board().cell(1, fret);
        model.NeckClick(button, c.ButtonX, c.ButtonY);
    };
    press(MouseButton::Right, 0);
    for (int fret = 1; fret <= 9; ++fret)
        press(MouseButton::Left, fret);
    if (model.switches().On(SwitchId::ExactSearch))
        pressSwitch(model, SwitchId::ExactSearch);
    const bool stop = state.range(0) == 1;

    using Clock = std::chrono::steady_clock;
    double longestGapMs = 0, stopMs = 0;
    for (auto _ : state) {
        Clock::time_point last = Clock::now(), stopAt{};
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const auto now = Clock::now();
            if (model.session().busy())
                longestGapMs = std::max(
                    longestGapMs, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            if (stop && stopAt == Clock::time_point{} && model.session().lineCount() > 100000) {
                stopAt = Clock::now();
                model.StopPressed();
            }
        });
        tick.start(1);
        model.PolychordSearch();
        if (stop)
            stopMs = std::chrono::duration<double, std::milli>(Clock::now() - stopAt).count();
        tick.stop();
    }
    state.counters["lines"] = model.session().lineCount();
    state.counters["longest_wait_ms"] = longestGapMs;
    if (stop)
        state.counters["stop_ms"] = stopMs;
}
BENCHMARK(PolychordSearchServesTheWindow)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    RegisterLayoutFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
