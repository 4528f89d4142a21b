// The Voicings window through real input: the menu, typing a chord symbol,
// pressing a chord box, saving the boxes and copying a ChordPro line.

#include "ui/VoicingsWindow.h"
#include "ui/MainWindow.h"
#include "ui/NameLine.h"
#include "ui/NeckView.h"

#include "support/TestWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

using namespace fretscape;

class VoicingsWindowTest : public test::WindowTest
{
    Q_OBJECT

private:
    // Searches the main window's children by object name on every call, so it returns null until
    // the menu or a right click has created the window.
    VoicingsWindow *voicings() const
    {
        return window->findChild<VoicingsWindow *>(QStringLiteral("Voicings"));
    }
    // Clears the field and then types the symbol key by key, so every keystroke goes through the
    // window's own input handling.
    void type(const QString &text)
    {
        auto *field = voicings()->findChild<QLineEdit *>(QStringLiteral("ChordName"));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

private slots:
    // Fonts are registered once for the whole run, before any window is opened.
    void initTestCase() { RegisterLayoutFonts(); }
    void init()
    {
        QVERIFY(makeFolder(std::nullopt));
        QVERIFY(openWindow());
    }
    // The Voicings window, when one was opened, is closed before the main window and its folder go
    // away.
    void cleanup()
    {
        if (voicings())
            voicings()->close();
        closeWindowAndFolder();
    }

    void typedSymbolShowsItsBoxesAndABoxPlacesItsVoicing()
    {
        window->menuAction(QStringLiteral("ShowVoicings"))->trigger();
        QVERIFY(voicings());
        QVERIFY(voicings()->isVisible());
        type(QStringLiteral("F#m7b5"));
        QCOMPARE(voicings()->chordName(), QStringLiteral("F#m7b5"));
        QVERIFY(!voicings()->boxes().isEmpty());
        // One box is shown for each listed voicing.
        QCOMPARE(static_cast<std::size_t>(voicings()->boxes().size()),
                 voicings()->voicings().size());

        type(QStringLiteral("Cmaj7"));
        ChordBoxView *box = voicings()->findChild<ChordBoxView *>(QStringLiteral("ChordBox1"));
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(60, 80));
        // The marks are exactly the voicing's positions, its lowest root the tonic.
        const naming::Shape &frets = voicings()->voicings().front().frets;
        // Every active cell is counted and compared with the number of sounding strings, so the
        // placement adds no extra marks and misses none.
        int marked = 0;
        for (const NeckCell &c : window->model().board())
            marked += c.Active ? 1 : 0;
        int sounding = 0;
        for (int s = 1; s <= 6; ++s) {
            const int fret = frets[static_cast<std::size_t>(s - 1)];
            if (fret == naming::Muted)
                continue;
            ++sounding;
            QVERIFY(window->model().board().cell(s, fret).Active);
        }
        QCOMPARE(marked, sounding);
        const Fretboard &b = window->model().board();
        QVERIFY(b.TonicSet);
        // Pitch classes count from C as 0, so the tonic cell's pitch modulo 12 must be 0.
        QCOMPARE(StandardTuning.Pitch(b.TonicString, b.TonicFret) % 12, 0);
        QCOMPARE(window->nameLine()->best(), QStringLiteral("Cmaj7"));
    }

    void unknownSymbolSaysWhatWasNotUnderstood()
    {
        window->menuAction(QStringLiteral("ShowVoicings"))->trigger();
        type(QStringLiteral("Cxyz"));
        // The message quotes the part of the symbol that could not be read, and no boxes are
        // shown.
        QVERIFY(voicings()->message().contains(QStringLiteral("\"xyz\"")));
        QVERIFY(voicings()->boxes().isEmpty());
    }

