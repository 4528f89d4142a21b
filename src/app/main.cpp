// Fretscape: chords and scales on the guitar neck.

#include "app/MainWindow.h"
#include "settings/BackgroundSurfaces.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fretscape"));
    fretscape::RegisterLayoutFonts();

    fretscape::MainWindow window;
    window.startUp();
    window.show();
    return app.exec();
}
