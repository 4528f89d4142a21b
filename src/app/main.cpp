// Fretscape: chords and scales on the guitar neck.

#include "app/MainWindow.h"
#include "midi/backends/AlsaSequencerOutput.h"
#include "midi/backends/FluidSynthOutput.h"
#include "midi/backends/MidiDevices.h"
#include "settings/BackgroundSurfaces.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fretscape"));
    fretscape::RegisterLayoutFonts();

    // The built-in synthesizer first, so that a fresh desktop sounds without any set-up.
    fretscape::MidiDevices midi(std::make_unique<fretscape::FluidSynthOutput>(),
                                std::make_unique<fretscape::AlsaSequencerOutput>());
    fretscape::MainWindow window(&midi);
    window.startUp();
    window.show();
    return app.exec();
}
