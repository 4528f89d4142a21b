// The main window's name line, driven through real mouse presses on the neck,
// the keyboard and the buttons, and read back from what the line shows.

#include "ui/NameLine.h"
#include "core/MainTexts.h"
#include "ui/KeyboardView.h"
#include "ui/MainWindow.h"
#include "ui/NeckView.h"

#include "support/TestWindow.h"

#include <QListView>
#include <QtTest>

using namespace fretscape;

class NameLineTest : public test::WindowTest
{
    Q_OBJECT

private:
    // A left press in the middle of the note button of string s, fret f.
    void press(int s, int f, Qt::MouseButton button = Qt::LeftButton)
    {
        test::PressNote(*window, s, f, button);
    }
    // Marks a shape written from string 1 to 6, "x" for a string not played.
    void mark(const char *shape)
    {
        for (int s = 1; s <= 6; ++s) {
            if (shape[s - 1] != 'x')
                press(s, shape[s - 1] - '0');
        }
    }
    QString best() const { return window->nameLine()->best(); }
    QListView *results() const
    {
        return window->surface()->findChild<QListView *>(QStringLiteral("List1"));
    }

private slots:
    void initTestCase() { RegisterLayoutFonts(); }
    void init()
    {
        // With the help bar on, as a first run leaves it.
        QVERIFY(makeFolder());
        QVERIFY(openWindow());
    }
    void cleanup() { closeWindowAndFolder(); }

    void namesWhatIsMarkedAndLeavesTheSearchAsItWas()
    {
        QCOMPARE(best(), QString());
        mark("x32310");
        QCOMPARE(best(), QStringLiteral("C7"));
        QVERIFY(window->nameLine()->others().startsWith(QStringLiteral("or ")));
        QVERIFY(window->nameLine()->isVisible());

        // The search still lists what it always listed for these notes.
        QTest::mouseClick(window->control(Control::ChordsButton), Qt::LeftButton);
        QStringList lines;
        for (int k = 0; k < results()->model()->rowCount(); ++k)
            lines << results()->model()->index(k, 0).data().toString();
        QCOMPARE(lines, (QStringList{"Your chord", "E(b5) / C", "Bb(b5) / C"}));
        QCOMPARE(best(), QStringLiteral("C7"));

        // A press that takes a note away renames at once.
        press(4, 3); // the Bb
        QCOMPARE(best(), QStringLiteral("C"));
    }

    void followsClearPlacementMovesAndTheKeyboard()
    {
        mark("x32010");
        QCOMPARE(best(), QStringLiteral("C"));
        QTest::mouseClick(window->control(Control::ClearButton), Qt::LeftButton);
        QCOMPARE(best(), QString());
        QCOMPARE(window->nameLine()->others(), QString());

        // Placement: a result line lays its chord out, and the line names it.
        mark("xx0212");
        QCOMPARE(best(), QStringLiteral("D7"));
        QTest::mouseClick(window->control(Control::ChordsButton), Qt::LeftButton);
        QListView *list = results();
        QVERIFY(list->model()->rowCount() > 1);
        const QString line = list->model()->index(1, 0).data().toString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(1, 0)).center());
        QVERIFY(!best().isEmpty());
        QVERIFY2(best().startsWith(QStringLiteral("D")), qPrintable(line + " named " + best()));

        // A move: the notes slide along their strings to the next inversion,
        // and the name follows them (the chord stays a D7 in pencil mode).
        QTest::mouseClick(window->control(Control::ClearButton), Qt::LeftButton);
        press(1, 8);
        press(1, 12);
        press(1, 15); // C E G on string 1
        QCOMPARE(best(), QStringLiteral("C"));
        QTest::mouseClick(window->control(Control::RightArrow), Qt::LeftButton);
        QCOMPARE(best(), QStringLiteral("C/E"));

        // The keyboard: a key press marks the note on the neck, and names it.
        QTest::mouseClick(window->control(Control::ClearButton), Qt::LeftButton);
        QTest::mouseClick(window->control(Control::PianoButton), Qt::LeftButton);
        QTest::mouseClick(window->keyboardView(), Qt::LeftButton, {}, QPoint(2700 / 15, 900 / 15));
        QCOMPARE(best(), QStringLiteral("E"));
    }

    void standsClearOfTheOriginalControlsWithAHelpText()
    {
        const QRect line = window->nameLine()->geometry();
        for (QWidget *w : window->surface()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (w == window->nameLine() || !w->isVisible())
                continue;
            QVERIFY2(!line.intersects(w->geometry()), qPrintable(w->objectName()));
        }
        // The help bar knows the line by its object name, as it knows every control.
        const auto target = HelpTargetNamed(window->nameLine()->objectName().toStdString());
        QVERIFY(target);
        window->model().helpBar().PointerOn(*target);
        QCOMPARE(window->model().helpBar().text(), std::string(texts::help::NameLine));
    }
};

QTEST_MAIN(NameLineTest)
#include "NameLineTest.moc"
