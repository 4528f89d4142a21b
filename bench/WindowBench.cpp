// Real drawing time in the window: every one of the 138 positions shown and
// drawn again, as a change of the display mode does.

#include "app/MainWindow.h"
#include "fretboard/NeckView.h"

#include <QApplication>
#include <benchmark/benchmark.h>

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

void RedrawAllShownNotes(benchmark::State &state)
{
    Model &model = window().model();
    for (NeckCell &c : model.Board)
        c.Shown = c.Active = c.Ordinary = true;
    model.Switches[SwitchId::NoteNames].Value = state.range(0) == 1;
    model.Switches[SwitchId::ColourOnly].Value = state.range(0) == 0;
    for (auto _ : state) {
        model.VisFargeClick();
        benchmark::DoNotOptimize(window().neckView()->view().constBits());
    }
}
BENCHMARK(RedrawAllShownNotes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 360000 result lines: the search, the list told of them, and the list painted.
void SearchAndShowManyLines(benchmark::State &state)
{
    Model &model = window().model();
    model.ClearNeck();
    model.Chords = ChordTable(std::vector<ChordRecord>(30000, ChordRecord{"135", 2, "major", 'Y'}));
    model.Switches[SwitchId::ExactSearch].Value = false;
    model.Switches[SwitchId::TonicAmongActive].Value = false;
    model.DeviationChanged(0);
    QWidget *list = window().findChild<QWidget *>(QStringLiteral("List1"));
    for (auto _ : state) {
        model.ChordSearch();
        QImage shown = list->grab().toImage();
        benchmark::DoNotOptimize(shown.constBits());
    }
    state.counters["lines"] = model.ResultListSize();
}
BENCHMARK(SearchAndShowManyLines)->Unit(benchmark::kMillisecond);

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
