// Fretscape: chords and scales on the guitar neck.

#include "midi/backends/AlsaSequencerOutput.h"
#include "midi/backends/FluidSynthOutput.h"
#include "midi/backends/LibraryLog.h"
#include "midi/backends/MidiDevices.h"
#include "ui/Artwork.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/MainWindow.h"
#include "Driver.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // A script works the window instead of the user.
    if (fretscape::cli::IsScriptInvocation(argc, argv))
        return fretscape::cli::DriverMain(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fretscape"));
    // Every window carries the icon; the desktop matches the window to its entry.
    QApplication::setWindowIcon(fretscape::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.fretscape.Fretscape"));
    fretscape::RegisterLayoutFonts();
    // The sound libraries speak on the terminal only when asked to.
    fretscape::EchoLibraryMessages(QApplication::arguments().contains(QStringLiteral("--verbose")));

    // The built-in synthesizer first, so that a fresh desktop sounds without any set-up.
    std::vector<std::unique_ptr<fretscape::MidiOutput>> backends;
    backends.push_back(std::make_unique<fretscape::FluidSynthOutput>());
    backends.push_back(std::make_unique<fretscape::AlsaSequencerOutput>());
    fretscape::MidiDevices midi(std::move(backends));
    fretscape::MainWindow window(&midi);
    window.startUp();
    window.show();
    return app.exec();
}
