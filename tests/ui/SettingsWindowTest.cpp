// The settings window and its colour chooser under the offscreen platform:
// opened from the menu, used with the mouse, and what the main window
// shows and the settings file keeps afterwards.

#include "ui/SettingsWindow.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/MainWindow.h"
#include "ui/SwitchPainter.h"

#include "support/TestWindow.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QtTest>

using namespace fretscape;

// Gets window, folder and messages from test::WindowTest. init makes the folder, and cleanup
// closes the window and removes the folder.
class SettingsWindowTest : public test::WindowTest
{
    Q_OBJECT

private:
    void start() { QVERIFY(openWindow()); }
    // Grabs the window as the screen holds it, so checks see the painted result. Converting to
    // RGB32 makes the colour comparisons exact.
    static QImage onScreen(const QWidget *w)
    {
        return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Processing events lets the settings window open before the pointer is fetched. The caller
    // checks the result for null.
    SettingsWindow *openSettings()
    {
        window->menuAction(QStringLiteral("Oppsettmeny"))->trigger();
        QCoreApplication::processEvents();
        return window->settingsWindow();
    }
    void clickButton(QWidget *in, const char *name)
    {
        auto *b = in->findChild<QPushButton *>(QString::fromLatin1(name));
        QVERIFY2(b, name);
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Check switches are clicked at (X + 7, Y + 7), inside their box. A check switch at (100, 200)
    // is clicked at (107, 207). Other kinds are clicked at their X, Y point.
    void clickSwitch(SettingsWindow *settings, SettingsDialog::SwitchIndex i)
    {
        const FormSwitch &sw = settings->dialog()[i];
        const bool check = SettingsDialog::KindOf(i) == SwitchKind::Check;
        QTest::mouseClick(settings, Qt::LeftButton, {},
                          check ? QPoint(sw.X + 7, sw.Y + 7) : QPoint(sw.X, sw.Y));
        QCoreApplication::processEvents();
    }
    // A 100 x 50 picture, red on its left half and blue on its right.
    QString writeTile()
    {
        QImage tile(100, 50, QImage::Format_RGB32);
        tile.fill(Qt::blue);
        QPainter(&tile).fillRect(0, 0, 50, 50, Qt::red);
        const QString path = folder->filePath(QStringLiteral("tile.bmp"));
        tile.save(path);
        return path;
    }

private slots:
    void initTestCase() { RegisterLayoutFonts(); }
    void init() { QVERIFY(makeFolder()); }
    void cleanup() { closeWindowAndFolder(); }

    void aTextColourAndATiledPictureReachTheWindowAndTheSettingsFile()
    {
        start();
        SettingsWindow *settings = openSettings();
        QVERIFY(settings && settings->isVisible());
        QVERIFY(!window->isEnabled());
        QCOMPARE(settings->size(), SettingsWindow::ClientSize);
        // The picture switch starts disabled, because no picture has been chosen yet.
        QVERIFY(!settings->dialog()[SettingsDialog::ActivatePicture].Enabled);

        clickButton(settings, "Command1"); // "Get text colour"
        ColourChooser *chooser = settings->colourChooser();
        QVERIFY(chooser && chooser->isVisible());
        QVERIFY(!settings->isEnabled());
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        // Setting the sliders to 255, 0, 0 picks pure red in the colour chooser.
        for (const auto &[name, value] : {std::pair{"Red", 255}, {"Green", 0}, {"Blue", 0}})
            chooser->findChild<QSlider *>(QString::fromLatin1(name))->setValue(value);
        QCoreApplication::processEvents();
        // The chooser shows the colour being chosen.
        QCOMPARE(onScreen(chooser).pixelColor(5, chooser->height() - 5), QColor(Qt::red));
        chooser->close();
        QCoreApplication::processEvents();
        QVERIFY(settings->isEnabled());
        QCOMPARE(settings->dialog().pendingText(), Rgb(255, 0, 0));

        const QString tile = writeTile();
        QImage picture(tile);
        // The picture is handed over directly, with no file dialog.
        settings->TakeBackgroundPicture(tile, picture);
        clickSwitch(settings, SettingsDialog::ActivatePicture);
        // The preview: the picture tiled over the window from its corner.
        QCOMPARE(settings->staging().pixelColor(125, 60), QColor(Qt::red));
        QCOMPARE(onScreen(settings).pixelColor(175, 255), QColor(Qt::blue));
        settings->close();
        QCoreApplication::processEvents();
        QVERIFY(window->isEnabled());

        // The main window's surface: the tiles behind the controls, and the
        // chord file text in red.
        const QImage surface = window->surface()->image();
        // The same tiling applies in the main window: x 230 gives 30, which is red, and x 360
        // gives 60, which is blue.
        QCOMPARE(surface.pixelColor(230, 430), QColor(Qt::red));
        QCOMPARE(surface.pixelColor(360, 440), QColor(Qt::blue));
        bool redText = false;
        // Looks for any red pixel in the band x 9 to 119, y 152 to 166, where the chord file text
        // is drawn.
        for (int x = 9; x < 120 && !redText; ++x)
            for (int y = 152; y < 167; ++y)
                redText = redText || surface.pixelColor(x, y) == QColor(Qt::red);
        QVERIFY(redText);

        // Closing the window writes the settings file, which the checks below read.
        window->close();
        QFile ini(folder->filePath(QStringLiteral("Fretscape.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(ini.readAll());
        QVERIFY2(written.contains("Text Colour= 255\n"), qPrintable(written));
        QVERIFY(written.contains("Background Picture=" + tile + "\n"));
        QVERIFY(written.contains("Background Active=True\n"));

        // A restart reads the file back, so the red text colour and the picture must hold again.
        start();
        QVERIFY(messages.isEmpty());
        QCOMPARE(window->model().appearance().textColour(), Rgb(255, 0, 0));
        QVERIFY(window->model().appearance().showsPicture());
        QCOMPARE(window->surface()->image().pixelColor(230, 430), QColor(Qt::red));
    }

    // The help switch takes effect at once, before the settings window closes. Clicking the colour
    // sample reports its colour parts as a message.
    void theHelpSwitchActsAtOnceAndTheColourSamplesSayTheirParts()
    {
        start();
        SettingsWindow *settings = openSettings();
        clickSwitch(settings, SettingsDialog::ShowHelpText);
        QVERIFY(!window->model().appearance().helpText());
        QTest::mouseClick(settings, Qt::LeftButton, {}, QPoint(200, 40)); // the colour sample
        QCOMPARE(messages,
                 QStringList{"Colour parts: ( 0 - 255 )\nRed:  0\nGreen:  128\nBlue:  128"});
        settings->close();
        QCoreApplication::processEvents();
        QVERIFY(!window->model().appearance().helpText());
    }

    // What a reader of the window gets back is what it shows: the colours
    // from the painted pixels, over the plain colour and over a picture, and
    // the switches as last painted.
    void theColoursAndSwitchesAreReadBackFromThePaintedWindow()
    {
        start();
        SettingsWindow *settings = openSettings();
        QVERIFY(settings);
        QVERIFY(!settings->drawnSwitch(SettingsDialog::ActivatePicture)->enabled);
        QVERIFY(settings->drawnSwitch(SettingsDialog::ActivateColour)->on);
        const struct {
            ColourValue text, back;
        } cases[] = {
            {Rgb(255, 0, 0), Rgb(10, 20, 30)},
            {Rgb(1, 2, 3), Rgb(250, 251, 252)},
            {Rgb(255, 255, 255), Rgb(254, 254, 254)},
            {Rgb(90, 90, 90), Rgb(90, 90, 90)},
        };
        // ColourChosen with true sets the text colour and with false the back colour. Both colours
        // are then read from the painted window. The cases include white on near-white and
        // identical colours. The cases run again once the picture replaces the plain colour.
        const auto check = [settings](const auto &c) {
            settings->dialog().ColourChosen(true, c.text);
            settings->dialog().ColourChosen(false, c.back);
            const QColor text = settings->paintedTextColour();
            const QColor back = settings->paintedBackColour();
            QCOMPARE(Rgb(text.red(), text.green(), text.blue()), c.text);
            QCOMPARE(Rgb(back.red(), back.green(), back.blue()), c.back);
        };
        for (const auto &c : cases)
            check(c);
        const QString tile = writeTile();
        settings->TakeBackgroundPicture(tile, QImage(tile));
        clickSwitch(settings, SettingsDialog::ActivatePicture);
        QVERIFY(settings->drawnSwitch(SettingsDialog::ActivatePicture)->on);
        QVERIFY(!settings->drawnSwitch(SettingsDialog::ActivateColour)->on);
        for (const auto &c : cases)
            check(c);
        settings->close();
    }

    // A yield interval of 0 lets the timer fire during the search. The timer tries to open the
    // settings once while a search is busy, and that must fail.
    void settingsOnlyBeepWhileASearchRuns()
    {
        start();
        window->model().SetSearchYieldInterval(std::chrono::milliseconds(0));
        bool tried = false, opened = false;
        QTimer whileBusy;
        connect(&whileBusy, &QTimer::timeout, this, [&] {
            if (!tried && window->model().session().busy()) {
                tried = true;
                opened = openSettings() != nullptr;
            }
        });
        whileBusy.start(0);
        // A long search: nothing marked, "11 more", not exact.
        window->model().DeviationChanged(0);
        for (const SwitchId id : {SwitchId::ExactSearch, SwitchId::TonicAmongActive}) {
            const FormSwitch &sw = window->model().switches()[id];
            window->model().FormMouseDown(sw.X + 7, sw.Y + 7);
        }
        window->model().ChordSearch();
        QVERIFY(tried);
        QVERIFY(!opened);
        QVERIFY(window->isEnabled());
    }
};

QTEST_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
