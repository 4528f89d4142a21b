// fretscape-artgen: draws the program's pictures into a directory at build
// time, so the artwork lives as source rather than as binary files.
//
//     QT_QPA_PLATFORM=offscreen fretscape-artgen OUTDIR
//     QT_QPA_PLATFORM=offscreen fretscape-artgen --icons OUTDIR   (the program's icons)

#include "Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <functional>
#include <vector>

using namespace fretscape::art;

namespace {

// One output file: its path under the output directory and the function that draws it at a given
// scale. A path may hold a folder, as "help/roles.png" does, which main creates first.
struct Picture {
    const char *fileName;
    std::function<QImage(int scale)> render;
    // Also drawn at twice the size as NAME@2x.png, for dense screens.
    bool doubled = true;
};

// "neck.png" at scale 2 is "neck@2x.png", as Qt looks for it.
QString fileNameAt(const char *fileName, int scale)
{
    QString name = QString::fromLatin1(fileName);
    if (scale > 1)
        name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
    return name;
}

// Every picture the program ships, in the order they are written.
std::vector<Picture> everyPicture()
{
    // Each helper returns a renderer bound to its arguments. An inactive mode icon is the active
    // drawing passed through inactiveLook, so both states come from one picture.
    const auto mode = [](ModeIcon icon, bool active) {
        return [icon, active](int scale) {
            const QImage lit = renderModeIcon(icon, scale);
            return active ? lit : inactiveLook(lit);
        };
    };
    const auto arrow = [](ArrowDirection direction) {
        return [direction](int scale) { return renderArrow(direction, scale); };
    };
    const auto list
        = [](bool active) { return [active](int scale) { return renderListIcon(active, scale); }; };
    return {
        {"neck.png", renderNeck},
        {"buttons.png", renderButtonStrip},
        {"mode-pencil-active.png", mode(ModeIcon::Pencil, true)},
        {"mode-pencil-inactive.png", mode(ModeIcon::Pencil, false)},
        {"mode-logical-active.png", mode(ModeIcon::Logical, true)},
        {"mode-logical-inactive.png", mode(ModeIcon::Logical, false)},
        {"mode-allnotes-active.png", mode(ModeIcon::AllNotes, true)},
        {"mode-allnotes-inactive.png", mode(ModeIcon::AllNotes, false)},
        {"mode-intervals-active.png", mode(ModeIcon::Intervals, true)},
        {"mode-intervals-inactive.png", mode(ModeIcon::Intervals, false)},
        {"mode-chord-active.png", mode(ModeIcon::Chord, true)},
        {"mode-chord-inactive.png", mode(ModeIcon::Chord, false)},
        {"clear.png", renderClearIcon},
        {"arrow-left.png", arrow(ArrowDirection::Left)},
        {"arrow-right.png", arrow(ArrowDirection::Right)},
        {"arrow-up.png", arrow(ArrowDirection::Up)},
        {"arrow-down.png", arrow(ArrowDirection::Down)},
        {"list.png", list(false)},
        {"list-active.png", list(true)},
        {"piano.png", renderPianoIcon},
        {"infopanel.png", renderInfoPanel},
        {"keyboard.png", renderKeyboard},
        {"about.png",
         [](int scale) { return renderAboutPicture(QStringLiteral(FRETSCAPE_VERSION), scale); }},
        {"puzzle.png", renderPuzzlePicture},
        {"print-options.png", renderPrintOptionsPicture},
        {"help/roles.png", renderHelpRoles},
        {"help/allnotes.png", renderHelpAllNotes},
        {"help/intervals.png", renderHelpIntervals},
        {"squares.png", [](int) { return renderSquareButtonStrip(); }, false},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    // A QGuiApplication must exist before fonts and text can be painted. The offscreen platform
    // lets it start without a display.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = QGuiApplication::arguments();
    // The icon mode needs exactly the flag and a directory. writeProgramIcons returns the path
    // that failed, or an empty string once every icon is written; a directory that cannot be made
    // is reported by its own path.
    if (args.size() == 3 && args.at(1) == QStringLiteral("--icons")) {
        const QDir iconDir(args.at(2));
        const QString failed
            = iconDir.mkpath(QStringLiteral(".")) ? writeProgramIcons(iconDir) : iconDir.path();
        if (!failed.isEmpty())
            err << "fretscape-artgen: cannot write " << failed << '\n';
        return failed.isEmpty() ? 0 : 1;
    }
    // Exit codes: 2 for a wrong command line, 1 for a directory or file that cannot be written, 0
    // on success.
    if (args.size() != 2) {
        err << "usage: fretscape-artgen [--icons] OUTDIR\n";
        return 2;
    }
    const QDir outDir(args.at(1));
    // Making "help" also makes the output directory itself, and the help pictures need that
    // subfolder.
    if (!outDir.mkpath(QStringLiteral("help"))) {
        err << "fretscape-artgen: cannot create " << outDir.path() << '\n';
        return 1;
    }

    // Each picture is drawn at scale 1, then at scale 2 unless doubled is false. The first file
    // that fails to save ends the run, and the files already written stay in place.
    for (const Picture &picture : everyPicture()) {
        for (const int scale : {1, 2}) {
            if (scale > 1 && !picture.doubled)
                continue;
            const QString path = outDir.filePath(fileNameAt(picture.fileName, scale));
            if (!picture.render(scale).save(path, "PNG")) {
                err << "fretscape-artgen: cannot write " << path << '\n';
                return 1;
            }
        }
    }
    return 0;
}
