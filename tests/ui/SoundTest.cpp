// Sound in the window: the indicator beside the sound controls and what the
// help bar says of it, the no-sound message of start-up (once), and
// File > Export sound... through its file dialog.

#include "midi/RecordingMidiOutput.h"
#include "support/Modal.h"
#include "support/TestWindow.h"
#include "ui/MainWindow.h"
#include "ui/NeckView.h"
#include "ui/SoundIndicator.h"

#include <QCursor>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>

#include <filesystem>

using namespace fretscape;
using fretscape::test::whenModal;

class SoundTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<RecordingMidiOutput> midi;
    std::unique_ptr<MainWindow> window;
    QStringList messages;

    // Starts the window over the folder; a null settings text keeps the file there.
    void start(const QString &settings = QString())
    {
        window.reset();
        messages.clear();
        if (!settings.isNull())
            QVERIFY(test::WriteSettings(folder->path(), settings));
        QVERIFY(
            test::StartWindow(window, test::WindowOptions(folder->path(), messages), midi.get()));
    }
    // Ends the program as a user does: the settings file is written.
    void end()
    {
        window->close();
        QCoreApplication::processEvents();
        window.reset();
    }
    QByteArray settingsFile() const
    {
        QFile file(folder->filePath(QStringLiteral("Fretscape.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The help bar's text once the pointer rests on the indicator.
    QString helpOnIndicator()
    {
        // The help bar polls the pointer's place, so the pointer itself moves
        // there and rests while the bar's timer runs.
        SoundIndicator *indicator = window->soundIndicator();
        window->activateWindow();
        QCursor::setPos(window->surface()->mapToGlobal(QPoint(5, 5)));
        QTest::qWait(250);
        QCursor::setPos(indicator->mapToGlobal(indicator->rect().center()));
        QTest::qWait(250);
        return QString::fromStdString(window->model().helpBar().text());
    }
    // Whether the indicator shows the red cross of "no sound".
    bool showsCross()
    {
        const QImage look = window->soundIndicator()->grab().toImage();
        for (int y = 0; y < 22; ++y) {
            for (int x = 0; x < look.width(); ++x) {
                const QColor c = look.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        }
        return false;
    }
    void pressNote(Qt::MouseButton button, int string, int fret)
    {
        test::PressNote(*window, string, fret, button);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { RegisterLayoutFonts(); }
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        midi = std::make_unique<RecordingMidiOutput>();
    }
    void cleanup()
    {
        window.reset();
        folder.reset();
    }

    void withoutSoundTheStartSaysSoOnceAndTheIndicatorEveryTime()
    {
        midi->failing["open"] = 1;
        start(test::FirstRunSettings());
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.front().startsWith(QStringLiteral("midiStreamOpen error:")));
        QCOMPARE(window->soundIndicator()->status().caption, std::string("No sound"));
        QVERIFY(showsCross());
        QCOMPARE(helpOnIndicator(),
                 QStringLiteral("  No sound: Recording output could not be opened. Choose it in "
                                "the device list to try again"));
        end();
        QCOMPARE(settingsFile(), test::FirstRunSettings().toUtf8() + "No Sound Shown=True\n");

        // The next start without sound says nothing; the indicator still does.
        start();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'|')));
        QVERIFY(showsCross());
        end();

        // Sound again: the indicator says through what, and the key goes, so
        // that a later loss of sound is told again.
        midi->failing.clear();
        start();
        QVERIFY(messages.isEmpty());
        QVERIFY(window->soundIndicator()->status().sounding);
        QVERIFY(!showsCross());
        QCOMPARE(helpOnIndicator(), QStringLiteral("  Sound: Recording output"));
        end();
        QCOMPARE(settingsFile(), test::FirstRunSettings().toUtf8());
    }

    void exportSoundWritesAWavFileAndRemembersItsFolder()
    {
        start(test::FirstRunSettings());
        // Nothing marked: nothing to export, and no file dialog.
        window->menuAction(QStringLiteral("ExportSound"))->trigger();
        QCOMPARE(messages,
                 QStringList{
                     QStringLiteral("Mark the notes to play first: there is nothing to export.")});
        messages.clear();

        pressNote(Qt::RightButton, 1, 8);
        pressNote(Qt::LeftButton, 1, 12);
        const QString sounds = folder->filePath(QStringLiteral("sounds"));
        QVERIFY(QDir().mkpath(sounds));
        const QString wav = sounds + QStringLiteral("/chord.wav");
        bool asked = false;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Export sound"));
            QVERIFY(!window->isEnabled());
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(wav);
            asked = true;
            static_cast<QDialog *>(dialog)->accept();
        });
        window->menuAction(QStringLiteral("ExportSound"))->trigger();
        QTRY_VERIFY(asked);
        QVERIFY(window->isEnabled());
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'|')));
        QFile file(wav);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE");
        QVERIFY(bytes.size() > 44 + 4 * 44100); // the notes and the second after them

        // The dialog starts where the last sound went, also after a restart.
        end();
        QVERIFY(settingsFile().contains("Sound Folder=" + sounds.toUtf8() + "\n"));
        start();
        pressNote(Qt::LeftButton, 1, 3);
        pressNote(Qt::LeftButton, 1, 5);
        QString startedIn;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog != nullptr);
            startedIn = dialog->directory().absolutePath();
            static_cast<QDialog *>(dialog)->reject();
        });
        window->menuAction(QStringLiteral("ExportSound"))->trigger();
        QTRY_VERIFY(!startedIn.isEmpty());
        QCOMPARE(startedIn, sounds);
    }

    // The file is rendered offline: a machine without sound exports too.
    void exportSoundNeedsNoSoundOutput()
    {
        midi->failing["open"] = 1;
        start(test::FirstRunSettings());
        messages.clear();
        pressNote(Qt::LeftButton, 1, 3);
        pressNote(Qt::LeftButton, 2, 2);
        const QString wav = folder->filePath(QStringLiteral("silent machine.wav"));
        QVERIFY(window->exportSoundTo(wav));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'|')));
        QVERIFY(QFileInfo(wav).size() > 44 + 4 * 44100);
        QVERIFY(!QFileInfo::exists(wav + QStringLiteral(".part")));
    }
};

QTEST_MAIN(SoundTest)
#include "SoundTest.moc"