    void boxesAreSavedAsDrawingAndPictureAndCopiedAsChordPro()
    {
        window->menuAction(QStringLiteral("ShowVoicings"))->trigger();
        type(QStringLiteral("Cmaj7"));
        // Finds the index of x32000 instead of assuming where it is listed, and returns -1 when it
        // is missing.
        const int k = [&] {
            const auto &all = voicings()->voicings();
            for (std::size_t i = 0; i < all.size(); ++i) {
                if (naming::ShapeText(all[i].frets) == "x32000")
                    return static_cast<int>(i);
            }
            return -1;
        }();
        QVERIFY(k >= 0);
        // Boxes are numbered from 1, hence k + 1.
        QTest::mouseClick(
            voicings()->findChild<ChordBoxView *>(QStringLiteral("ChordBox%1").arg(k + 1)),
            Qt::LeftButton, {}, QPoint(60, 80));
        QTest::mouseClick(voicings()->findChild<QPushButton *>(QStringLiteral("CopyChordPro")),
                          Qt::LeftButton);
        // The ChordPro line lists frets, with x for muted, and then fingers, with 0 for open or
        // muted strings.
        QCOMPARE(
            QApplication::clipboard()->text(),
            QStringLiteral("{define: Cmaj7 base-fret 1 frets x 3 2 0 0 0 fingers 0 3 2 0 0 0}"));

        const QString svg = folder->filePath(QStringLiteral("boxes.svg"));
        QVERIFY(voicings()->saveSvg(svg));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray drawing = file.readAll();
        QVERIFY(drawing.contains("<line") && drawing.contains("<circle"));
        QVERIFY(drawing.contains(">Cmaj7</text>"));
        const QString png = folder->filePath(QStringLiteral("boxes.png"));
        QVERIFY(voicings()->savePng(png));
        QVERIFY(!QImage(png).isNull());
        // Saving into a folder that does not exist must report failure.
        QVERIFY(!voicings()->saveSvg(folder->filePath(QStringLiteral("no/such/folder.svg"))));
    }

    void rightClickOnAResultShowsItsVoicings()
    {
        NeckView *neck = window->neckView();
        // Marks three notes on the neck, so that the Chords button afterwards has results to list.
        for (const QPoint p :
             {QPoint(338 + 9, 123 + 10), QPoint(476 + 9, 125 + 10), QPoint(564 + 9, 126 + 10)})
            QTest::mouseClick(neck, Qt::LeftButton, {}, p); // C, E, G
        QTest::mouseClick(window->control(Control::ChordsButton), Qt::LeftButton);
        auto *list = window->surface()->findChild<QListView *>(QStringLiteral("List1"));
        // Row 1 of the first result list is the C major entry. A context-menu event sent straight
        // to the list's viewport acts as a right click there.
        const QRect line = list->visualRect(list->model()->index(1, 0)); // "Cmajor"
        QContextMenuEvent menu(QContextMenuEvent::Mouse, line.center(),
                               list->viewport()->mapToGlobal(line.center()));
        QApplication::sendEvent(list->viewport(), &menu);
        QVERIFY(voicings());
        // The window opens on the symbol C, not on the list's spelling "Cmajor".
        QCOMPARE(voicings()->chordName(), QStringLiteral("C"));
        QVERIFY(!voicings()->voicings().empty());
    }

    void fretNumbersAreDrawnUnderTheNeckAndRemembered()
    {
        const QImage before = window->grab().toImage();
        QAction *numbers = window->menuAction(QStringLiteral("FretNumbers"));
        QVERIFY(numbers && numbers->isCheckable() && !numbers->isChecked());
        auto *strip = window->surface()->findChild<QWidget *>(QStringLiteral("FretNumbers"));
        QVERIFY(strip && !strip->isVisible());
        numbers->trigger();
        QVERIFY(strip->isVisible());
        // Something is written under fret 12, and nothing else moved.
        const QImage after = window->grab().toImage();
        const NeckCell &twelve = window->model().board().cell(1, 12);
        // Fret 12's button position is mapped from the strip into window pixels. The search then
        // covers a band 20 pixels wide over the strip's full height.
        const QPoint under = strip->mapTo(window.get(), QPoint(twelve.ButtonX, 0));
        bool drawn = false;
        for (int x = under.x(); x < under.x() + 20; ++x)
            for (int y = under.y(); y < under.y() + strip->height(); ++y)
                drawn = drawn || after.pixel(x, y) != before.pixel(x, y);
        QVERIFY(drawn);
        // A band of the window from 300 to 400 pixels down must be identical, so showing the strip
        // moved nothing there.
        QCOMPARE(after.copy(0, 300, after.width(), 100), before.copy(0, 300, before.width(), 100));

        // Closing writes the settings; the option appears as a key only while it is on.
        window->close();
        QFile file(folder->filePath(QStringLiteral("Fretscape.ini")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray settings = file.readAll();
        QVERIFY(settings.contains("Fret Numbers=True\n"));
        file.close();
        // Next time it is on again; turned off, the key goes away.
        QVERIFY(test::StartWindow(window, test::WindowOptions(folder->path(), messages)));
        QVERIFY(window->menuAction(QStringLiteral("FretNumbers"))->isChecked());
        // Turning the option off and closing again removes the key from the file entirely.
        window->menuAction(QStringLiteral("FretNumbers"))->trigger();
        window->close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("Fret Numbers"));
    }
};

QTEST_MAIN(VoicingsWindowTest)
#include "VoicingsWindowTest.moc"
