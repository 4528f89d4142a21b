// fretscape-render: the driver over the main window's model, the window
// painted offscreen, with commands that print and photograph what it shows.

#include "Driver.h"

#include "about/SlidingPuzzle.h"
#include "ui/AboutWindow.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/EditorWindow.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/PictureFiles.h"
#include "ui/PictureSaving.h"
#include "ui/Printing.h"
#include "ui/SecondaryWindow.h"
#include "ui/SettingsWindow.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>

#include <iostream>
#include <variant>

namespace fretscape::cli {

namespace {

// These strings serve as both usage text and error messages. choiceAndFile cuts them at the first
// space, so the command must be their single first word.
constexpr char PrintSyntax[] = "print neck|piano|both FILE.pdf";
constexpr char SnapshotSyntax[]
    = "snapshot neck|piano|both|window|editor|settings|about|help [2x] FILE.png|FILE.svg "
      "(the windows: PNG only)";

// The windows of the program as they open, for pictures of them: the main
// window as it is, the others just opened over it.
enum class WindowShot { Main, Editor, Settings, About, Help };

// Each branch shows the window, lets pending events run so it lays out and paints, then renders it
// into FILE at SCALE. The settings, about and help windows live on the stack and go on return. The
// editor is opened the way the program opens it and closed afterwards. An empty FileError means
// the picture was saved.
FileError SaveWindowPicture(MainWindow &window, WindowShot shot, const QString &file, int scale)
{
    const auto save = [&](QWidget &w) {
        w.show();
        QCoreApplication::processEvents();
        return SavePicture(file, w.size(), scale, [&w](QPainter &p) { w.render(&p); });
    };
    switch (shot) {
    case WindowShot::Main: return save(window);
    case WindowShot::Settings: {
        SettingsWindow settings(window.model(), window.backgrounds(), &window);
        return save(settings);
    }
    case WindowShot::About: {
        SlidingPuzzle puzzle(1);
        AboutWindow about(puzzle, window.messages(), &window);
        return save(about);
    }
    case WindowShot::Help: {
        HelpWindow help;
        help.resize(760, 540);
        help.showPage(QStringLiteral("modes.html"));
        return save(help);
    }
    case WindowShot::Editor: {
        ShowChordFileEditor(window);
        QCoreApplication::processEvents();
        // The editor is found among the shown windows; if it did not appear, no picture is taken
        // and the error says so.
        EditorWindow *editor = ShownWindow<EditorWindow>();
        if (editor == nullptr)
            return std::string("the chord file editor did not open");
        const FileError failed = save(*editor);
        // The editor is closed and the events run, so it is gone before the next command.
        editor->close();
        QCoreApplication::processEvents();
        return failed;
    }
    }
    return {};
}

// "neck|piano|both FILE" and the like: the choice and the text after it.
template<typename Choice>
std::pair<Choice, std::string> choiceAndFile(const std::string &syntax, const Driver::Call &call,
                                             const std::map<std::string, Choice> &choices)
{
    // The first word picks the choice and the file is the whole rest of the line, so spaces in the
    // name are kept. An unknown word or a missing file throws; for example, "print neck" gives
    // "print: expected neck|piano|both FILE.pdf".
    const auto it = call.args.empty() ? choices.end() : choices.find(call.args[0]);
    const std::string file = AfterFirstWord(call.rest);
    if (it == choices.end() || file.empty())
        throw BadCommand(syntax.substr(0, syntax.find(' ')) + ": expected "
                         + syntax.substr(syntax.find(' ') + 1));
    return {it->second, file};
}

void addRenderCommands(Driver &driver, MainWindow &window)
{
    driver.addCommand("print", [&window](const Driver::Call &call) {
        const auto [choice, file] = choiceAndFile<PrintChoice>(PrintSyntax, call,
                                                               {{"neck", PrintChoice::Neck},
                                                                {"piano", PrintChoice::Piano},
                                                                {"both", PrintChoice::Both}});
        // A high-resolution printer writing PDF to the named file; printTo draws the neck, the
        // keyboard or both into it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file));
        window.printTo(printer, choice);
    });
    // "Save picture..." for the neck, the keyboard or both; "window" is the
    // whole main window as it is on the screen, which the program never saves.
    driver.addCommand("snapshot", [&window](const Driver::Call &call) {
        using Shot = std::variant<PrintChoice, WindowShot>;
        // The variant lets one table hold the three print choices, saved through the window's own
        // picture saving, and the window shots rendered here.
        const auto [shot, rest] = choiceAndFile<Shot>(SnapshotSyntax, call,
                                                      {{"neck", PrintChoice::Neck},
                                                       {"piano", PrintChoice::Piano},
                                                       {"both", PrintChoice::Both},
                                                       {"window", WindowShot::Main},
                                                       {"editor", WindowShot::Editor},
                                                       {"settings", WindowShot::Settings},
                                                       {"about", WindowShot::About},
                                                       {"help", WindowShot::Help}});
        // "2x" counts as the scale only when a file follows it: in "snapshot neck 2x", the rest is
        // "2x" and nothing follows it, so the file is named "2x". The rest is never empty here
        // because choiceAndFile has checked it.
        const bool twice = SplitWords(rest).front() == "2x" && !AfterFirstWord(rest).empty();
        const QString file = QString::fromStdString(twice ? AfterFirstWord(rest) : rest);
        if (const auto *choice = std::get_if<PrintChoice>(&shot)) {
            window.savePictureTo(file, *choice, twice);
            return;
        }
        // Widgets drawn into SVG lose much of their look.
        if (PictureFormatOf(file) != PictureFormat::Png)
            throw BadCommand("snapshot: the windows are saved as PNG only");
        // The scale is 2 for "2x" and otherwise 1.
        const FileError failed
            = SaveWindowPicture(window, std::get<WindowShot>(shot), file, twice ? 2 : 1);
        if (failed)
            throw BadCommand("snapshot: " + *failed);
    });
}

// The settings window's picture, staged as the window stages it.
void showSettingsPictures(Driver &driver, MainWindow &window, QImage &staged)
{
    // When a picture file is chosen, it is read at the settings window's staging size and kept in
    // STAGED, which lives in RunDriver for the whole run.
    driver.pictureTaken = [&staged](const std::string &path) {
        staged = StagePicture(
            ReadPicturePart(QString::fromStdString(path), SettingsWindow::StagingSize).image);
    };
    // The staged picture reaches the backgrounds only when the settings window closes with its
    // picture changed; otherwise it is not used.
    driver.settingsClosing = [&window, &staged](const SettingsChoice &choice) {
        if (choice.pictureChanged)
            PlaceStagedPicture(window.backgrounds(), staged);
    };
}

} // namespace

int RunDriver(int argc, char **argv, const Driver::Options &options, const std::string &script)
{
    // This must be set before QApplication is constructed so that Qt starts on the offscreen
    // platform and needs no display. It replaces any value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterLayoutFonts();

    TextFrontend text(std::cout);
    RecordingMidiOutput midi;
    MainWindowOptions windowOptions;
    windowOptions.infoPanelMilliseconds = 0;
    // Messages and beeps go to the text front end on standard output instead of dialogs, and the
    // information panel has no display time.
    windowOptions.messages
        = [&text](const std::string &message, MessageIcon icon, MessageButtons buttons) {
              return text.message(message, icon, buttons);
          };
    windowOptions.beeps = [&text] { text.beep(); };
    MainWindow window(&midi, windowOptions);
    // The driver works on the window's own model, so every command changes what the window paints.
    Driver driver({window.model(), midi, text}, std::cout, std::cerr, options);
    addRenderCommands(driver, window);
    QImage staged;
    showSettingsPictures(driver, window, staged);
    // Start-up comes after the commands and picture hooks are in place, and the script runs last.
    window.startUp(Driver::StartUpOptionsOf(options));
    window.show();
    return driver.run(script);
}

// This text is appended to the usage after the commands that fretscape-cli also has.
std::string HostCommandsUsage()
{
    return std::string("commands besides those of fretscape-cli:\n  ") + PrintSyntax + "\n  "
        + SnapshotSyntax + "\n";
}

} // namespace fretscape::cli
