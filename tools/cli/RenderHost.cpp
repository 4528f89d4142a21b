// fretscape-render: the driver over the main window's model, the window
// painted offscreen, with commands that print and photograph what it shows.

#include "Driver.h"

#include "ui/BackgroundSurfaces.h"
#include "ui/KeyboardView.h"
#include "ui/MainWindow.h"
#include "ui/NeckView.h"
#include "ui/PictureFiles.h"
#include "ui/Printing.h"
#include "ui/SettingsWindow.h"

#include <QApplication>
#include <QPrinter>

#include <iostream>

namespace fretscape::cli {

namespace {

// "neck|piano|both FILE" and the like: the choice and the file after it.
template<typename Choice>
std::pair<Choice, QString> choiceAndFile(const std::string &command, const Driver::Call &call,
                                         const std::map<std::string, Choice> &choices)
{
    const auto it = call.args.empty() ? choices.end() : choices.find(call.args[0]);
    const std::string file = AfterFirstWord(call.rest);
    if (it == choices.end() || file.empty()) {
        std::string names;
        for (const auto &[name, choice] : choices)
            names += (names.empty() ? "" : "|") + name;
        throw BadCommand(command + ": expected " + names + " FILE");
    }
    return {it->second, QString::fromStdString(file)};
}

void addRenderCommands(Driver &driver, MainWindow &window)
{
    driver.addCommand("print", [&window](const Driver::Call &call) {
        const auto [choice, file] = choiceAndFile<PrintChoice>("print", call,
                                                               {{"neck", PrintChoice::Neck},
                                                                {"piano", PrintChoice::Piano},
                                                                {"both", PrintChoice::Both}});
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        window.printTo(printer, choice);
    });
    enum class Shot { Neck, Piano, Window };
    driver.addCommand("snapshot", [&window](const Driver::Call &call) {
        const auto [shot, file] = choiceAndFile<Shot>(
            "snapshot", call,
            {{"neck", Shot::Neck}, {"piano", Shot::Piano}, {"window", Shot::Window}});
        const QImage image = shot == Shot::Neck ? window.neckView()->view()
            : shot == Shot::Piano               ? window.keyboardView()->view()
                                                : window.grab().toImage();
        if (!image.save(file, "PNG"))
            throw BadCommand("snapshot: cannot write '" + file.toStdString() + "'");
    });
}

// The settings window's picture, staged as the window stages it.
void showSettingsPictures(Driver &driver, MainWindow &window, QImage &staged)
{
    driver.pictureTaken = [&staged](const std::string &path) {
        staged = StagePicture(
            ReadPicturePart(QString::fromStdString(path), SettingsWindow::StagingSize).image);
    };
    driver.settingsClosing = [&window, &staged](const SettingsChoice &choice) {
        if (choice.pictureChanged)
            PlaceStagedPicture(window.backgrounds(), staged);
    };
}

} // namespace

int RunDriver(int argc, char **argv, const Driver::Options &options, const std::string &script)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterLayoutFonts();

    TextFrontend text(std::cout);
    RecordingMidiOutput midi;
    MainWindowOptions windowOptions;
    windowOptions.infoPanelMilliseconds = 0;
    windowOptions.messages
        = [&text](const std::string &message, MessageIcon icon, MessageButtons buttons) {
              return text.message(message, icon, buttons);
          };
    windowOptions.beeps = [&text] { text.beep(); };
    MainWindow window(&midi, windowOptions);
    Driver driver({window.model(), midi, text}, std::cout, std::cerr, options);
    addRenderCommands(driver, window);
    QImage staged;
    showSettingsPictures(driver, window, staged);
    window.startUp(Driver::StartUpOptionsOf(options));
    window.show();
    return driver.run(script);
}

} // namespace fretscape::cli
