// The piano keyboard in other tunings and under a capo, through the real
// menus and real clicks on the keyboard, read back from what it paints.

#include "fretboard/Piano.h"
#include "ui/Artwork.h"
#include "ui/KeyboardView.h"
#include "ui/MainWindow.h"

#include "support/TestWindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace fretscape;

class TunedKeyboardTest : public test::WindowTest
{
    Q_OBJECT

private:
    KeyboardView *keyboard() const { return window->keyboardView(); }
    // The middle of a key in view pixels: below the black keys on a white key.
    QPoint keyPlace(int key) const
    {
        const PianoLayout layout = keyboard()->pressLayout();
        const bool white = IsWhiteKey(key);
        const int width = white ? layout.scaled(WhiteKeyStepTwips) : layout.blackWidth();
        const int y = white ? 1000 : 400;
        return {(layout.keyLeft(key) + width / 2) / 15, y / 15};
    }
    // The marked cells of the neck and their roles.
    QStringList marks() const
    {
        QStringList out;
        for (const NeckCell &c : window->model().board()) {
            if (c.Shown)
                out << QStringLiteral("%1:%2%3%4%5")
                           .arg(c.PositionIndex)
                           .arg(c.Tonic ? "t" : "")
                           .arg(c.Bass ? "b" : "")
                           .arg(c.Ordinary ? "o" : "")
                           .arg(c.Drone ? "d" : "");
        }
        return out;
    }
    QColor shownAt(int key) const { return keyboard()->view().pixelColor(keyPlace(key)); }
    void clickKey(int key, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(keyboard(), button, {}, keyPlace(key));
    }
    // The neck's shade over a white key or a black one: a middle grey, neither
    // ivory nor black.
    static bool greyish(const QColor &c)
    {
        return c.red() > 50 && c.red() < 180 && qAbs(c.red() - c.blue()) < 40
            && qAbs(c.red() - c.green()) < 40;
    }

private slots:
    void init()
    {
        QVERIFY(makeFolder());
        QVERIFY(openWindow());
        QTest::mouseClick(window->control(Control::PianoButton), Qt::LeftButton);
        QVERIFY(keyboard()->isVisible());
    }
    void cleanup() { closeWindowAndFolder(); }

    void inDropCTheLowCIsOnTheKeyboardAndPlaysTheNeck()
    {
        const QRect box = keyboard()->geometry();
        const QSize windowSize = window->size();
        choose("TuningMenu", "Tuning-drop-c");
        // The keyboard keeps its place and size; its keys narrow to fit C2.
        QCOMPARE(keyboard()->geometry(), box);
        QCOMPARE(window->size(), windowSize);
        QCOMPARE(keyboard()->pressLayout().firstKey(), 0);
        QVERIFY(keyboard()->view() != ArtImage(QStringLiteral("keyboard.png")));

        // A click on the lowest key marks the open low C on the neck, and
        // the key is painted in the ordinary colour.
        clickKey(0);
        QVERIFY(window->model().board().cell(1, 0).Ordinary);
        QCOMPARE(shownAt(0), QColor(255, 255, 0));
        QCOMPARE(window->model().board().cell(1, 0).MidiNote, 36);
        // A black key: C#, string 1 fret 1, and the tonic colour for a right click.
        clickKey(1, Qt::RightButton);
        QVERIFY(window->model().board().cell(1, 1).Tonic);
        QCOMPARE(shownAt(1), QColor(0, 255, 0));
        QCOMPARE(shownAt(0), QColor(255, 255, 0));
        // The top of the neck, D4 fret 22, is key 48; the two keys above it
        // are out of reach: greyed, and deaf to clicks.
        clickKey(48);
        QVERIFY(window->model().board().cell(6, 22).Ordinary);
        QCOMPARE(shownAt(48), QColor(255, 255, 0));
        for (const int key : {49, 50}) {
            QVERIFY2(greyish(shownAt(key)), qPrintable(shownAt(key).name()));
            const QStringList before = marks();
            clickKey(key);
            clickKey(key, Qt::RightButton);
            QCOMPARE(marks(), before);
        }
        QVERIFY(!greyish(shownAt(47)));
    }

    void aCapoGreysTheKeysBelowItAndTheyIgnoreClicks()
    {
        choose("CapoMenu", "Capo-2");
        // Standard range: the standard keyboard's keys, the lowest two greyed.
        QVERIFY(keyboard()->pressLayout().standardRange());
        const QImage clean = ArtImage(QStringLiteral("keyboard.png"));
        for (const int key : {4, 5}) {
            QVERIFY2(greyish(shownAt(key)), qPrintable(shownAt(key).name()));
            clickKey(key);
            clickKey(key, Qt::RightButton);
        }
        QVERIFY(!window->model().board().cell(1, 0).Shown);
        QVERIFY(!window->model().board().cell(1, 1).Shown);
        // The keys above the capo look as they always do.
        for (const int key : {6, 7})
            QCOMPARE(shownAt(key), clean.pixelColor(keyPlace(key)));
        clickKey(6); // F#, the first note above the capo
        QVERIFY(window->model().board().cell(1, 2).Ordinary);

        // Without the capo the keyboard is the clean standard picture again.
        choose("CapoMenu", "Capo-0");
        QCOMPARE(keyboard()->view(), clean.convertToFormat(QImage::Format_RGB32));
    }

    void backInStandardTheKeyboardIsTheStandardOne()
    {
        choose("TuningMenu", "Tuning-drop-c");
        choose("TuningMenu", "Tuning-standard");
        QCOMPARE(keyboard()->pressLayout().firstKey(), StandardFirstKey);
        QCOMPARE(keyboard()->view(),
                 ArtImage(QStringLiteral("keyboard.png")).convertToFormat(QImage::Format_RGB32));
        // The standard press zones: key 16 at 2700, 900 twips.
        QTest::mouseClick(keyboard(), Qt::LeftButton, {}, QPoint(2700 / 15, 900 / 15));
        QVERIFY(window->model().board().cell(3, 2).Ordinary);
    }
};

QTEST_MAIN(TunedKeyboardTest)
#include "TunedKeyboardTest.moc"
