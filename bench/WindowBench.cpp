// Real drawing time in the window: every one of the 138 positions shown and
// drawn again, as a change of the display mode does.

#include "ui/MainWindow.h"
#include "ui/NeckView.h"

#include "chordfiles/ChordFile.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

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
