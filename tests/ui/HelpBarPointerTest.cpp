// The help bar under a real pointer: on an X server with a window manager
// the pointer is moved by xdotool, as a mouse moves it, and the bar must
// show the text of the control under it within 300 ms, whichever widget got
// the pointer's events. While the main window is disabled its texts stay.

#include "midi/RecordingMidiOutput.h"
#include "support/TestWindow.h"
#include "ui/KeyboardView.h"
#include "ui/SettingsWindow.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace fretscape;

namespace {

const QString NeckText = QStringLiteral(
    "  Left mouse button: activate note or delete note. Right mouse button: activate tonic, "
    "bass, drone or ordinary note");

// The real pointer moved to a point of the screen.
void movePointer(QPoint global)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("mousemove"), QString::number(global.x()),
                                QString::number(global.y())}),
             0);
}

// The bar's text once it shows the expected one, or after 300 ms.
QString barAfterRest(const MainWindow &window, const QString &expected, int milliseconds = 300)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds && window.helpBarText() != expected)
        QTest::qWait(5);
    return window.helpBarText();
}

} // namespace

class HelpBarPointerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X server (run under xvfb-run with a window manager)");
        QVERIFY(folder_.isValid());
        QVERIFY(test::WriteSettings(folder_.path(), test::FirstRunSettings()));
        QVERIFY(test::StartWindow(window_, test::WindowOptions(folder_.path(), messages_), &midi_));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void controlShowsItsTextUnderThePointer_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("Clear") << "SSCommand1"
                               << "  Delet all notes on guitar neck";
        QTest::newRow("Chords") << "Sok"
                                << "  Search for chords";
        QTest::newRow("Play") << "Command1"
                              << "  Play the notes that are active on the guitar neck";
        QTest::newRow("Stop") << "Command2"
                              << "  Stop the playing or chord search";
        QTest::newRow("right arrow") << "GoingRight"
                                     << "  Move notes up the guitar neck";
        QTest::newRow("List") << "SSCommand5"
                              << "  List all chords and scales in the chord file";
        QTest::newRow("volume") << "VSlider1"
                                << "  Adjust the MIDI volume";
        QTest::newRow("Piano") << "Piano"
                               << "  Show/hide piano keys";
        QTest::newRow("neck") << "Picture1" << NeckText;
    }

    void controlShowsItsTextUnderThePointer()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QWidget *w = window_->surface()->findChild<QWidget *>(control);
        QVERIFY(w != nullptr);
        // From a place off every control, so that the bar has to change.
        movePointer(window_->surface()->mapToGlobal(QPoint(120, 405)));
        QCOMPARE(barAfterRest(*window_, QString()), QString());
        movePointer(w->mapToGlobal(w->rect().center() + QPoint(1, 1)));
        QCOMPARE(barAfterRest(*window_, text), text);
    }

    void keyboardShowsItsTextUnderThePointer()
    {
        window_->model().PianoButtonPressed();
        KeyboardView *keys = window_->keyboardView();
        QTRY_VERIFY(keys->isVisible());
        movePointer(window_->surface()->mapToGlobal(QPoint(120, 405)));
        QCOMPARE(barAfterRest(*window_, QString()), QString());
        movePointer(keys->mapToGlobal(QPoint(200, 70)));
        QCOMPARE(barAfterRest(*window_, NeckText), NeckText);
        window_->model().PianoButtonPressed();
        QTRY_VERIFY(!keys->isVisible());
    }

    void disabledWindowKeepsItsText()
    {
        QWidget *play = window_->surface()->findChild<QWidget *>(QStringLiteral("Command1"));
        QWidget *chords = window_->surface()->findChild<QWidget *>(QStringLiteral("Sok"));
        const QString playText
            = QStringLiteral("  Play the notes that are active on the guitar neck");
        movePointer(play->mapToGlobal(play->rect().center()));
        QCOMPARE(barAfterRest(*window_, playText), playText);
        // The settings window disables the main window while it is open.
        window_->menuAction(QStringLiteral("Oppsettmeny"))->trigger();
        QTRY_VERIFY(window_->settingsWindow() != nullptr && !window_->isEnabled());
        movePointer(chords->mapToGlobal(chords->rect().center()));
        QCOMPARE(barAfterRest(*window_, QString(), 500), playText);
        window_->settingsWindow()->close();
        QTRY_VERIFY(window_->isEnabled());
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The pointer rests where it is: the next look finds the control under it.
        movePointer(chords->mapToGlobal(chords->rect().center() + QPoint(1, 0)));
        QCOMPARE(barAfterRest(*window_, QStringLiteral("  Search for chords")),
                 QStringLiteral("  Search for chords"));
    }

private:
    QTemporaryDir folder_;
    QStringList messages_;
    RecordingMidiOutput midi_;
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(HelpBarPointerTest)
#include "HelpBarPointerTest.moc"
