// The windows the main window's menu opens, under the offscreen platform:
// the note-button file dialog, printing, the About window and the help.

#include "core/MainTexts.h"
#include "support/Modal.h"
#include "support/TestWindow.h"
#include "ui/AboutWindow.h"
#include "ui/BackgroundSurfaces.h"
#include "ui/HelpWindow.h"
#include "ui/KeyboardView.h"
#include "ui/MainWindow.h"
#include "ui/NeckView.h"
#include "ui/Printing.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <vector>

using namespace fretscape;
using fretscape::test::whenModal;

namespace {

// Scans the application's top-level widgets and returns the first visible one that casts to
// Window, or null if there is none. A hidden window of that type is skipped, so a window that was
// closed but not yet deleted is not returned.
template<typename Window> Window *topLevel()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<Window *>(w); found && found->isVisible())
            return found;
    }
    return nullptr;
}

} // namespace

// Receives URLs that QDesktopServices hands to it once it is registered as a scheme handler. Qt
// calls the slot by its name "open", and each URL is appended in arrival order so a test can
// compare the whole list.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// Each test gets a new temporary folder and main window from init, and cleanup destroys the
// window. Messages and beeps that the window would show or sound are collected here instead, so
// tests can assert on them.
class SecondaryWindowsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTemporaryDir> folder;
    // Texts the window would have shown to the user, in order. They are cleared after start-up, so
    // a test sees only its own.
    QStringList messages;
    // Counts calls of the beep callback that init installs in the window options.
    int beeps = 0;

    Model &model() { return window->model(); }
    // Builds a path inside this test's temporary folder, which is removed when init replaces it
    // with a new one.
    QString file(const QString &name) const { return folder->filePath(name); }

    // "Load new note buttons..." with the file picked in the dialog.
    void loadButtons(const QString &path)
    {
        // The handler is set up before the menu action, so it is ready when the file dialog opens
        // from the trigger call below.
        whenModal([path](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog != nullptr);
            // Exactly one filter is expected, so an added or renamed filter fails here.
            QCOMPARE(dialog->nameFilters(),
                     QStringList{QStringLiteral("Note button configuration file (*.ini)")});
            // Typed into the file name field, as a user would.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            name->setText(path);
            // accept is not public on QFileDialog, so the call goes through QDialog. It still
            // dispatches virtually to the file dialog's accept, which takes the typed name.
            static_cast<QDialog *>(dialog)->accept();
        });
        window->menuAction(QStringLiteral("LoadButtonsFrom"))->trigger();
    }

    // "Print..." with the choice made in the options window ("" cancels
    // it) and the print dialog accepted or cancelled.
    void print(const QString &option, bool printDialogAccepted)
    {
        // The outer handler deals with the options window and checks that the main window is
        // disabled while it is up. An empty option clicks Command2 and returns, so no print-dialog
        // handler is set up and nothing is printed.
        whenModal([this, option, printDialogAccepted](QWidget *modal) {
            auto *options = qobject_cast<PrintOptionsWindow *>(modal);
            QVERIFY(options != nullptr);
            QVERIFY(!window->isEnabled());
            if (option.isEmpty()) {
                QTest::mouseClick(options->findChild<QPushButton *>(QStringLiteral("Command2")),
                                  Qt::LeftButton);
                return;
            }
            // Object names such as "Option1" to "Option3" select what to print. A name that does
            // not exist gives null here.
            options->findChild<QRadioButton *>(option)->setChecked(true);
            // Set up before Command1 is clicked, because clicking it is what brings up the print
            // dialog.
            whenModal([printDialogAccepted](QWidget *next) {
                auto *dialog = qobject_cast<QPrintDialog *>(next);
                QVERIFY(dialog != nullptr);
                // A page range of 1 to 1 means the output is always offered as a single page.
                QCOMPARE(dialog->minPage(), 1);
                QCOMPARE(dialog->maxPage(), 1);
                if (printDialogAccepted)
                    dialog->accept();
                else
                    dialog->reject();
            });
            // Command1 confirms the choice and leads on to the print dialog handled above.
            QTest::mouseClick(options->findChild<QPushButton *>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        });
        window->menuAction(QStringLiteral("Print"))->trigger();
    }

    void printToPdf(const QString &path)
    {
        // Redirects the window's own printer to a PDF file, so a print run leaves a file the test
        // can inspect and no physical printer is needed.
        window->printer().setOutputFormat(QPrinter::PdfFormat);
        window->printer().setOutputFileName(path);
    }

    // Counts page objects in a PDF by matching "/Type /Page". The negative lookahead keeps the
    // "/Type /Pages" tree node out of the count, so a one-page file gives 1. It returns -1 when
    // the file cannot be opened, for example when nothing was printed. Latin-1 decoding maps every
    // byte to one character, so binary streams do not stop the match.
    static int pdfPages(const QString &path)
    {
        QFile pdf(path);
        if (!pdf.open(QIODevice::ReadOnly))
            return -1;
        return static_cast<int>(
            QString::fromLatin1(pdf.readAll())
                .count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    }

private slots:
    // Layout fonts are registered once for the whole run, before any window is built.
    void initTestCase() { RegisterLayoutFonts(); }

    // Messages produced while the window starts are cleared afterwards, so each test sees only
    // messages caused by its own actions. The beep callback only counts calls.
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        messages.clear();
        beeps = 0;
        MainWindowOptions options = test::WindowOptions(folder->path(), messages);
        options.beeps = [this] { ++beeps; };
        QVERIFY(test::StartWindow(window, options));
        messages.clear();
    }
    // Only the window is destroyed here. The old temporary folder goes when the next init replaces
    // the pointer.
    void cleanup() { window.reset(); }

    // The right-click lands at an offset of (9, 10) from (338, 123), inside a note button. After
    // the new 18 x 18 set is loaded, the button at cell (1, 8) starts at x 339 and is redrawn with
    // the new picture.
    void theExampleButtonSetLoadsThroughTheDialog()
    {
        // A C marked before the load is drawn again with the new set.
        QTest::mouseClick(window->neckView(), Qt::RightButton, {}, QPoint(338 + 9, 123 + 10));
        loadButtons(QStringLiteral(FRETSCAPE_EXAMPLE_BUTTONS "/squares.ini"));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'|')));
        QCOMPARE(model().pictures().buttonWidth(), 18);
        QCOMPARE(model().pictures().buttonHeight(), 18);
        QCOMPARE(model().board().cell(1, 8).ButtonX, 339);

        // Magenta is the mask: the rounded corners show the neck, the middle the tile.
        const QImage tonic = window->noteButtons().picture({PictureList::Plain, 2});
        QCOMPARE(tonic.size(), QSize(18, 18));
        // The corner pixel is fully transparent and the centre fully opaque, which is the masked
        // shape of the example buttons.
        QCOMPARE(qAlpha(tonic.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(tonic.pixel(9, 9)), 255);
        const QImage view = window->neckView()->view();
        // The button's top-left pixel at (339, 124) is masked, so the view shows the clean neck
        // there.
        QCOMPARE(view.pixel(339, 124), window->neckView()->cleanNeck().pixel(339, 124));
        // The tile's pixel (9, 4) appears at the button's origin plus (9, 4). OR-ing in 0xff000000
        // sets its alpha to full, to match the opaque view.
        QCOMPARE(view.pixel(339 + 9, 124 + 4), tonic.pixel(9, 4) | 0xff000000u);
    }

    // Rejecting the file dialog must leave the built-in set in use and the neck view identical
    // pixel for pixel.
    void aCancelledDialogChangesNothing()
    {
        const QImage before = window->neckView()->view();
        whenModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
        window->menuAction(QStringLiteral("LoadButtonsFrom"))->trigger();
        QVERIFY(messages.isEmpty());
        QCOMPARE(model().pictures().buttonSetPath(), std::string("Built-in"));
        QCOMPARE(window->neckView()->view(), before);
    }

    // The 215 x 180 strip is readable but too small, which gives the bitmap-file error followed by
    // the fallback message. The 228 x 180 strip is cut to 60 bytes, so it cannot be read at all
    // and gives only the fallback message. The messages are checked by prefix, because the first
    // one goes on with text about the file.
    void aStripThatCannotBeUsedBringsBackTheBuiltInButtons_data()
    {
        QTest::addColumn<QSize>("stripSize");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<QStringList>("expected");
        const QString fallback
            = QStringLiteral("Error! Could not load all graphics, built-in buttons choosen.");
        QTest::newRow("215 x 180")
            << QSize(215, 180) << false
            << QStringList{QStringLiteral("Error! The bitmapfile:  "), fallback};
        QTest::newRow("pixels cut off") << QSize(228, 180) << true << QStringList{fallback};
    }
    // First the example set is loaded, giving width 18. Then a copy of its ini is loaded from the
    // temporary folder, next to a bad squares.png. Falling back makes the buttons 19 wide again,
    // with a transparent corner.
    void aStripThatCannotBeUsedBringsBackTheBuiltInButtons()
    {
        QFETCH(QSize, stripSize);
        QFETCH(bool, truncated);
        QFETCH(QStringList, expected);
        loadButtons(QStringLiteral(FRETSCAPE_EXAMPLE_BUTTONS "/squares.ini"));
        QCOMPARE(window->noteButtons().width(), 18);

        // A copy of the example set whose strip is too small or damaged.
        QImage strip(stripSize, QImage::Format_RGB32);
        strip.fill(Qt::yellow);
        QVERIFY(strip.save(file(QStringLiteral("squares.png"))));
        if (truncated) {
            QFile png(file(QStringLiteral("squares.png")));
            // Cutting the saved file to 60 bytes leaves a file whose image data cannot be decoded.
            QVERIFY(png.resize(60));
        }
        QFile::copy(QStringLiteral(FRETSCAPE_EXAMPLE_BUTTONS "/squares.ini"),
                    file(QStringLiteral("squares.ini")));
        loadButtons(file(QStringLiteral("squares.ini")));
        // The counts must match exactly, and then each message must start with its expected text.
        QCOMPARE(messages.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(messages[i].startsWith(expected[i]), qPrintable(messages[i]));
        QCOMPARE(model().pictures().buttonSetPath(), std::string("Built-in"));
        QCOMPARE(window->noteButtons().width(), 19);
        QCOMPARE(qAlpha(window->noteButtons().picture({PictureList::Plain, 1}).pixel(0, 0)), 0);
    }

    // The empty option cancels in the options window. "Option3" gets through to the print dialog,
    // which the test then rejects.
    void cancellingEitherWindowPrintsNothing_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("options window") << QString();
        QTest::newRow("print dialog") << QStringLiteral("Option3");
    }
    // Whichever window is cancelled, no PDF is written, no message is shown and the main window is
    // enabled again.
    void cancellingEitherWindowPrintsNothing()
    {
        QFETCH(QString, option);
        const QString pdf = file(QStringLiteral("out.pdf"));
        printToPdf(pdf);
        print(option, false);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(messages.isEmpty());
        QVERIFY(window->isEnabled());
    }

    // Checks the options window's fixed size, where its controls sit, and that "Guitar neck" is
    // selected by default. It then rejects the window, so nothing is printed.
    void theOptionsWindowAsksWhatToPrint()
    {
        whenModal([](QWidget *modal) {
            QCOMPARE(modal->windowTitle(), QStringLiteral("Print options"));
            QCOMPARE(modal->size(), QSize(251, 164));
            const auto at = [modal](const char *name) {
                return modal->findChild<QWidget *>(QString::fromLatin1(name))->geometry().topLeft();
            };
            QCOMPARE(at("Label1"), QPoint(24, 9));
            QCOMPARE(at("Option1"), QPoint(24, 42));
            QCOMPARE(at("Image1"), QPoint(165, 51));
            QCOMPARE(at("Command2"), QPoint(150, 132));
            auto *neck = modal->findChild<QRadioButton *>(QStringLiteral("Option1"));
            QCOMPARE(neck->text(), QStringLiteral("Guitar neck"));
            QVERIFY(neck->isChecked());
            qobject_cast<QDialog *>(modal)->reject();
        });
        window->menuAction(QStringLiteral("Print"))->trigger();
    }

    // The right-click marks a note at (18, 133) on the neck while the keyboard view is hidden.
    // Printing the piano still gives a one-page PDF, drawn from the current notes.
    void pianoKeysPrintOnePageWithTheCurrentNotesWhileHidden()
    {
        QTest::mouseClick(window->neckView(), Qt::RightButton, {}, QPoint(9 + 9, 123 + 10));
        QVERIFY(!window->keyboardView()->isVisible());
        const QString pdf = file(QStringLiteral("piano.pdf"));
        printToPdf(pdf);
        print(QStringLiteral("Option2"), true);
        QVERIFY(messages.isEmpty());
        QVERIFY(window->isEnabled());
        QCOMPARE(pdfPages(pdf), 1);
        // The keyboard view was redrawn: key 4, the tonic E, is green.
        QCOMPARE(window->keyboardView()->view().pixelColor(12, 40), QColor(0, 255, 0));
    }

    // The output folder does not exist, so producing the PDF fails. The user gets exactly one
    // print-failed message, and the main window is enabled again.
    void aPrinterFaultIsToldAndTheWindowComesBack()
    {
        printToPdf(QStringLiteral("/nonexistent-folder/out.pdf"));
        print(QStringLiteral("Option1"), true);
        QCOMPARE(messages, QStringList{QString::fromLatin1(PrintFailedMessage)});
        QVERIFY(window->isEnabled());
    }

    // Builds the print surface from a red neck image and a blue keys image. For Both, the neck
    // fills rows 0 to 145, a white gap fills rows 146 to 149, and the keys fill rows 150 to 227.
    // That is only 78 of the 82 key rows, so 146 + 4 + 78 = 228. The width is the neck's 795, and
    // everything right of the keys' 677 columns is white. The piano alone is also cut to 78 rows.
    void thePrintSurfacesHoldTheViewsWhereTheyBelong()
    {
        QImage neck(795, 146, QImage::Format_RGB32);
        neck.fill(Qt::red);
        QImage keys(677, 82, QImage::Format_RGB32);
        keys.fill(Qt::blue);
        const QImage both = PrintSurface(PrintChoice::Both, neck, keys);
        QCOMPARE(both.size(), QSize(795, 228));
        QCOMPARE(both.pixelColor(0, 145), QColor(Qt::red));
        QCOMPARE(both.pixelColor(0, 146), QColor(Qt::white)); // the gap
        QCOMPARE(both.pixelColor(0, 149), QColor(Qt::white));
        QCOMPARE(both.pixelColor(676, 150), QColor(Qt::blue));
        QCOMPARE(both.pixelColor(677, 150), QColor(Qt::white));
        QCOMPARE(both.pixelColor(0, 227), QColor(Qt::blue));
        QCOMPARE(PrintSurface(PrintChoice::Neck, neck, keys).size(), QSize(795, 146));
        QCOMPARE(PrintSurface(PrintChoice::Piano, neck, keys).size(), QSize(677, 78));
    }

    // The About window disables the main window until it is closed. Its 16 slots sit on a 33-pixel
    // grid: slot 15 is at (6 + 3 * 33, 11 + 3 * 33) = (105, 110). The blank slot is the only one
    // without an icon.
    void theAboutWindowShowsThePuzzleOverItsPicture()
    {
        window->menuAction(QStringLiteral("About"))->trigger();
        auto *about = topLevel<AboutWindow>();
        QVERIFY(about != nullptr);
        QCOMPARE(about->windowTitle(), QStringLiteral("About Fretscape"));
        QCOMPARE(about->size(), QSize(506, 176));
        QVERIFY(!window->isEnabled());
        QVERIFY(about->isEnabled());
        QCOMPARE(about->slot(0)->geometry(), QRect(6, 11, 35, 35));
        QCOMPARE(about->slot(15)->geometry(), QRect(105, 110, 35, 35));
        QVERIFY(SlidingPuzzle::IsSolvable(about->puzzle().puzzle().squares()));
        // The blank slot shows nothing, every other a piece.
        const int blank = about->puzzle().puzzle().blankSlot();
        for (int slot = 0; slot < 16; ++slot)
            QCOMPARE(about->slot(slot)->icon().isNull(), slot == blank);
        about->close();
        QVERIFY(window->isEnabled());
    }

    // Solvable by eye: any two squares differ clearly in many pixels, the
    // squares of the even sky at the top included.
    void everySquareOfThePuzzleIsToldApart()
    {
        window->menuAction(QStringLiteral("About"))->trigger();
        QPointer<AboutWindow> about = topLevel<AboutWindow>();
        QVERIFY(about->startPuzzle({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
        std::vector<QImage> pieces;
        for (int slot = 0; slot < 15; ++slot)
            pieces.push_back(about->slot(slot)->icon().pixmap(33, 33).toImage().convertToFormat(
                QImage::Format_RGB32));
        for (std::size_t a = 0; a < pieces.size(); ++a) {
            for (std::size_t b = a + 1; b < pieces.size(); ++b) {
                int clearlyDifferent = 0;
                for (int y = 0; y < 33; ++y) {
                    for (int x = 0; x < 33; ++x) {
                        const QRgb p = pieces[a].pixel(x, y);
                        const QRgb q = pieces[b].pixel(x, y);
                        if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                                + std::abs(qBlue(p) - qBlue(q))
                            > 120)
                            ++clearlyDifferent;
                    }
                }
                QVERIFY2(clearlyDifferent >= 20,
                         qPrintable(QStringLiteral("squares %1 and %2 look alike").arg(a).arg(b)));
            }
        }
        about->close();
    }

    // In this order slot 13 is blank. Clicking slot 0, which is not next to the blank, only beeps.
    // Clicking slot 14 slides its piece into slot 13. Clicking slot 15 then slides the last piece
    // and solves the puzzle, so the window says "Well done!" and closes. The QPointer turns null
    // once the window is deleted, and QTRY waits for that deletion.
    void thePuzzleBeepsSlidesAndSaysWellDone()
    {
        window->menuAction(QStringLiteral("About"))->trigger();
        QPointer<AboutWindow> about = topLevel<AboutWindow>();
        QVERIFY(about->startPuzzle({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 13, 14}));
        const auto picture
            = [&](int slot) { return about->slot(slot)->icon().pixmap(33, 33).toImage(); };
        // Taken before the slide, so it can be compared with slot 13 afterwards.
        const QImage piece13 = picture(14);
        QTest::mouseClick(about->slot(0), Qt::LeftButton); // not next to the blank
        QCOMPARE(beeps, 1);
        QTest::mouseClick(about->slot(14), Qt::LeftButton);
        QCOMPARE(picture(13), piece13);
        QVERIFY(about->slot(14)->icon().isNull());
        QCOMPARE(beeps, 1);
        QVERIFY(messages.isEmpty());
        QTest::mouseClick(about->slot(15), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Well done!")});
        QTRY_VERIFY(about.isNull()); // closed and gone
        QVERIFY(window->isEnabled());
    }

    // Registers the recorder as handler for the home page's scheme, so clicking the label reaches
    // the recorder instead of a browser. The handler is removed straight after the click, before
    // the local recorder goes out of scope.
    void theLinkOpensTheHomePage()
    {
        window->menuAction(QStringLiteral("About"))->trigger();
        auto *about = topLevel<AboutWindow>();
        UrlRecorder recorder;
        const QString scheme = HomePageUrl().scheme();
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");
        auto *link = about->findChild<QWidget *>(QStringLiteral("Label7"));
        QCOMPARE(link->geometry(), QRect(176, 160, 316, 8));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // (100, 4) lies inside the label's 316 x 8 area.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(100, 4));
        QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(recorder.urls, QList<QUrl>{HomePageUrl()});
        about->close();
    }

    // F1 opens the help at its index, which lists 11 pages. Typing "polychord" filters the list so
    // that the searching page comes first. Return opens that page with the matches highlighted.
    // Adding " zzzz" leaves one row that cannot be selected, because nothing matches.
    void f1OpensTheHelpAndItsSearchFindsPolychords()
    {
        QTest::keyClick(window.get(), Qt::Key_F1);
        HelpWindow *help = topLevel<HelpWindow>();
        QVERIFY(help != nullptr);
        QCOMPARE(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
        QCOMPARE(help->pageList()->count(), 11);

        QTest::keyClicks(help->searchField(), QStringLiteral("polychord"));
        QVERIFY(help->pageList()->count() >= 1);
        QVERIFY(help->pageList()->item(0)->text().startsWith(
            QStringLiteral("Finding chords and scales")));
        QTest::keyClick(help->searchField(), Qt::Key_Return);
        QCOMPARE(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/searching.html")));
        QVERIFY(!help->browser()->extraSelections().isEmpty());

        QTest::keyClicks(help->searchField(), QStringLiteral(" zzzz"));
        QCOMPARE(help->pageList()->count(), 1);
        QCOMPARE(help->pageList()->item(0)->flags(), Qt::NoItemFlags);
    }

    // Help opened while the About window has the main window disabled must still be usable. A
    // fretscape-help: link goes to the same help window rather than a new one. Destroying the main
    // window takes the help window with it.
    void theHelpStaysUsableWhileTheMainWindowIsDisabled()
    {
        window->menuAction(QStringLiteral("About"))->trigger();
        QVERIFY(!window->isEnabled());
        HelpWindow *help = ShowHelp(QStringLiteral("modes.html"));
        QVERIFY(help->isEnabled());
        QCOMPARE(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/modes.html")));
        // Help links open pages of the same window.
        QDesktopServices::openUrl(QUrl(QStringLiteral("fretscape-help:moving.html")));
        QCOMPARE(topLevel<HelpWindow>(), help);
        QCOMPARE(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/moving.html")));
        topLevel<AboutWindow>()->close();
        window.reset();
        QCOMPARE(topLevel<HelpWindow>(), nullptr);
    }

    // Checks that each of the 11 help pages has a title, and that every src or href value exists
    // as a file under :/help/ when read relative to that folder.
    void everyPageLinksAndShowsOnlyWhatExists()
    {
        const QStringList pages = QDir(QStringLiteral(":/help")).entryList({"*.html"});
        QCOMPARE(pages.size(), 11);
        const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\"]+)\""));
        for (const QString &page : pages) {
            QFile in(QStringLiteral(":/help/") + page);
            QVERIFY(in.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(in.readAll());
            QVERIFY2(html.contains(QStringLiteral("<title>")), qPrintable(page));
            for (const QRegularExpressionMatch &m : reference.globalMatch(html)) {
                const QString target = m.captured(1);
                QVERIFY2(QFile::exists(QStringLiteral(":/help/") + target),
                         qPrintable(page + ": " + target));
            }
        }
    }

    // Defined outside the class because its list of texts is long.
    void everyHelpBarTextIsExplainedOnSomePage();
};

// Every text of the help bar at the bottom of the main window.
void SecondaryWindowsTest::everyHelpBarTextIsExplainedOnSomePage()
{
    namespace h = texts::help;
    // Every text the help bar can show, taken from the shared text definitions.
    const std::string_view texts[] = {
        h::Clear,
        h::Pencil,
        h::LogicalMove,
        h::AllNotes,
        h::Intervals,
        h::Chord,
        h::NotesUpTheNeck,
        h::NotesDownTheNeck,
        h::NotesDownAString,
        h::NotesUpAString,
        h::NotesDownTheNeckArrow,
        h::Chords,
        h::Polychords,
        h::Play,
        h::StopWithMidi,
        h::StopWithoutMidi,
        h::ResultsInChordList,
        h::Results,
        h::List,
        h::ListWithIntervals,
        h::Volume,
        h::Rest,
        h::Duration,
        h::Piano,
        h::NeckForPencil,
        h::NeckForAllNotes,
        h::NeckForTonic,
        h::StrumDown,
        h::Dong,
        h::StrumUp,
        h::TonicAmongActive,
        h::AllowBassChords,
        h::IncludeDrones,
        h::ExactSearch,
        h::ColourOnly,
        h::NoteNames,
        h::IntervalsDisplay,
        h::AutoPlay,
        h::AutoSearch,
        h::MoveTonic,
        h::AllowChords,
        h::AllowScales,
        h::IntervalSwitches,
        h::Deviation,
        h::ChordList,
        h::Octave,
        h::Bank,
        h::Device,
        h::Instrument,
    };
    // Each page goes through QTextDocument, so tags and entities are gone. Its whitespace is then
    // simplified, so that, for example, "a\n  b" becomes "a b". A text can then match whatever way
    // the HTML wraps it.
    QString all;
    for (const QString &page : QDir(QStringLiteral(":/help")).entryList({"*.html"})) {
        QFile in(QStringLiteral(":/help/") + page);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QTextDocument document;
        document.setHtml(QString::fromUtf8(in.readAll()));
        all += document.toPlainText().simplified() + u'\n';
    }
    for (const std::string_view text : texts) {
        // A string_view is not null-terminated, so its length is passed explicitly. The text is
        // simplified the same way as the pages.
        const QString wanted = QString::fromUtf8(text.data(), qsizetype(text.size())).simplified();
        QVERIFY2(all.contains(wanted), qPrintable(wanted));
    }
}

// QTEST_MAIN creates the application object and runs every private slot as a test. The moc include
// is needed because the Q_OBJECT classes are defined in this file.
QTEST_MAIN(SecondaryWindowsTest)
#include "SecondaryWindowsTest.moc"
