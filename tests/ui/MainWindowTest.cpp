// The main window under the offscreen platform: its controls, its drawn
// switches and the note buttons on the neck, checked by their pixels.

#include "ui/MainWindow.h"
#include "ui/Artwork.h"
#include "ui/KeyboardView.h"
#include "ui/NeckView.h"

#include "support/TestWindow.h"

#include <QAction>
#include <QComboBox>
#include <QListView>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

using namespace fretscape;

// Window tests run on the offscreen platform, each slot against a fresh window: init creates a
// folder with no settings file and opens the window, and cleanup closes both. So every slot starts
// from the startup state: no MIDI, the built-in chord file of 61 chords, and a first message about
// the missing configuration file. Checks read the painted images of the surface and the neck
// directly.
class MainWindowTest : public test::WindowTest
{
    Q_OBJECT

private:
    // Reads the surface's own painted image, in surface pixels (795 x 450), not a grab of the
    // screen.
    QColor surfacePixel(int x, int y) { return window->surface()->image().pixelColor(x, y); }
    // Reads the neck view's current picture: the clean neck with the note buttons drawn over it.
    QColor neckPixel(int x, int y) { return window->neckView()->view().pixelColor(x, y); }
    static QColor grey(int level) { return {level, level, level}; }

private slots:
    void initTestCase() { RegisterLayoutFonts(); }

    // std::nullopt leaves the folder without a settings file, which is why the first message
    // reports a missing configuration file.
    void init()
    {
        QVERIFY(makeFolder(std::nullopt));
        QVERIFY(openWindow());
    }
    void cleanup() { closeWindowAndFolder(); }

