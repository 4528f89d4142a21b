// What a user sees of the main window: the pixels on the screen after the
// event loop has run (the window's flushed backing store, not a fresh
// rendering of the widget), for the operations that used to leave the
// screen behind the model, and the faults a first start met.

#include "chordfiles/ChordFile.h"
#include "midi/RecordingMidiOutput.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/MainWindow.h"
#include "ui/NeckView.h"
#include "ui/PictureFiles.h"
#include "ui/SwitchPainter.h"

#include "support/TestWindow.h"

#include <QAction>
#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace fretscape;

namespace {

// The part of the screen a widget covers, as it was last flushed there.
QImage onScreen(const QWidget *widget)
{
    // grabWindow reads back what the window system holds for the top-level window, so the widget's
    // offset inside that window is found first, and the grab is converted to RGB32 so every
    // comparison sees one pixel format.
    const QWidget *top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A 24-bit BMP of the size, bottom-up, every byte but those of its top row
// left to the file system as a hole: a picture of any size costs nothing.
void writeSparseBmp(const QString &path, int width, int height, QRgb topRow)
{
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded to 16,
    // while 12000 gives 36000, which is already a multiple.
    const quint32 stride = (static_cast<quint32>(width) * 3 + 3) / 4 * 4;
    // A 54-byte header plus all rows. For 12000 by 9000 that is 36000 * 9000 + 54 = 324000054
    // bytes; the 64-bit product keeps larger sizes from wrapping.
    const quint64 size = 54 + quint64(stride) * static_cast<quint64>(height);
    QByteArray header(54, '\0');
    // Stores a value little-endian, one byte at a time, at a header offset, as the BMP format
    // requires.
    const auto put = [&](int at, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    header[0] = 'B';
    header[1] = 'M';
    // After the signature, the header fields in order are the file size, the pixel data offset
    // (54), the info header size (40), the width and the height. A positive height makes the rows
    // bottom-up. Then come one plane and 24 bits per pixel, and the zeros that remain mean no
    // compression.
    put(2, static_cast<quint32>(size), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<quint32>(width), 4);
    put(22, static_cast<quint32>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(header);
    // A row is a whole stride long, so its padding bytes stay zero. BMP stores each pixel as blue,
    // green, red.
    QByteArray row(static_cast<int>(stride), '\0');
    for (int x = 0; x < width; ++x) {
        row[3 * x] = static_cast<char>(qBlue(topRow));
        row[3 * x + 1] = static_cast<char>(qGreen(topRow));
        row[3 * x + 2] = static_cast<char>(qRed(topRow));
    }
    // The picture's top row is the file's last.
    QVERIFY(file.resize(static_cast<qint64>(size - stride)));
    // Growing the file before the seek leaves every earlier row unwritten, so those rows read back
    // as zero bytes, which is black. The one row written then ends the file at exactly the size
    // given in the header.
    QVERIFY(file.seek(static_cast<qint64>(size - stride)));
    file.write(row);
}

} // namespace

// Each test gets a new temporary folder and a new recording MIDI output in init. cleanup destroys
// the window before the folder it was started in.
class ScreenTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<RecordingMidiOutput> midi;
    std::unique_ptr<MainWindow> window;
    // Texts the window reports instead of showing them. The tests count them as the boxes a user
    // would see.
    QStringList messages;

    // Starts the window as a user does, with the settings file given (or none).
    void start(const QString &settings = test::FirstRunSettings(), bool withMidi = false)
    {
        // The old window goes before the new settings are written, and the old messages go too, so
        // the counts cover only this start.
        window.reset();
        messages.clear();
        // A null string writes nothing and leaves the settings file as the last run left it.
        if (!settings.isNull())
            QVERIFY(test::WriteSettings(folder->path(), settings));
        QVERIFY(test::StartWindow(window, test::WindowOptions(folder->path(), messages),
                                  withMidi ? midi.get() : nullptr));
    }
    void click(QWidget *w, Qt::MouseButton button, QPoint at)
    {
        QTest::mouseClick(w, button, {}, at);
        // Lets the repaint that the click caused reach the screen before any grab.
        QCoreApplication::processEvents();
    }
    // A press on the middle of a note button.
    void pressNote(Qt::MouseButton button, int string, int fret)
    {
        test::PressNote(*window, string, fret, button);
        QCoreApplication::processEvents();
    }
    void pressButton(const char *name)
    {
        auto *b = window->surface()->findChild<QPushButton *>(QString::fromLatin1(name));
        QVERIFY2(b, name);
        click(b, Qt::LeftButton, b->rect().center());
    }
    void pressSwitch(SwitchId id)
    {
        // A check switch is pressed in the middle of its box; other kinds are pressed at their X,
        // Y corner.
        const FormSwitch &sw = window->model().switches()[id];
        const bool check = KindOf(id) == SwitchKind::Check;
        click(window->surface(), Qt::LeftButton,
              check ? QPoint(sw.X + sw.Size / 2, sw.Y + sw.Height / 2) : QPoint(sw.X, sw.Y));
    }
    QImage cleanNeck() const
    {
        // Cut to the view's size so it compares directly with a grab of the neck view.
        return window->neckView()->cleanNeck().copy(QRect(QPoint(0, 0), NeckView::ViewSize));
    }

private slots:
    // Runs once before all tests, so every window lays out with the same fonts.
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

    // Each row names a mode button and then an operation. "SSCommand2" as a mode stands for the
    // mode the window starts in, so it is never pressed as a mode.
    void everyResetOfTheNeckShowsTheCleanNeck_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("operation");
        for (const char *button :
             {"LogiskFlytt", "AlleNoter", "IntervallerButt", "SSCommand3", "SSCommand1"})
            QTest::newRow(button) << "SSCommand2" << button;
        QTest::newRow("pencil") << "AlleNoter"
                                << "SSCommand2";
        QTest::newRow("list") << "SSCommand2"
                              << "SSCommand5";
        QTest::newRow("built-in chord file") << "SSCommand2"
                                             << "VelgInnebyget";
        QTest::newRow("clear in interval mode") << "IntervallerButt"
                                                << "SSCommand1";
    }
    void everyResetOfTheNeckShowsTheCleanNeck()
    {
        QFETCH(QString, mode);
        QFETCH(QString, operation);
        start();
        if (mode != QStringLiteral("SSCommand2"))
            pressButton(qPrintable(mode));
        // In interval mode, two interval switches are turned on before a note is pressed, so
        // something is shown on the neck. Other modes get a right press and a left press on string
        // 1.
        if (mode == QStringLiteral("IntervallerButt")) {
            pressSwitch(IntervalShowSwitch(0));
            pressSwitch(IntervalShowSwitch(4));
            pressNote(Qt::LeftButton, 1, 3);
        } else {
            pressNote(Qt::RightButton, 1, 8);
            pressNote(Qt::LeftButton, 1, 12);
        }
        // The neck must differ from the clean neck first; otherwise the equality after the
        // operation would prove nothing.
        QVERIFY(onScreen(window->neckView()) != cleanNeck());

        // An operation name is looked up as a menu action first and as a button of that name only
        // when no action exists.
        if (QAction *menu = window->menuAction(operation))
            menu->trigger();
        else
            pressButton(qPrintable(operation));
        QCoreApplication::processEvents();
        QCOMPARE(onScreen(window->neckView()), cleanNeck());
        // The model must agree with the screen: no cell is left marked as shown.
        for (const NeckCell &c : window->model().board())
            QVERIFY(!c.Shown);
    }

    // The built-in synthesizer cannot reach a sound card: start-up says so
    // once, and nothing after it opens another box.
    void withoutAudioOnlyStartUpSaysSo()
    {
        // Makes the recording output fail its open call; the first message checked below carries
        // that error.
        midi->failing["open"] = 1;
        start(test::FirstRunSettings(), true);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.front().startsWith(QStringLiteral("midiStreamOpen error:")));

        pressNote(Qt::LeftButton, 1, 8);
        pressNote(Qt::LeftButton, 1, 12);
        pressButton("Command1"); // Play
        pressButton("Command2"); // Stop
        for (const char *list : {"ComboPatch", "Combo2", "OktavVelger"}) {
            auto *combo = window->surface()->findChild<QComboBox *>(QString::fromLatin1(list));
            // setCurrentIndex alone does not emit activated, which Qt sends only for user choices,
            // so the signal is emitted by hand to reach the window's handlers.
            combo->setCurrentIndex(3);
            emit combo->activated(3);
        }
        pressSwitch(SwitchId::AutoPlay);
        pressButton("Sok");
        auto *results = window->surface()->findChild<QListView *>(QStringLiteral("List1"));
        // Chooses the second line of the search results, which with AutoPlay on would ask for
        // sound.
        click(results->viewport(), Qt::LeftButton,
              results->visualRect(results->model()->index(1, 0)).center());
        for (const char *name : {"VSlider1", "PauseInterv", "NoteLengde"}) {
            auto *slider = window->surface()->findChild<QSlider *>(QString::fromLatin1(name));
            const int before = slider->value();
            // A click on the track away from the handle (the top is the
            // minimum): one page step.
            const bool handleHigh
                = before - slider->minimum() < (slider->maximum() - slider->minimum()) / 2;
            // The press goes to the far side of the handle. For a range of 0 to 100 and a value of
            // 20, 20 < 50 puts the handle near the top, so the press lands 3 pixels above the
            // bottom and the value moves one page step towards it.
            click(slider, Qt::LeftButton,
                  QPoint(slider->width() / 2, handleHigh ? slider->height() - 3 : 3));
            QTest::qWait(50);
            // The direction depends on which side was pressed, so only the size of the step is
            // compared.
            QCOMPARE(std::abs(slider->value() - before), slider->pageStep());
        }
        QTest::qWait(50);
        QCOMPARE(messages.size(), 1);
        // Only the open is recorded: after it failed, nothing else reached the MIDI output.
        QVERIFY(midi->calls.size() == 1); // the failed open, nothing after it
        // The values are kept for the next start.
        const SettingsValues kept = window->model().CurrentSettings();
        QCOMPARE(kept.volumeSlider,
                 window->surface()->findChild<QSlider *>(QStringLiteral("VSlider1"))->value());
    }

