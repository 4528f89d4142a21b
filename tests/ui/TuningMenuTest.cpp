// The Tuning and Capo menus of the Guitar neck menu, chosen with the mouse on
// the real menus, and what follows: the title, the name line, the greyed
// frets under a capo, presses there, and the settings file.

#include "core/MainTexts.h"
#include "naming/Shape.h"
#include "ui/MainWindow.h"
#include "ui/NameLine.h"
#include "ui/NeckView.h"
#include "ui/VoicingsWindow.h"

#include "support/TestWindow.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>

using namespace fretscape;

// Each test gets a fresh folder and a freshly started window, so the tuning, the capo and the
// settings written by one test never reach the next.
class TuningMenuTest : public test::WindowTest
{
    Q_OBJECT

private:
    void press(int s, int f) { test::PressNote(*window, s, f); }
    // Reads a six-character shape, string 1 first: each digit is a fret and 'x' leaves that string
    // alone. In drop D, "000232" presses strings 1 to 3 open and strings 4 to 6 at frets 2, 3 and
    // 2. Only frets 0 to 9 can be written, because each character becomes a fret by subtracting
    // '0'.
    void mark(const char *shape)
    {
        for (int s = 1; s <= 6; ++s) {
            if (shape[s - 1] != 'x')
                press(s, shape[s - 1] - '0');
        }
    }
    // Closing the window makes it write its settings; the file's bytes are returned, or an empty
    // array when it cannot be opened. The window is gone afterwards, so a test calls this last or
    // starts a new window.
    QByteArray settingsAfterClosing()
    {
        window->close();
        QFile file(folder->filePath(QStringLiteral("Fretscape.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QVERIFY(makeFolder());
        QVERIFY(openWindow());
    }
    void cleanup() { closeWindowAndFolder(); }

    // With the standard tuning and no capo, the title stays plain and the settings file must match
    // the first-run settings byte for byte.
    void aStandardSessionWritesTheSettingsFileAsBefore()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Fretscape"));
        QVERIFY(window->menuAction(QStringLiteral("Tuning-standard"))->isChecked());
        QVERIFY(window->menuAction(QStringLiteral("Capo-0"))->isChecked());
        QCOMPARE(settingsAfterClosing(), test::FirstRunSettings().toUtf8());
    }

    void dropDRetunesTheNeckAndIsRemembered()
    {
        choose("TuningMenu", "Tuning-drop-d");
        // The title carries the tuning's name and its six pitches, lowest string first.
        QCOMPARE(window->windowTitle(), QStringLiteral("Fretscape - Drop D (D2 A2 D3 G3 B3 E4)"));
        QCOMPARE(window->model().board().cell(1, 0).NoteLetter, 'D');
        // In drop D these frets sound D2 A2 D3 A3 D4 F#4, so the name line must read a plain D.
        mark("000232");
        QCOMPARE(window->nameLine()->best(), QStringLiteral("D"));
        // The tuning is stored as a single line, appended after the first-run settings, with its
        // pitches written as in the title.
        QCOMPARE(settingsAfterClosing(),
                 test::FirstRunSettings().toUtf8() + "Tuning=D2 A2 D3 G3 B3 E4\n");

        // The next start-up comes back in drop D.
        QVERIFY(test::StartWindow(window, test::WindowOptions(folder->path(), messages)));
        // 38 is the MIDI number of D2, so the restarted window has read the stored tuning back
        // onto string 1.
        QCOMPARE(window->model().board().tuning().OpenPitches[0], 38);
        QVERIFY(window->menuAction(QStringLiteral("Tuning-drop-d"))->isChecked());
    }

    void theCapoGreysTheFretsBelowItAndTheyIgnorePresses()
    {
        // The neck picture is grabbed before the capo is set, so the same pixels can be compared
        // afterwards.
        const QImage before = window->neckView()->view();
        choose("CapoMenu", "Capo-2");
        QCOMPARE(window->windowTitle(), QStringLiteral("Fretscape - capo 2"));
        const QImage after = window->neckView()->view();
        const NeckCell &open = window->model().board().cell(3, 0);
        const NeckCell &above = window->model().board().cell(3, 5);
        // Below the capo the neck is greyed; above it unchanged.
        const QPoint below(open.ButtonX + 2, open.ButtonY - 2);
        // Each sample is two pixels right of and two above a cell's button. String 3 open lies
        // under a capo at fret 2, and fret 5 lies above it.
        const QPoint free(above.ButtonX + 2, above.ButtonY - 2);
        QVERIFY(after.pixel(below) != before.pixel(below));
        QCOMPARE(after.pixel(free), before.pixel(free));

        // With the capo at 2, frets 0 and 1 are covered, so presses there must leave the cells
        // inactive.
        press(2, 0);
        press(2, 1);
        QVERIFY(!window->model().board().cell(2, 0).Active);
        QVERIFY(!window->model().board().cell(2, 1).Active);
        press(2, 2);
        QVERIFY(window->model().board().cell(2, 2).Active);
        // Fret 2 keeps its absolute pitch: the open A2 string (45) plus two frets gives 47.
        QCOMPARE(window->model().board().cell(2, 2).MidiNote, 47);

        // The capo is stored as its fret number on a line of its own.
        QCOMPARE(settingsAfterClosing(), test::FirstRunSettings().toUtf8() + "Capo=2\n");
    }

    void theVoicingsWindowFollowsTheCapoAndPlacesAtAbsoluteFrets()
    {
        choose("CapoMenu", "Capo-2");
        window->menuAction(QStringLiteral("ShowVoicings"))->trigger();
        VoicingsWindow *voicings = window->findChild<VoicingsWindow *>();
        QVERIFY(voicings);
        auto *field = voicings->findChild<QLineEdit *>(QStringLiteral("ChordName"));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QStringLiteral("E"));
        const auto &listed = voicings->voicings();
        // Shapes are listed in absolute frets: under a capo at 2 the E shape is xx2454, and it
        // must be among the first three voicings listed.
        const auto it = std::find_if(listed.begin(), listed.end(), [](const auto &v) {
            return naming::ShapeText(v.frets) == "xx2454";
        });
        QVERIFY(it != listed.end());
        QVERIFY(it - listed.begin() < 3);
        // Boxes are named from 1, so the voicing at index i is drawn in box i + 1.
        const int k = static_cast<int>(it - listed.begin()) + 1;
        ChordBoxView *box
            = voicings->findChild<ChordBoxView *>(QStringLiteral("ChordBox%1").arg(k));
        QVERIFY(box);
        // A click inside the box places the voicing: strings 3 to 6 become active at the same
        // absolute frets, and strings 1 and 2 stay muted.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(60, 80));
        const Fretboard &b = window->model().board();
        for (const auto &[s, f] : {std::pair{3, 2}, {4, 4}, {5, 5}, {6, 4}})
            QVERIFY(b.cell(s, f).Active);
        QCOMPARE(window->nameLine()->best(), QStringLiteral("E"));

        // Retuned, the window lists the voicings of the new tuning.
        voicings->close();
        // The capo is removed before retuning, so the D list that follows comes from drop D alone.
        // Its first shape is then the low open D, 000232.
        choose("CapoMenu", "Capo-0");
        choose("TuningMenu", "Tuning-drop-d");
        window->menuAction(QStringLiteral("ShowVoicings"))->trigger();
        voicings = window->findChild<VoicingsWindow *>();
        QVERIFY(voicings);
        field = voicings->findChild<QLineEdit *>(QStringLiteral("ChordName"));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QStringLiteral("D"));
        QVERIFY(!voicings->voicings().empty());
        QCOMPARE(QString::fromStdString(naming::ShapeText(voicings->voicings().front().frets)),
                 QStringLiteral("000232"));
    }

