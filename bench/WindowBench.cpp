// Real drawing time in the window: every one of the 138 positions shown and
// drawn again, as a change of the display mode does.

#include "ui/MainWindow.h"
#include "ui/NeckView.h"

#include "WideScales.h"
#include "chordfiles/ChordFile.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include <time.h>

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

// Picks a chord file of 30000 records of one major chord.
void pickManyMajorChords(Model &model)
{
    const ChordFileRecord major = EncodeChordRecord("major", "135", 'Y');
    std::string bytes;
    for (int i = 0; i < 30000; ++i)
        bytes.append(major.data(), major.size());
    const std::string path
        = QDir::temp().filePath(QStringLiteral("fretscape-bench.cho")).toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    model.PickChordFile(path);
    std::remove(path.c_str());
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
    pickManyMajorChords(model);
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

// The window's event loop while a search runs: the longest time between two
// of its turns, from the press that starts the search until the list has
// settled after it, by the clock and in this thread's processor time (which
// leaves out waits for the other programs of a loaded machine).
class TurnWatch
{
public:
    TurnWatch()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { turn(); });
    }

    void start()
    {
        longest_ = longestWork_ = 0;
        last_ = Clock::now();
        lastWork_ = ThreadTime();
        // Fires at every turn of the loop.
        timer_.start(0);
    }

    // The search has returned: the rest of its work, and the turns that
    // follow until the list is idle.
    void finish()
    {
        turn();
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
        timer_.stop();
    }

    double longestMs() const { return longest_; }
    double longestWorkMs() const { return longestWork_; }

private:
    using Clock = std::chrono::steady_clock;

    static double ThreadTime()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }

    void turn()
    {
        const auto now = Clock::now();
        const double work = ThreadTime();
        const double gap = std::chrono::duration<double, std::milli>(now - last_).count();
        longest_ = std::max(longest_, gap);
        longestWork_ = std::max(longestWork_, work - lastWork_);
        last_ = now;
        lastWork_ = work;
    }

    QTimer timer_;
    Clock::time_point last_;
    double lastWork_ = 0;
    double longest_ = 0;
    double longestWork_ = 0;
};

// The peak of the process's resident memory is counted anew from here (Linux).
void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A figure of /proc/self/status in MiB: "VmHWM:" the peak of the resident
// memory since the reset, "VmRSS:" the resident memory now.
double MemoryMiB(const std::string &key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024.0;
    }
    return 0;
}

// The window shown (offscreen), as a user has it while a search runs.
MainWindow &shownWindow()
{
    MainWindow &w = window();
    if (!w.isVisible()) {
        w.show();
        QCoreApplication::processEvents();
    }
    return w;
}

// Runs a search as its button would, watching the window; Stop pressed
// once the list holds stopAfter lines (0: never).
void WatchSearch(benchmark::State &state, const std::function<void()> &search, int stopAfter)
{
    Model &model = shownWindow().model();
    using Clock = std::chrono::steady_clock;
    TurnWatch watch;
    double stopMs = 0;
    double before = 0;
    for (auto _ : state) {
        Clock::time_point stopAt{};
        QTimer stopper;
        QObject::connect(&stopper, &QTimer::timeout, [&] {
            if (stopAfter > 0 && stopAt == Clock::time_point{}
                && model.session().lineCount() > stopAfter) {
                stopAt = Clock::now();
                model.StopPressed();
            }
        });
        stopper.start(1);
        ResetPeakMemory();
        before = MemoryMiB("VmRSS:");
        watch.start();
        search();
        if (stopAt != Clock::time_point{})
            stopMs = std::chrono::duration<double, std::milli>(Clock::now() - stopAt).count();
        stopper.stop();
        watch.finish();
    }
    state.counters["lines"] = model.session().lineCount();
    state.counters["longest_gap_ms"] = watch.longestMs();
    state.counters["longest_gap_cpu_ms"] = watch.longestWorkMs();
    state.counters["peak_MiB"] = MemoryMiB("VmHWM:");
    state.counters["before_MiB"] = before;
    if (stopAfter > 0)
        state.counters["stop_ms"] = stopMs;
}

// "Chords" over 30000 records of one chord, nothing marked, "11 more",
// "Exact search" and "Tonic among active notes" off: 360000 lines.
void ChordSearchServesTheWindow(benchmark::State &state)
{
    Model &model = shownWindow().model();
    model.SelectEntryMode(EntryMode::Pencil);
    model.ClearNeck();
    pickManyMajorChords(model);
    for (const SwitchId id : {SwitchId::ExactSearch, SwitchId::TonicAmongActive}) {
        if (model.switches().On(id))
            pressSwitch(model, id);
    }
    model.DeviationChanged(0);
    const auto search = [&] { model.ChordSearch(); };
    WatchSearch(state, search, 0);
}
BENCHMARK(ChordSearchServesTheWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Polychords" over 30000 wide scales with ten notes marked, "Exact search"
// off (7 million lines); with the argument 1, Stop pressed after 100000 lines.
void PolychordSearchServesTheWindow(benchmark::State &state)
{
    Model &model = shownWindow().model();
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
    const auto search = [&] { model.PolychordSearch(); };
    WatchSearch(state, search, state.range(0) == 1 ? 100000 : 0);
}
BENCHMARK(PolychordSearchServesTheWindow)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // The chord file of the polychord benchmark, for a measurement by hand
    // (bench/xvfb-pings.sh).
    if (argc == 3 && std::string(argv[1]) == "--wide-scales") {
        std::string bytes;
        for (const bench::WideScale &s : bench::WideScales(30000)) {
            const ChordFileRecord r = EncodeChordRecord(s.name, s.intervals, 'N');
            bytes.append(r.data(), r.size());
        }
        std::ofstream(argv[2], std::ios::binary) << bytes;
        return 0;
    }
    QApplication app(argc, argv);
    RegisterLayoutFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