    void roundSwitchesArePaintedWholeAtStartUp()
    {
        // For each round switch, the expected picture is the background under the switch with the
        // switch drawn over it. The screen must match it pixel for pixel.
        start(test::FirstRunSettings(), true);
        for (const SwitchId id : {SwitchId::Dong, SwitchId::StrumDown, SwitchId::StrumUp,
                                  SwitchId::ColourOnly, SwitchId::NoteNames, SwitchId::Intervals}) {
            const FormSwitch &sw = window->model().switches()[id];
            const QRect area = SwitchArea(sw, SwitchKind::Option, window->surface()->font());
            QImage fresh = window->backgrounds().region(area);
            QPainter p(&fresh);
            // The switch's coordinates are in surface space, so the painter is shifted to the
            // corner of the cut-out area.
            p.translate(-area.topLeft());
            PaintSwitch(p, sw, SwitchKind::Option, SwitchDrawMode::Draw,
                        {window->backgrounds().textColour(), window->surface()->font()});
            p.end();
            QCOMPARE(onScreen(window->surface()).copy(area), fresh);
        }
    }

    void aHugeBmpLoadsAsTheNeckPicture()
    {
        const QString bmp = folder->filePath(QStringLiteral("huge neck.bmp"));
        // About 324 MB in size but almost all of it a hole; only the picture's top row is red.
        writeSparseBmp(bmp, 12000, 9000, qRgb(200, 30, 40));
        start(test::FirstRunSettings(bmp));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('|')));
        QCOMPARE(window->model().pictures().neckPath(), bmp.toStdString());
        // Pixel row 0 is the red row written last in the file. Row 1 comes from the hole and is
        // therefore black.
        QCOMPARE(onScreen(window->neckView()).pixel(5, 0), qRgb(200, 30, 40));
        QCOMPARE(onScreen(window->neckView()).pixel(790, 1), qRgb(0, 0, 0));
    }

    void aPicturesPartIsItsTopLeftCorner_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QSize>("size");
        // Each size is written in four encodings: three BMP depths and JPEG.
        for (const QSize size : {QSize(1200, 300), QSize(300, 100), QSize(801, 151)}) {
            const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable("bmp 1 bit " + name)) << "bmp" << 1 << size;
            QTest::newRow(qPrintable("bmp 8 bit " + name)) << "bmp" << 8 << size;
            QTest::newRow(qPrintable("bmp 24 bit " + name)) << "bmp" << 24 << size;
            QTest::newRow(qPrintable("jpg " + name)) << "jpg" << 24 << size;
        }
    }
    void aPicturesPartIsItsTopLeftCorner()
    {
        QFETCH(QString, format);
        QFETCH(int, depth);
        QFETCH(QSize, size);
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, ((x + y) / 4) % 256));
        if (depth == 1)
            picture = picture.convertToFormat(QImage::Format_Mono);
        else if (depth == 8)
            picture = picture.convertToFormat(QImage::Format_Indexed8);
        const QString path = folder->filePath("picture." + format);
        QVERIFY(picture.save(path, qPrintable(format)));
        // The expected image is decoded from the same saved file, so JPEG loss and palette
        // reduction affect both sides alike.
        const QImage whole = QImage(path).convertToFormat(QImage::Format_RGB32);
        const QImage part = ReadPicturePart(path, NeckView::CleanSize)
                                .image.convertToFormat(QImage::Format_RGB32);
        // The part must be the top-left corner cut to the clean size, or the whole picture when it
        // is smaller than that.
        QCOMPARE(part,
                 whole.copy(QRect(QPoint(0, 0), whole.size().boundedTo(NeckView::CleanSize))));
    }

    // A named pipe cannot be a picture: reading one would wait for a writer
    // for ever, at every start, as the settings keep naming it.
    void aFifoNamedAsTheNeckPictureDoesNotHangStartUp()
    {
        const QString fifo = folder->filePath(QStringLiteral("neck.bmp"));
        // Opening this pipe for reading would block until some writer appears.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        start(test::FirstRunSettings(fifo));
        // The exact text of the single box, including its carriage return and line feed.
        QCOMPARE(
            messages,
            QStringList{QStringLiteral("Error! Could not load Guitar neck bitmap: \r\n") + fifo});
        QCOMPARE(onScreen(window->neckView()), cleanNeck());
        // After the failure, the neck picture falls back to the built-in one.
        QCOMPARE(window->model().pictures().neckPath(), std::string("Built-in"));
        window->close();
        // The second start reads the settings the first one saved. No message means the pipe's
        // path was not kept.
        start(QString()); // as the last run left the settings
        QVERIFY(messages.isEmpty());
    }

    // A list far longer than the view: the keys and presses choose the lines
    // they land on, and the view shows the chosen line highlighted.
    void aLongResultListIsWalkedWithKeysAndPresses()
    {
        start();
        QFile chords(folder->filePath(QStringLiteral("majors.cho")));
        QVERIFY(chords.open(QIODevice::WriteOnly));
        // Writes 3000 records named m1 to m3000, all with the same intervals, so the pressed notes
        // match every one of them.
        for (int i = 1; i <= 3000; ++i) {
            const ChordFileRecord r = EncodeChordRecord("m" + std::to_string(i), "135", 'Y');
            chords.write(r.data(), r.size());
        }
        chords.close();
        QVERIFY(window->model().PickChordFile(chords.fileName().toStdString()));
        for (const int fret : {8, 12, 15})
            pressNote(Qt::LeftButton, 1, fret); // C, E, G
        pressButton("Sok");
        auto *results = window->surface()->findChild<QListView *>(QStringLiteral("List1"));
        // 3001 rows: the first is the line for the played chord (compare "Your chord" at row 0 in
        // the next test), so row i holds Cm i.
        QCOMPARE(results->model()->rowCount(), 3001);
        QCOMPARE(results->model()->index(3000, 0).data().toString(), QStringLiteral("Cm3000"));

        const SearchSession &session = window->model().session();
        QWidget *view = results->viewport();
        const int lineHeight = results->visualRect(results->model()->index(0, 0)).height();
        QVERIFY(lineHeight > 0);
        // The number of whole lines the viewport can show.
        const int shown = view->height() / lineHeight;
        // A line counts as highlighted when it lies inside the view and its pixel just right of
        // its left edge is within 8 per channel of the palette's highlight colour. The short wait
        // lets the repaint reach the screen first.
        const auto highlighted = [&](int row) {
            const QRect r = results->visualRect(results->model()->index(row, 0));
            QTest::qWait(20);
            // The style shades the highlight a little.
            const QColor shown = onScreen(view).pixelColor(r.left() + 1, r.center().y());
            const QColor highlight = results->palette().color(QPalette::Highlight);
            return view->rect().contains(r) && std::abs(shown.red() - highlight.red()) < 8
                && std::abs(shown.green() - highlight.green()) < 8
                && std::abs(shown.blue() - highlight.blue()) < 8;
        };

        click(view, Qt::LeftButton, results->visualRect(results->model()->index(2, 0)).center());
        QCOMPARE(session.chosenLine(), 2);
        QVERIFY(highlighted(2));
        QTest::keyClick(results, Qt::Key_End);
        QCOMPARE(session.chosenLine(), 3000);
        QVERIFY(highlighted(3000));
        // The top line shown is the one a press there chooses.
        click(view, Qt::LeftButton, QPoint(4, 1));
        QCOMPARE(session.chosenLine(), 3001 - shown);
        QTest::keyClick(results, Qt::Key_PageUp);
        // Page Up moves the choice by one screenful of lines.
        QCOMPARE(session.chosenLine(), 3001 - 2 * shown);
        QVERIFY(highlighted(3001 - 2 * shown));
        QTest::keyClick(results, Qt::Key_Up);
        QCOMPARE(session.chosenLine(), 3000 - 2 * shown);
        QTest::keyClick(results, Qt::Key_Home);
        QCOMPARE(session.chosenLine(), 0);
        QVERIFY(highlighted(0));
        // Typing goes to the next line that starts with the typed text.
        QTest::keyClicks(results, QStringLiteral("cm29"));
        QCOMPARE(session.chosenLine(), 29);
        // Waiting past the keyboard interval makes "x" start a new search. No line starts with x,
        // so the choice stays where it was.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(results, QStringLiteral("x"));
        QCOMPARE(session.chosenLine(), 29);
        QTest::keyClick(results, Qt::Key_Home);
        // Cleared and searched again from the end of the list: the new lines show from the top.
        QTest::keyClick(results, Qt::Key_End);
        click(window->control(Control::ClearButton), Qt::LeftButton, QPoint(20, 20));
        QCOMPARE(results->model()->rowCount(), 0);
        for (const int fret : {8, 12, 15})
            pressNote(Qt::LeftButton, 1, fret);
        pressButton("Sok");
        // The new results must start at the top even though the old list was scrolled to its end.
        QCOMPARE(results->visualRect(results->model()->index(0, 0)).top(), 0);
        click(view, Qt::LeftButton, QPoint(4, 1));
        QCOMPARE(session.chosenLine(), 0);
    }

    void resultLinesShowWhileTheSearchRuns()
    {
        start();
        // A chord set that makes the search long enough to pause many times.
        const ChordFileRecord major = EncodeChordRecord("major", "135", 'Y');
        QFile chords(folder->filePath(QStringLiteral("majors.cho")));
        QVERIFY(chords.open(QIODevice::WriteOnly));
        for (int i = 0; i < 3000; ++i)
            chords.write(major.data(), major.size());
        chords.close();
        QVERIFY(window->model().PickChordFile(chords.fileName().toStdString()));
        // A zero interval makes the search hand control back to the event loop as often as it can.
        window->model().SetSearchYieldInterval(std::chrono::milliseconds(0));
        for (const SwitchId id : {SwitchId::ExactSearch, SwitchId::TonicAmongActive})
            pressSwitch(id);
        auto *deviation = window->surface()->findChild<QComboBox *>(QStringLiteral("Avvik"));
        deviation->setCurrentIndex(0);
        emit deviation->activated(0);
        auto *results = window->surface()->findChild<QListView *>(QStringLiteral("List1"));
        const QImage blank = onScreen(results->viewport());
        bool linesShownWhileBusy = false;
        QTimer watch;
        // A zero-ms timer fires each time the event loop runs, including during the search's
        // pauses, and records whether the viewport changed while the session was still busy.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (window->model().session().busy() && onScreen(results->viewport()) != blank)
                linesShownWhileBusy = true;
        });
        watch.start(0);
        pressButton("Sok");
        // Stopping the timer here and then checking the final row count relies on the search
        // finishing inside the press.
        watch.stop();
        QVERIFY(linesShownWhileBusy);
        QCOMPARE(results->model()->rowCount(), window->model().session().lineCount());
        QCOMPARE(results->model()->index(0, 0).data().toString(), QStringLiteral("Your chord"));
    }
};

// QTEST_MAIN builds the application object that the window and screen grabs need, then runs each
// slot in order.
QTEST_MAIN(ScreenTest)
#include "ScreenTest.moc"