    void thePointerOnTheSubmenusShowsTheirHelpText()
    {
        auto *neck = window->menuBar()->findChild<QMenu *>(QStringLiteral("GuitarNeck"));
        QVERIFY(neck);
        // The Guitar neck menu is really popped up and the pointer moved over each submenu's
        // entry. QTRY_COMPARE polls because the help bar changes only once the hover has been
        // processed.
        neck->popup(window->mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(neck));
        for (const auto &[name, text] : {std::pair{"TuningMenu", texts::help::TuningMenu},
                                         {"CapoMenu", texts::help::CapoMenu}}) {
            auto *sub = neck->findChild<QMenu *>(QString::fromLatin1(name));
            QTest::mouseMove(neck, neck->actionGeometry(sub->menuAction()).center());
            QTRY_COMPARE(window->model().helpBar().text(), std::string(text));
        }
        neck->close();
    }

    void aCustomTuningOutOfReachIsRefused()
    {
        // The dialog is modal: a timer types into it as it shows.
        QTimer poll;
        // The input dialog is modal, so choose() does not return until it closes. A timer firing
        // every 20 ms finds the active modal dialog, stops itself and answers with a top string
        // that is too high.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                poll.stop();
                auto *field = dialog->findChild<QLineEdit *>();
                field->selectAll();
                QTest::keyClicks(field, QStringLiteral("D2 A2 D3 G3 B3 C5"));
                QTest::keyClick(field, Qt::Key_Return);
            }
        });
        poll.start(20);
        choose("TuningMenu", "Tuning-custom");
        // A timer that has stopped shows the dialog appeared and was answered.
        QVERIFY(!poll.isActive());
        // Exactly one message must name the string and pitch that were refused, while the tuning
        // and the checked menu entry stay standard.
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(QStringLiteral("String 6 cannot be tuned to C5")));
        QVERIFY(window->model().board().tuning().standardPitches());
        QVERIFY(window->menuAction(QStringLiteral("Tuning-standard"))->isChecked());
    }
};

QTEST_MAIN(TuningMenuTest)
#include "TuningMenuTest.moc"