    // Each row pairs a control's object name with its exact geometry on the surface; the four
    // arrows form a cross, left and right at y 177, up and down at x 177.
    void controlsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("neck") << "Picture1" << QRect(0, 0, 795, 146);
        QTest::newRow("clear") << "SSCommand1" << QRect(9, 171, 40, 40);
        QTest::newRow("pencil") << "SSCommand2" << QRect(57, 171, 40, 40);
        QTest::newRow("logical") << "LogiskFlytt" << QRect(105, 171, 40, 40);
        QTest::newRow("left") << "GoingLeft" << QRect(153, 177, 25, 25);
        QTest::newRow("right") << "GoingRight" << QRect(201, 177, 25, 25);
        QTest::newRow("up") << "GoingUp" << QRect(177, 165, 25, 25);
        QTest::newRow("down") << "GoingDown" << QRect(177, 189, 25, 25);
        QTest::newRow("all notes") << "AlleNoter" << QRect(234, 171, 40, 40);
        QTest::newRow("intervals") << "IntervallerButt" << QRect(282, 171, 40, 40);
        QTest::newRow("chord") << "SSCommand3" << QRect(330, 171, 40, 40);
        QTest::newRow("polychords") << "Command3" << QRect(9, 216, 82, 31);
        QTest::newRow("chords") << "Sok" << QRect(96, 216, 63, 31);
        QTest::newRow("stop") << "Command2" << QRect(9, 252, 58, 31);
        QTest::newRow("deviation") << "Avvik" << QRect(165, 288, 139, 21);
        QTest::newRow("results") << "List1" << QRect(336, 216, 292, 158);
        QTest::newRow("chord list") << "AkkordListe" << QRect(351, 381, 211, 21);
        QTest::newRow("list button") << "SSCommand5" << QRect(567, 384, 31, 18);
        QTest::newRow("piano") << "Piano" << QRect(744, 390, 40, 40);
    }
    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto *w = window->surface()->findChild<QWidget *>(name);
        QVERIFY2(w != nullptr, qPrintable(name));
        QCOMPARE(w->geometry(), geometry);
        QVERIFY(w->isVisible());
    }

    void windowHasItsCaptionSizeAndNoMidiControlsWithoutMidi()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Fretscape"));
        QCOMPARE(window->surface()->size(), QSize(795, 450));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        // These MIDI controls exist even without MIDI, but each must be hidden.
        for (const char *name : {"Combo1", "ComboPatch", "Combo2", "OktavVelger", "VSlider1",
                                 "PauseInterv", "NoteLengde", "Command1"}) {
            auto *w = window->surface()->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(w != nullptr && !w->isVisible(), name);
        }
        QVERIFY(
            !window->surface()->findChild<QWidget *>(QStringLiteral("SSCommand4"))->isVisible());
        auto *avvik = window->surface()->findChild<QComboBox *>(QStringLiteral("Avvik"));
        // The deviation box holds 23 entries, running from "11 more" at index 0 to "11 less" at
        // index 22, and starts at exact intervals.
        QCOMPARE(avvik->count(), 23);
        QCOMPARE(avvik->currentText(), QStringLiteral("Exact intervals"));
        QCOMPARE(avvik->itemText(0), QStringLiteral("11 more"));
        QCOMPARE(avvik->itemText(22), QStringLiteral("11 less"));
    }

    // Flattens the menu bar into one list: each menu's title followed by its items, with
    // separators written as "-" and & marking access keys.
    void menuHasItsCaptionsAccessKeysAndSeparators()
    {
        QStringList seen;
        for (QAction *menu : window->menuBar()->actions()) {
            seen << menu->text();
            for (QAction *a : menu->menu()->actions())
                seen << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        const QStringList expected = {"&File",
                                      "&Settings...",
                                      "-",
                                      "&Print...",
                                      "Sa&ve picture...",
                                      "Expo&rt sound...",
                                      "-",
                                      "&Exit",
                                      "&Chord file",
                                      "C&hord file editor...",
                                      "Ch&oose chord file...",
                                      "Choose &built-in chord file",
                                      "-",
                                      "&Voicings...",
                                      "&Guitar neck",
                                      "&Load new guitar neck...",
                                      "&Choose built-in guitar neck",
                                      "-",
                                      "L&oad new note buttons...",
                                      "Choose &built-in note buttons",
                                      "-",
                                      "Left-&handed neck",
                                      "&Fret numbers",
                                      "-",
                                      "&Tuning",
                                      "C&apo",
                                      "&Help",
                                      "&Contents",
                                      "-",
                                      "&About..."};
        QCOMPARE(seen, expected);
        QCOMPARE(window->menuAction(QStringLiteral("Contents"))->shortcut(),
                 QKeySequence(Qt::Key_F1));
    }

    void startUpPaintsBackgroundChordFileTextAndSwitches()
    {
        const QColor teal(0, 128, 128);
        QCOMPARE(surfacePixel(5, 440), teal);
        QCOMPARE(surfacePixel(700, 160), teal);
        // "Chord file: Built-in" in black at 9, 152.
        bool text = false;
        // Passes as soon as any pixel in the 111 x 15 area differs from the background, that is,
        // once some text is drawn there.
        for (int x = 9; x < 120 && !text; ++x)
            for (int y = 152; y < 167 && !text; ++y)
                text = surfacePixel(x, y) != teal;
        QVERIFY(text);

        // "Exact search" at 165, 270, on: the sunken box and its cross.
        QCOMPARE(surfacePixel(165, 270), grey(100)); // outer top-left
        QCOMPARE(surfacePixel(166, 271), QColor(Qt::black));
        QCOMPARE(surfacePixel(179, 275), grey(200)); // inner right edge
        QCOMPARE(surfacePixel(170, 284), grey(200)); // inner bottom edge
        QCOMPARE(surfacePixel(180, 285), QColor(Qt::white)); // outer bottom-right
        QCOMPARE(surfacePixel(172, 277), QColor(Qt::black)); // the cross at the centre
        // "Include drone notes in search" is off: the box is white inside.
        QCOMPARE(surfacePixel(172, 259), QColor(Qt::white));

        // The display options: colour only is selected, intervals is greyed.
        QCOMPARE(surfacePixel(385, 174), QColor(Qt::black));
        QCOMPARE(surfacePixel(385, 189), QColor(Qt::white));
        QCOMPARE(surfacePixel(380, 204), grey(200));
        // Without MIDI neither the strum switches nor "Dong!" are drawn.
        QCOMPARE(surfacePixel(550, 189), teal);
    }

    void pressingSwitchesTogglesAndRepaintsThem()
    {
        // Both a left and a right press toggle the switch: left turns exact search off, right
        // turns it back on.
        QTest::mouseClick(window->surface(), Qt::LeftButton, {}, QPoint(172, 277));
        QVERIFY(!window->model().switches().On(SwitchId::ExactSearch));
        QCOMPARE(surfacePixel(172, 277), QColor(Qt::white));
        QTest::mouseClick(window->surface(), Qt::RightButton, {}, QPoint(172, 277));
        QVERIFY(window->model().switches().On(SwitchId::ExactSearch));
        QCOMPARE(surfacePixel(172, 277), QColor(Qt::black));

        // Selecting note names deselects colour only, so the display options exclude each other.
        QTest::mouseClick(window->surface(), Qt::LeftButton, {}, QPoint(385, 189));
        QVERIFY(window->model().switches().On(SwitchId::NoteNames));
        QCOMPARE(surfacePixel(385, 189), QColor(Qt::black));
        QCOMPARE(surfacePixel(385, 174), QColor(Qt::white));
        // The greyed intervals option ignores presses.
        QTest::mouseClick(window->surface(), Qt::LeftButton, {}, QPoint(385, 204));
        QVERIFY(!window->model().switches().On(SwitchId::Intervals));
    }

    // The press at 145,128 falls inside G's button at 139,122 (19 x 20), on string 1 fret 3.
    void noteButtonsAreDrawnOverTheCleanNeckAndErasedBackToIt()
    {
        const QImage clean = window->neckView()->cleanNeck();
        const QImage before = window->neckView()->view();

        // A right press on G (its button at 139, 122) makes it the tonic.
        QTest::mouseClick(window->neckView(), Qt::RightButton, {}, QPoint(145, 128));
        QCOMPARE(window->model().board().cell(1, 3).Tonic, true);
        const QImage tonic = window->noteButtons().picture({PictureList::Plain, 2});
        QCOMPARE(tonic.size(), QSize(19, 20));
        const QRect button(139, 122, 19, 20);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 19; ++x) {
                const QRgb p = tonic.pixel(x, y);
                // Where the button picture is transparent the clean neck shows through; elsewhere
                // the picture's colour appears with full alpha.
                const QRgb expected
                    = qAlpha(p) == 0 ? clean.pixel(139 + x, 122 + y) : (p | 0xff000000u);
                QCOMPARE(window->neckView()->view().pixel(139 + x, 122 + y), expected);
            }
        }
        // The middle of the ball is green; nothing outside the button changed.
        const QColor centre = neckPixel(148, 132);
        QVERIFY(centre.green() > centre.red() && centre.green() > centre.blue());
        // One pixel past each side of the button, at x 138 and 158 (139 + 19) and at y 121 and 142
        // (122 + 20), nothing may change.
        for (const QPoint outside :
             {QPoint(138, 130), QPoint(158, 130), QPoint(148, 121), QPoint(148, 142)})
            QCOMPARE(window->neckView()->view().pixel(outside), before.pixel(outside));

        // A left press on a tonic removes the note, and the whole button rectangle must go back to
        // the clean neck.
        QTest::mouseClick(window->neckView(), Qt::LeftButton, {}, QPoint(145, 128));
        QVERIFY(!window->model().board().cell(1, 3).Shown);
        for (int y = button.top(); y <= button.bottom(); ++y)
            for (int x = button.left(); x <= button.right(); ++x)
                QCOMPARE(window->neckView()->view().pixel(x, y), clean.pixel(x, y));
    }

    // Two rows per picture list: its first and last picture numbers, as given by PicturesInList.
    void everyPictureListIsDrawnAtTheButtonsPlace_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("number");
        for (int list = 0; list < PictureListCount; ++list) {
            const int last = PicturesInList(static_cast<PictureList>(list));
            for (const int number : {1, last}) {
                QTest::newRow(qPrintable(QStringLiteral("list %1 #%2").arg(list).arg(number)))
                    << list << number;
            }
        }
    }
    void everyPictureListIsDrawnAtTheButtonsPlace()
    {
        QFETCH(int, list);
        QFETCH(int, number);
        // The button of string 2 fret 5.
        window->neckView()->drawNotePicture(225, 100, {static_cast<PictureList>(list), number});
        const QImage picture
            = window->noteButtons().picture({static_cast<PictureList>(list), number});
        const QImage clean = window->neckView()->cleanNeck();
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 19; ++x) {
                const QRgb p = picture.pixel(x, y);
                const QRgb expected
                    = qAlpha(p) == 0 ? clean.pixel(225 + x, 100 + y) : (p | 0xff000000u);
                QCOMPARE(window->neckView()->view().pixel(225 + x, 100 + y), expected);
            }
        }
    }

    void displaySwitchRedrawsTheShownNotes()
    {
        // The press at 344,129 falls on C's button at 338,123, which the two copies below cut out.
        QTest::mouseClick(window->neckView(), Qt::LeftButton, {}, QPoint(344, 129)); // C
        const QImage plain = window->neckView()->view().copy(338, 123, 19, 20);
        QTest::mouseClick(window->surface(), Qt::LeftButton, {}, QPoint(385, 189));
        const QImage named = window->neckView()->view().copy(338, 123, 19, 20);
        QVERIFY(plain != named);
        const QImage picture = window->noteButtons().picture({PictureList::OrdinaryNames, 9});
        // Only the opaque pixels of the named picture are compared; the transparent ones show the
        // neck.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 19; ++x)
                if (qAlpha(picture.pixel(x, y)) != 0)
                    QCOMPARE(named.pixel(x, y), picture.pixel(x, y) | 0xff000000u);
    }

    void builtInStripIsCutIntoTenListsWithAWhiteMask()
    {
        // The strip is 228 x 200, which holds 12 columns of 19-pixel pictures (12 x 19 = 228) and
        // 10 rows of 20-pixel pictures (10 x 20 = 200).
        const QImage strip = ArtImage(QStringLiteral("buttons.png"));
        QCOMPARE(strip.size(), QSize(228, 200));
        const NoteButtonSet &set = window->noteButtons();
        for (int list = 0; list < PictureListCount; ++list) {
            const int count = PicturesInList(static_cast<PictureList>(list));
            for (int n = 1; n <= count; ++n) {
                const QImage p = set.picture({static_cast<PictureList>(list), n});
                QCOMPARE(p.size(), QSize(19, 20));
                // The corner is mask, the middle is ball.
                QCOMPARE(qAlpha(p.pixel(0, 0)), 0);
                QCOMPARE(qAlpha(p.pixel(9, 10)), 255);
            }
            // Picture numbers start at 1 and end at the list's count; asking for one more gives a
            // null image.
            QVERIFY(set.picture({static_cast<PictureList>(list), count + 1}).isNull());
        }
    }

    void pressesOnTheNeckMarkNotesInTheirColours()
    {
        NeckView *neck = window->neckView();
        // Each point is a button's top-left corner plus (9, 10), its middle: C at string 1 fret 8,
        // E at string 1 fret 12.
        const QPoint c(338 + 9, 123 + 10), e(476 + 9, 125 + 10);
        QTest::mouseClick(neck, Qt::RightButton, {}, c);
        QTest::mouseClick(neck, Qt::LeftButton, {}, e);
        QCOMPARE(window->model().board().cell(1, 8).Tonic, true);
        QCOMPARE(window->model().board().cell(1, 12).Ordinary, true);
        const QColor tonic = neckPixel(c.x(), c.y());
        QVERIFY(tonic.green() > tonic.red() + 40 && tonic.green() > tonic.blue() + 40);
        const QColor ordinary = neckPixel(e.x(), e.y());
        QVERIFY(ordinary.red() > 150 && ordinary.green() > 120 && ordinary.blue() < 100);
        // The tonic made the intervals display available.
        QVERIFY(window->model().switches()[SwitchId::Intervals].Enabled);
        QCOMPARE(surfacePixel(380, 204), QColor(Qt::white));

        // A third right press on a lone note: tonic, bass, drone.
        QTest::mouseClick(neck, Qt::RightButton, {}, c);
        QTest::mouseClick(neck, Qt::RightButton, {}, c);
        QVERIFY(window->model().board().cell(1, 8).Drone);
        const QColor drone = neckPixel(c.x(), c.y());
        QVERIFY(drone.blue() > drone.red() + 40);

        // Clear empties the neck back to the clean picture.
        QTest::mouseClick(window->control(Control::ClearButton), Qt::LeftButton);
        // After Clear the view equals the top-left 795 x 146 of the clean neck, which may be
        // larger than the view.
        QCOMPARE(window->neckView()->view(), window->neckView()->cleanNeck().copy(0, 0, 795, 146));
    }

    void modeButtonsShowWhichModeIsActive()
    {
        auto *allNotes = window->surface()->findChild<QPushButton *>(QStringLiteral("AlleNoter"));
        auto *pencil = window->surface()->findChild<QPushButton *>(QStringLiteral("SSCommand2"));
        // Renders the button's icon at 36 x 36 and compares it with the art file, both converted
        // to ARGB32 so that format differences alone cannot fail the check.
        const auto looks = [](QPushButton *b, const char *art) {
            return b->icon().pixmap(36, 36).toImage().convertToFormat(QImage::Format_ARGB32)
                == QPixmap::fromImage(ArtImage(QString::fromLatin1(art)))
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32);
        };
        QVERIFY(looks(pencil, "mode-pencil-active.png"));
        QVERIFY(looks(allNotes, "mode-allnotes-inactive.png"));
        QTest::mouseClick(allNotes, Qt::LeftButton);
        QVERIFY(window->model().entry().Is(EntryMode::AllNotes));
        QVERIFY(looks(pencil, "mode-pencil-inactive.png"));
        QVERIFY(looks(allNotes, "mode-allnotes-active.png"));
    }

    void chordComboListsTheChordSetAndDrivesChordMode()
    {
        auto *combo = qobject_cast<QComboBox *>(window->control(Control::ChordList));
        // The combo lists the chord set's 61 chords, with major selected first.
        QCOMPARE(combo->count(), 61);
        QCOMPARE(combo->currentText(), QStringLiteral("major"));
        window->model().SelectEntryMode(EntryMode::Chord);
        QTest::mouseClick(window->neckView(), Qt::LeftButton, {}, QPoint(338 + 9, 123 + 10));
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to act as the
        // user's choice.
        combo->setCurrentIndex(1);
        emit combo->activated(1); // the user's choice of "minor"
        // In chord mode, the press at C places the chosen chord there: minor brings Eb at fret 11
        // and no E at fret 12.
        QVERIFY(window->model().board().cell(1, 11).Ordinary); // Eb
        QVERIFY(!window->model().board().cell(1, 12).Shown); // no E
    }

    void chordsButtonFillsTheListAndALineShowsItsChord()
    {
        NeckView *neck = window->neckView();
        // C, E and G on string 1, at the same button centres as in
        // pressesOnTheNeckMarkNotesInTheirColours.
        for (const QPoint p :
             {QPoint(338 + 9, 123 + 10), QPoint(476 + 9, 125 + 10), QPoint(564 + 9, 126 + 10)})
            QTest::mouseClick(neck, Qt::LeftButton, {}, p); // C, E, G
        QTest::mouseClick(window->control(Control::ChordsButton), Qt::LeftButton);
        auto *list = window->surface()->findChild<QListView *>(QStringLiteral("List1"));
        // The search lists the user's own marks first, then the two chords found.
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("Your chord"));
        QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("Cmajor"));
        QCOMPARE(list->model()->index(2, 0).data().toString(), QStringLiteral("C5 / E"));
        QVERIFY(window->control(Control::ChordsButton)->isEnabled());

        // A press on "Cmajor": the tonic goes to string 1 fret 8 in its playable shape.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(1, 0)).center());
        QVERIFY(window->model().board().cell(1, 8).Tonic);
        QVERIFY(window->model().board().cell(2, 10).Ordinary);
        QVERIFY(!window->model().board().cell(1, 12).Shown);
        // A press on "Your chord" brings the marks back; pressing it again keeps them.
        for (int twice = 0; twice < 2; ++twice) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(0, 0)).center());
            QVERIFY(window->model().board().cell(1, 12).Ordinary);
            QVERIFY(!window->model().board().cell(2, 10).Shown);
        }
        // The arrow keys choose the line they move to.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(window->model().session().chosenLine(), 1);
        QVERIFY(window->model().board().cell(1, 8).Tonic);
    }

    void listButtonSwapsItsLookAndListsTheChordSet()
    {
        // The list button hides itself and shows its active look in its place, and the list fills
        // with all 61 chords; Clear swaps the buttons back and empties the list.
        QTest::mouseClick(window->control(Control::ListButton), Qt::LeftButton);
        QVERIFY(!window->control(Control::ListButton)->isVisible());
        QVERIFY(window->control(Control::ListActiveButton)->isVisible());
        auto *list = window->surface()->findChild<QListView *>(QStringLiteral("List1"));
        QCOMPARE(list->model()->rowCount(), 61);
        QTest::mouseClick(window->control(Control::ClearButton), Qt::LeftButton);
        QVERIFY(window->control(Control::ListButton)->isVisible());
        QCOMPARE(list->model()->rowCount(), 0);
    }

    void pianoButtonShowsAKeyboardMirroringTheNeck()
    {
        const int before = window->height();
        QTest::mouseClick(window->control(Control::PianoButton), Qt::LeftButton);
        QVERIFY(window->keyboardView()->isVisible());
        // The window grows by 84 pixels, while the keyboard is 82 pixels tall and starts at y 420.
        QCOMPARE(window->height(), before + 84);
        QCOMPARE(window->keyboardView()->geometry(), QRect(57, 420, 677, 82));

        NeckView *neck = window->neckView();
        QTest::mouseClick(neck, Qt::RightButton, {}, QPoint(9 + 9, 123 + 10)); // tonic E, key 4
        QTest::mouseClick(neck, Qt::LeftButton, {}, QPoint(298 + 9, 77 + 10)); // ordinary A, key 21
        const QImage keys = window->keyboardView()->view();
        // Keyboard positions are given in twips and divided by 15 to get pixels: key 4 at twips
        // 180, 600 gives pixel 12, 40 and shows the tonic's pure green.
        QCOMPARE(keys.pixelColor(12, 40), QColor(0, 255, 0)); // key 4, twips 180, 600
        QCOMPARE(keys.pixelColor(240 + 12, 40), QColor(255, 255, 0)); // key 21: white key 10
        // A key without a mark shows the keyboard art unchanged.
        QCOMPARE(keys.pixelColor(40, 40),
                 ArtImage(QStringLiteral("keyboard.png")).pixelColor(40, 40));

        // A press on key 16 (the E on string 3) marks it on the neck.
        QTest::mouseClick(window->keyboardView(), Qt::LeftButton, {}, QPoint(2700 / 15, 900 / 15));
        QVERIFY(window->model().board().cell(3, 2).Ordinary);

        QTest::mouseClick(window->control(Control::PianoButton), Qt::LeftButton);
        QVERIFY(!window->keyboardView()->isVisible());
        QCOMPARE(window->height(), before);
    }

    void arrowsMoveTheMarksAndAutoSearchRefreshesTheList()
    {
        NeckView *neck = window->neckView();
        for (const QPoint p :
             {QPoint(338 + 9, 123 + 10), QPoint(476 + 9, 125 + 10), QPoint(564 + 9, 126 + 10)})
            QTest::mouseClick(neck, Qt::LeftButton, {}, p); // C, E, G on string 1
        // The press at 172,355 turns on the auto search switch.
        QTest::mouseClick(window->surface(), Qt::LeftButton, {}, QPoint(172, 355)); // "Auto search"
        QVERIFY(window->model().switches().On(SwitchId::AutoSearch));
        // The right arrow moves the three marks to frets 12, 15 and 20 and clears fret 8; with
        // auto search on, the list is refreshed without pressing Chords.
        QTest::mouseClick(window->control(Control::RightArrow), Qt::LeftButton);
        Model &model = window->model();
        QVERIFY(model.board().cell(1, 12).Active && model.board().cell(1, 15).Active
                && model.board().cell(1, 20).Active);
        QVERIFY(!model.board().cell(1, 8).Shown);
        auto *list = window->surface()->findChild<QListView *>(QStringLiteral("List1"));
        QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("Cmajor"));
        QVERIFY(window->control(Control::RightArrow)->isEnabled());
        // The up arrow then moves the marks to string 2, at frets 7, 10 and 15.
        QTest::mouseClick(window->control(Control::UpArrow), Qt::LeftButton);
        QVERIFY(model.board().cell(2, 7).Active && model.board().cell(2, 10).Active
                && model.board().cell(2, 15).Active);
    }

    void builtInChordSetCommandSaysSo()
    {
        window->menuAction(QStringLiteral("VelgInnebyget"))->trigger();
        // The message joins its two lines with \r and puts two spaces before the count.
        QCOMPARE(messages.last(),
                 QStringLiteral("You chose the built-in chord file\rIt contains:  61 chords."));
    }

    void settingsAreWrittenWhenTheWindowCloses()
    {
        // No settings file was there at start; closing the window writes one, beginning with the
        // General section and its default values.
        QVERIFY(
            messages.first().startsWith(QStringLiteral("Could not find the configuration file: ")));
        window->close();
        QFile file(folder->filePath(QStringLiteral("Fretscape.ini")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(
            file.readAll().startsWith("[General]\nBackground Colour= 8421376\nHelp Text=True\n"));
    }

    void aStoredBackgroundPictureIsTiledBehindEverything()
    {
        // The current window is destroyed first, so that the new window reads the settings file
        // written below.
        window.reset();
        // A 100 x 50 picture: red left half, blue right half.
        QImage tile(100, 50, QImage::Format_RGB32);
        tile.fill(Qt::red);
        QPainter(&tile).fillRect(50, 0, 50, 50, Qt::blue);
        const QString picture = folder->filePath(QStringLiteral("tile.bmp"));
        QVERIFY(tile.save(picture));
        QFile ini(folder->filePath(QStringLiteral("Fretscape.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nBackground Colour= 8421376\nHelp Text=True\nVolume=-100\nRest=-30\n"
                  "Duration=-400\nBackground Picture="
                  + picture.toUtf8()
                  + "\nBackground Active=True\n"
                    "Chordfile=Built-in\nText Colour= 0\nGuitar Neck=Built-in\nButtons=Built-in\n");
        ini.close();
        QVERIFY(openWindow());
        // A complete settings file with an existing picture gives no startup message.
        QVERIFY(messages.isEmpty());
        // The 100 x 50 tile repeats from the surface's top-left corner: y 440 is in tile row 8
        // (440 / 50), and x 10 falls in the red half of column 0 while x 60 falls in the blue
        // half.
        QCOMPARE(surfacePixel(10, 440), QColor(Qt::red)); // tile (0, 8)
        QCOMPARE(surfacePixel(60, 440), QColor(Qt::blue));
        // x 760 is 60 pixels into tile column 7, so it is blue, and x 710 is 10 pixels in, so it
        // is red.
        QCOMPARE(surfacePixel(760, 449), QColor(Qt::blue)); // tile (7, 8)
        QCOMPARE(surfacePixel(710, 160), QColor(Qt::red));
    }

    void anotherNeckPictureShowsFromTheTopLeftWithTheButtonsOnIt()
    {
        Model &model = window->model();
        // The press at 757,130 marks string 1 fret 22, near the right end of the neck.
        QTest::mouseClick(window->neckView(), Qt::LeftButton, {}, QPoint(757, 130)); // 1:22
        QVERIFY(model.board().cell(1, 22).Shown);
        QImage small(400, 100, QImage::Format_RGB32);
        small.fill(QColor(10, 20, 30));
        // A 400 x 100 picture replaces the clean neck; NeckPictureChanged redraws the view from
        // its top-left corner.
        window->neckView()->setCleanNeck(small);
        model.NeckPictureChanged("/tmp/small.bmp");
        QCOMPARE(neckPixel(0, 0), QColor(10, 20, 30));
        QCOMPARE(neckPixel(399, 99), QColor(10, 20, 30));
        // Pixel 450,50 lies outside the smaller picture, so it shows something other than the
        // picture's colour.
        QVERIFY(neckPixel(450, 50) != QColor(10, 20, 30));
        // The button at fret 22 is drawn where the picture has nothing.
        QVERIFY(neckPixel(752 + 9, 125 + 10) != neckPixel(700, 50));

        // The built-in neck action resets the path to "Built-in" and restores the neck.png art as
        // the clean neck.
        window->menuAction(QStringLiteral("BuiltInGuitarNeck"))->trigger();
        QCOMPARE(model.pictures().neckPath(), std::string("Built-in"));
        QCOMPARE(window->neckView()->cleanNeck().copy(0, 0, 795, 146),
                 ArtImage(QStringLiteral("neck.png")).convertToFormat(QImage::Format_RGB32));
    }
};

// QTEST_MAIN creates the application and runs the slots, with init and cleanup around each one.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
