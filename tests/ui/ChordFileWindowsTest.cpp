// The chord file editor and the open and save-as windows under the
// offscreen platform, driven through their controls as a user would.

#include "ui/EditorWindow.h"
#include "ui/FileDialogs.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/NeckView.h"

#include "support/TestWindow.h"

#include <QAction>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeView>
#include <QtTest>

#include <deque>

using namespace fretscape;

// Drives a real MainWindow: each test starts it over fresh program and work folders, reaches the
// chord file editor and the file windows through their actions, buttons and keys, and checks what
// they draw, write and ask. Message boxes never appear; the options callback set in init records
// each one in `messages` and answers it from `answers`.
class ChordFileWindowsTest : public QObject
{
    Q_OBJECT

private:
    // One recorded message box. The icon is kept because tests tell questions apart by it, e.g.
    // Stop for the menu's close and Question for the close box.
    struct Shown {
        QString text;
        MessageIcon icon;
    };
    std::unique_ptr<MainWindow> window;
    // The window's program folder: start-up reads it, and a new chord file is kept in it as
    // New.cho until it is saved elsewhere or dropped.
    std::unique_ptr<QTemporaryDir> program;
    // Where tests put their own files and save to, apart from `program`, so a saved file and the
    // working New.cho can be checked separately.
    std::unique_ptr<QTemporaryDir> work;
    QList<Shown> messages;
    // Answers for boxes with more than an OK button, taken front first. Once it is empty the
    // callback answers Cancel, so an unplanned question leaves everything open rather than going
    // ahead.
    std::deque<MessageAnswer> answers;

    // The same level on all three channels: grey(100) is (100, 100, 100), the shade the surface
    // checks expect inside disabled key boxes.
    static QColor grey(int level) { return {level, level, level}; }

    // Lets closed windows go, as the event loop does.
    static void settle()
    {
        // Outside a running event loop, processEvents leaves deleteLater requests queued. Sending
        // the DeferredDelete events as well destroys closed windows, so lookups by name return
        // null for them.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template<typename T> T *child(QObject *parent, const char *name)
    {
        // Searches all descendants by object name and gives null when none matches, which tests
        // use to see that a window was closed and deleted.
        return parent->findChild<T *>(QString::fromLatin1(name));
    }
    EditorWindow *editor() { return child<EditorWindow>(window.get(), "EgneAkkorder"); }
    QDialog *dialog(const char *name) { return child<QDialog>(window.get(), name); }
    void trigger(QWidget *w, const char *action)
    {
        QAction *a = w->findChild<QAction *>(QString::fromLatin1(action));
        // The action's name goes into the failure text. A disabled action is refused, so a test
        // cannot reach what a user could not.
        QVERIFY2(a != nullptr, action);
        QVERIFY2(a->isEnabled(), action);
        a->trigger();
        settle();
    }
    void click(QObject *parent, const char *button)
    {
        auto *b = child<QPushButton>(parent, button);
        // A hidden or disabled button takes no click from a user, so the test fails here rather
        // than clicking it anyway.
        QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), button);
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // Reads the surface's own image, so colours are exact and do not depend on the offscreen
    // screen.
    QColor editorPixel(int x, int y) { return editor()->surface()->image().pixelColor(x, y); }
    // A press in the middle of interval key k.
    void pressKey(int k)
    {
        const FormSwitch &key = editor()->editor().key(k);
        // The 7-pixel offset lands inside the key's box: a key at 129, 150 is pressed at 136, 157,
        // the pixel the surface test reads to see it switched on.
        QTest::mouseClick(editor()->surface(), Qt::LeftButton, {}, QPoint(key.X + 7, key.Y + 7));
    }
    void addChord(const QString &name, std::initializer_list<int> keys)
    {
        // Ny starts a blank chord and enables the name field. keyClicks types after any text
        // already there. Lagre writes the record, so each call adds one record to the open file.
        click(editor(), "Ny");
        QTest::keyClicks(child<QLineEdit>(editor(), "Text1"), name);
        for (const int k : keys)
            pressKey(k);
        click(editor(), "Lagre");
    }
    // Chooses a folder in a window's folder list, as a click on it does.
    static void chooseFolder(QDialog *d, const QString &path)
    {
        // Setting the current index stands in for a click and relies on the window following the
        // tree's current item. The cast holds only while the tree's model is a QFileSystemModel.
        auto *tree = d->findChild<QTreeView *>(QStringLiteral("Dir1"));
        auto *model = static_cast<QFileSystemModel *>(tree->model());
        tree->setCurrentIndex(model->index(path));
    }
    // Selects a file in the open window's file list once it is listed.
    static void selectFile(QDialog *d, const QString &name)
    {
        auto *list = d->findChild<QListView *>(QStringLiteral("File1"));
        auto *model = static_cast<QFileSystemModel *>(list->model());
        // QFileSystemModel reads a folder in the background, so the test waits for rows before
        // looking the file up. The index is taken by full path under the list's root, and an
        // invalid one fails with the name.
        QTRY_VERIFY(model->rowCount(list->rootIndex()) > 0);
        const QModelIndex file = model->index(model->rootPath() + u'/' + name);
        QVERIFY2(file.isValid(), qPrintable(name));
        list->setCurrentIndex(file);
    }
    QString workFile(const QString &name) { return work->filePath(name); }
    // The tonic at the first fret given on string 1, notes at the others, then Chords.
    QStringList searchOnString1(std::initializer_list<int> frets)
    {
        // The first fret is pressed with the right button to set the tonic, and the rest with the
        // left. The 6-pixel offset lands inside the note button.
        bool first = true;
        for (const int fret : frets) {
            const NeckCell &c = window->model().board().cell(1, fret);
            QTest::mouseClick(window->neckView(), first ? Qt::RightButton : Qt::LeftButton, {},
                              QPoint(c.ButtonX + 6, c.ButtonY + 6));
            first = false;
        }
        // Sok runs the search. Its result lines are copied from the model's session in order, e.g.
        // {"Your chord", "Cmaj7"}.
        click(window->surface(), "Sok");
        const SearchSession &session = window->model().session();
        QStringList lines;
        for (int k = 0; k < session.lineCount(); ++k)
            lines << QString::fromStdString(session.line(k));
        return lines;
    }
    QStringList messageTexts()
    {
        QStringList texts;
        for (const Shown &m : messages)
            texts << m.text;
        return texts;
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        // An unreadable or missing file gives an empty array, so a size check on a deleted file
        // compares against 0.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A chord file of records with these names, all "135" chords.
    QString writeChords(const QString &name, const QStringList &names)
    {
        // Each record is 33 bytes: the name padded to 20, "135" padded to 12, then 'Y'; two names
        // give 66 bytes. An empty path is returned when the file cannot be created.
        QFile f(workFile(name));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        for (const QString &n : names)
            f.write(
                (n.leftJustified(20) + QStringLiteral("135").leftJustified(12) + u'Y').toLatin1());
        return f.fileName();
    }
    // The editor with a file opened through its open window.
    void openInEditor(const QString &path)
    {
        // Takes the user's route: the editor, its open window, the folder, the file, then
        // Command1. It then checks that the open window is gone and that the editor's working file
        // is this path.
        trigger(window.get(), "VelgAkkFil");
        trigger(editor(), "OpenCHO");
        chooseFolder(dialog("FinnFil"), QFileInfo(path).path());
        selectFile(dialog("FinnFil"), QFileInfo(path).fileName());
        click(dialog("FinnFil"), "Command1");
        QVERIFY(dialog("FinnFil") == nullptr);
        QCOMPARE(editor()->editor().workingFilePath(), path.toStdString());
    }
    // Types a path into a file window's path field and presses Enter.
    void typePath(QDialog *d, const QString &path)
    {
        auto *field = child<QLineEdit>(d, "PathText");
        QVERIFY(field != nullptr && field->isVisible());
        // Selecting first makes the typed path replace the field's text rather than being added to
        // it; Enter is what makes the window take the path.
        field->selectAll();
        QTest::keyClicks(field, path);
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }
    // What the window manager sends for the close box or Alt+F4.
    static void closeAsTheWindowManagerDoes(QWidget *w)
    {
        QCloseEvent close;
        // The event goes to the window handle rather than through QWidget::close, so it arrives as
        // a platform close request does and the window's own close handling runs.
        QApplication::sendEvent(w->windowHandle(), &close);
        settle();
    }
    // The names the open window's file list shows once its folder is read.
    static QStringList listedFiles(QDialog *d)
    {
        auto *list = d->findChild<QListView *>(QStringLiteral("File1"));
        auto *model = static_cast<QFileSystemModel *>(list->model());
        // The short wait lets a folder change take effect before rows are counted. When no rows
        // appear within 2 s an empty list is returned, which the caller's QTRY comparison treats
        // as not yet settled.
        QTest::qWait(50);
        if (!QTest::qWaitFor([&] { return model->rowCount(list->rootIndex()) > 0; }, 2000))
            return {};
        QStringList names;
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
            // Only rows the view shows are counted. Names are sorted so the result does not depend
            // on the order the model reads them in.
            if (!list->isRowHidden(row))
                names << model->fileName(model->index(row, 0, list->rootIndex()));
        }
        names.sort();
        return names;
    }

private slots:
    // Runs once, before the first test.
    void initTestCase() { RegisterLayoutFonts(); }

    void init()
    {
        // New folders for each test; assigning replaces, and so removes, the previous test's
        // folders.
        program = std::make_unique<QTemporaryDir>();
        work = std::make_unique<QTemporaryDir>();
        messages.clear();
        answers.clear();
        MainWindowOptions options;
        options.infoPanelMilliseconds = 0;
        options.programFolder = program->path();
        // Boxes with only an OK button are answered Ok without touching the queue, so `answers`
        // need hold only the answers to questions, in the order they are asked.
        options.messages
            = [this](const std::string &text, MessageIcon icon, MessageButtons buttons) {
                  messages << Shown{QString::fromStdString(text), icon};
                  if (buttons == MessageButtons::Ok)
                      return MessageAnswer::Ok;
                  if (answers.empty())
                      return MessageAnswer::Cancel;
                  const MessageAnswer a = answers.front();
                  answers.pop_front();
                  return a;
              };
        QVERIFY(test::StartWindow(window, options));
        // Anything shown during start-up is dropped, so each test sees only its own messages.
        messages.clear();
    }
    void cleanup()
    {
        // The window goes first, then settle lets its deferred deletions run before the next
        // test's window is made.
        window.reset();
        settle();
    }

    void theEditorOpensCentredOverTheDisabledMainWindow()
    {
        trigger(window.get(), "VelgAkkFil");
        EditorWindow *e = editor();
        QVERIFY(e != nullptr && e->isVisible());
        QVERIFY(!window->isEnabled());
        QVERIFY(e->isEnabled());
        QCOMPARE(e->windowTitle(), QStringLiteral("Chord file editor"));
        QCOMPARE(e->surface()->size(), QSize(433, 300));
        const QRect main = window->geometry();
        // Centring uses the integer half of the size difference: a main window at x 100, 800 wide,
        // with a 440-wide editor puts the editor at 100 + 180 = 280.
        QCOMPARE(e->x(), main.x() + (main.width() - e->width()) / 2);
        QCOMPARE(e->y(), main.y() + (main.height() - e->height()) / 2);

        // Geometries are relative to the editor's surface. Each arrow pair shares nearly one
        // place, e.g. Bakover at 9, 222 and TilbakeNot at 8, 222; only one of a pair is visible at
        // a time, as the checks after show.
        const std::pair<const char *, QRect> places[] = {
            {"Text1", {69, 78, 208, 28}},     {"AkkordBox", {6, 264, 217, 21}},
            {"Bakover", {9, 222, 43, 31}},    {"Fremover", {63, 222, 43, 31}},
            {"TilbakeNot", {8, 222, 43, 31}}, {"FremoverNot", {64, 222, 43, 31}},
            {"Ny", {117, 225, 148, 28}},      {"Lagre", {276, 225, 148, 28}},
            {"Slette", {276, 264, 148, 28}},
        };
        for (const auto &[name, place] : places) {
            auto *w = child<QWidget>(e->surface(), name);
            QVERIFY2(w != nullptr, name);
            QCOMPARE(w->geometry(), place);
        }
        auto *name = child<QLineEdit>(e, "Text1");
        QCOMPARE(name->maxLength(), 20);
        QCOMPARE(QFontInfo(name->font()).family(), QStringLiteral("Liberation Mono"));
        // No file: the inactive arrows and nothing to press.
        QVERIFY(!child<QWidget>(e, "Bakover")->isVisible());
        QVERIFY(child<QWidget>(e, "TilbakeNot")->isVisible());
        for (const char *control : {"Text1", "Ny", "Lagre", "Slette"})
            QVERIFY2(!child<QWidget>(e, control)->isEnabled(), control);

        // Walks the editor's menu bar: each top menu's text, then its items, with a separator
        // written as "-". Order and separators are then compared as one list.
        QStringList seen;
        for (QAction *menu : e->menuBar()->actions()) {
            seen << menu->text();
            for (QAction *a : menu->menu()->actions())
                seen << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        QCOMPARE(seen,
                 (QStringList{"&File", "&New chord file", "&Open chord file...", "-", "&Save as...",
                              "-", "&Delete file...", "-", "&Close", "&Help", "&Contents"}));
        QCOMPARE(e->menuAction(QStringLiteral("Innhold"))->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(!e->menuAction(QStringLiteral("LagreAkkord"))->isEnabled());
        QVERIFY(!e->menuAction(QStringLiteral("SletteAkkordFil"))->isEnabled());

        // The close box with no file closes at once and gives the main window back.
        e->close();
        // With no file open no question is asked, so nothing is recorded and settle alone removes
        // the editor.
        settle();
        QVERIFY(editor() == nullptr);
        QVERIFY(window->isEnabled());
    }

    void theSurfaceShowsTheKeysAndTextsOverTheActiveBackground()
    {
        // A background picture in force: the editor restores from it.
        QImage stripes(8, 8, QImage::Format_RGB32);
        // The 8 by 8 red tile is laid over 800 by 600. Both editor corners reading red show that
        // the editor draws from the active picture.
        stripes.fill(QColor(200, 40, 40));
        window->backgrounds().setPicture(TilePicture(stripes, {800, 600}));
        window->backgrounds().setPictureActive(true);
        trigger(window.get(), "VelgAkkFil");
        const QColor red(200, 40, 40);
        QCOMPARE(editorPixel(420, 290), red);
        QCOMPARE(editorPixel(5, 140), red);
        // " No open" in its strip at 79, 6: text over the picture.
        bool text = false;
        // Any pixel in the strip that differs from the picture's red shows that text was drawn
        // over it; the search stops at the first one.
        for (int x = 79; x < 130 && !text; ++x)
            for (int y = 6; y < 28 && !text; ++y)
                text = editorPixel(x, y) != red;
        QVERIFY(text);
        // Key " 3" at 129, 150, off and disabled: a grey box; the root on, greyed.
        QCOMPARE(editorPixel(129, 150), grey(100));
        QCOMPARE(editorPixel(136, 157), grey(200));
        QCOMPARE(editorPixel(16, 157), grey(100));
        // Chord on, greyed; Scale off, greyed.
        QCOMPARE(editorPixel(320, 85), grey(100));
        QCOMPARE(editorPixel(320, 100), grey(200));

        // After a new file and Ny the controls come alive: the root key's inside turns white and
        // Chord turns black instead of their greys.
        trigger(editor(), "JeppNyAkkord");
        click(editor(), "Ny");
        QCOMPARE(editorPixel(136, 157), QColor(Qt::white));
        QCOMPARE(editorPixel(320, 85), QColor(Qt::black));
        // Key 4 is the key whose inside is at 136, 157, so pressing it turns that pixel black.
        pressKey(4);
        QCOMPARE(editorPixel(136, 157), QColor(Qt::black));
        // Clicking at 322, 102 switches Scale on and Chord off, so turning one on turns the other
        // off.
        QTest::mouseClick(editor()->surface(), Qt::LeftButton, {}, QPoint(322, 102));
        QCOMPARE(editorPixel(320, 100), QColor(Qt::black));
        QCOMPARE(editorPixel(320, 85), QColor(Qt::white));
        // With only the chord just made, Fremover stays hidden.
        QVERIFY(!child<QWidget>(editor(), "Fremover")->isVisible());
    }

    void aNewFileIsBuiltSavedReopenedAndSearchedInTheMainWindow()
    {
        trigger(window.get(), "VelgAkkFil");
        trigger(editor(), "JeppNyAkkord");
        addChord(QStringLiteral("maj7"), {4, 7, 11});
        addChord(QStringLiteral("m7"), {3, 7, 10});
        addChord(QStringLiteral("sus4"), {5, 7});
        QCOMPARE(editor()->editor().count(), 3);
        // Three records of 33 bytes make 99 bytes, written to New.cho in the program folder as
        // each chord is saved.
        QCOMPARE(read(program->filePath(QStringLiteral("New.cho"))).size(), 99);
        QCOMPARE(child<QComboBox>(editor(), "AkkordBox")->count(), 3);

        trigger(editor(), "LagreAkkord");
        QDialog *saveAs = dialog("LagreSom");
        QVERIFY(saveAs != nullptr && saveAs->isVisible());
        QVERIFY(!editor()->isEnabled());
        QCOMPARE(saveAs->windowTitle(), QStringLiteral("Save file as"));
        chooseFolder(saveAs, work->path());
        // Enter in the name field saves.
        QTest::keyClicks(child<QLineEdit>(saveAs, "Text1"), QStringLiteral("Mine"));
        QTest::keyClick(child<QLineEdit>(saveAs, "Text1"), Qt::Key_Return);
        settle();
        QVERIFY(dialog("LagreSom") == nullptr);
        QVERIFY(editor()->isEnabled());
        QVERIFY(messages.isEmpty());
        // The file is saved under the typed name with ".cho" added. New.cho leaves the program
        // folder once the file is saved elsewhere.
        QCOMPARE(read(workFile(QStringLiteral("Mine.cho"))).size(), 99);
        QVERIFY(!QFile::exists(program->filePath(QStringLiteral("New.cho"))));
        QCOMPARE(editor()->editor().value(EditorValue::File),
                 (workFile(QStringLiteral("Mine.cho")) + u' ').toStdString());

        // Reopened in the editor through the open window.
        trigger(editor(), "JeppNyAkkord");
        trigger(editor(), "OpenCHO");
        QDialog *open = dialog("FinnFil");
        QVERIFY(open != nullptr);
        QCOMPARE(child<QLabel>(open, "Label1")->text(), QStringLiteral("Open chord file (.cho)"));
        chooseFolder(open, work->path());
        selectFile(open, QStringLiteral("Mine.cho"));
        click(open, "Command1");
        QVERIFY(dialog("FinnFil") == nullptr);
        QCOMPARE(editor()->editor().count(), 3);
        QCOMPARE(child<QLineEdit>(editor(), "Text1")->text(), QStringLiteral("maj7"));
        QCOMPARE(child<QComboBox>(editor(), "AkkordBox")->currentIndex(), 0);
        trigger(editor(), "ExitMeny");
        QVERIFY(editor() == nullptr);
        QVERIFY(window->isEnabled());

        // Chosen in the main window: the open window starts where the file was found.
        trigger(window.get(), "EditAkkFil");
        open = dialog("FinnFil");
        QVERIFY(open != nullptr);
        QVERIFY(!window->isEnabled());
        auto *files = child<QListView>(open, "File1");
        QCOMPARE(static_cast<QFileSystemModel *>(files->model())->filePath(files->rootIndex()),
                 work->path());
        selectFile(open, QStringLiteral("Mine.cho"));
        // A double-click is a click followed by the second press.
        const QPoint onFile = files->visualRect(files->currentIndex()).center();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, onFile);
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, onFile);
        settle();
        QVERIFY(dialog("FinnFil") == nullptr);
        QVERIFY(window->isEnabled());
        // The report separates its parts with "\r\r", and the new set's 3 chords replace the main
        // window's table.
        QCOMPARE(messageTexts(),
                 QStringList{"Your file: \r\r" + workFile(QStringLiteral("Mine.cho"))
                             + "\r\rcontains 3 chords"});
        QCOMPARE(window->model().chordSets().table().ChordCount(), 3);

        // C, E, G and B found as Cmaj7 of the new set.
        QCOMPARE(searchOnString1({8, 12, 15, 19}), (QStringList{"Your chord", "Cmaj7"}));
    }

    void theSaveAsWindowRefusesAndCancelDropsTheClosing()
    {
        trigger(window.get(), "VelgAkkFil");
        trigger(editor(), "JeppNyAkkord");
        addChord(QStringLiteral("fifth"), {7});
        // "&Close" asks first; Yes brings the save-as window.
        answers = {MessageAnswer::Yes};
        trigger(editor(), "ExitMeny");
        // The menu's close asks with the Stop icon; the close box, in a later test, asks with
        // Question.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QStringLiteral("Do you want to save your file before closing?"));
        QCOMPARE(messages[0].icon, MessageIcon::Stop);
        QDialog *saveAs = dialog("LagreSom");
        QVERIFY(saveAs != nullptr);
        chooseFolder(saveAs, work->path());
        auto *name = child<QLineEdit>(saveAs, "Text1");
        // Three spaces count as no name. "TEMP.CHO" is refused as well, and the message names the
        // reserved files as "Temp.cho" and "New.cho", so the check ignores case. Both refusals
        // leave the window open.
        QTest::keyClicks(name, QStringLiteral("   "));
        click(saveAs, "Command1");
        name->setText(QStringLiteral("TEMP.CHO"));
        click(saveAs, "Command1");
        // mid(1) skips the closing question, which was recorded first.
        QCOMPARE(messageTexts().mid(1),
                 (QStringList{"You must select a name for your file",
                              "Sorry, but the file names \"Temp.cho\" and \"New.cho\" are "
                              "reserved. Try a new name."}));
        QVERIFY(saveAs->isVisible());
        // Escape cancels: the editor stays, with its new file.
        QTest::keyClick(saveAs, Qt::Key_Escape);
        settle();
        QVERIFY(dialog("LagreSom") == nullptr);
        QVERIFY(editor() != nullptr && editor()->isEnabled());
        // Cancelling the save-as also drops the close that brought it up, and no file reaches the
        // work folder.
        QCOMPARE(QDir(work->path()).entryList(QDir::Files), QStringList());
        // Saved later, the editor no longer closes.
        trigger(editor(), "LagreAkkord");
        chooseFolder(dialog("LagreSom"), work->path());
        QTest::keyClicks(child<QLineEdit>(dialog("LagreSom"), "Text1"), QStringLiteral("Later"));
        click(dialog("LagreSom"), "Command1");
        QVERIFY(editor() != nullptr);
        QVERIFY(QFile::exists(workFile(QStringLiteral("Later.cho"))));
    }

    void theCloseBoxAsksForANewFileWithChords()
    {
        trigger(window.get(), "VelgAkkFil");
        trigger(editor(), "JeppNyAkkord");
        addChord(QStringLiteral("fifth"), {7});
        // Cancel on the question keeps the editor and leaves New.cho at 33 bytes, one record. No
        // then closes the editor and deletes New.cho.
        answers = {MessageAnswer::Cancel};
        editor()->close();
        settle();
        QVERIFY(editor() != nullptr && editor()->isVisible());
        QCOMPARE(messages.last().icon, MessageIcon::Question);
        QCOMPARE(read(program->filePath(QStringLiteral("New.cho"))).size(), 33);
        answers = {MessageAnswer::No};
        editor()->close();
        settle();
        QVERIFY(editor() == nullptr);
        QVERIFY(window->isEnabled());
        QVERIFY(!QFile::exists(program->filePath(QStringLiteral("New.cho"))));
    }

    void theOpenWindowChecksWhatIsPicked()
    {
        // A file that is not a chord file, which the default *.cho filter does not list.
        QFile text(workFile(QStringLiteral("notes.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a chord file");
        text.close();
        trigger(window.get(), "EditAkkFil");
        QDialog *open = dialog("FinnFil");
        QCOMPARE(open->windowTitle(), QStringLiteral("Open file"));
        // The path strip above the window's own client area.
        QCOMPARE(open->size(), QSize(404, 270 + PathStripHeight));
        const std::pair<const char *, QRect> places[] = {
            {"Label1", {16, 0, 367, 25}},     {"File1", {207, 54, 187, 110}},
            {"Dir1", {3, 105, 190, 122}},     {"Command1", {210, 237, 79, 25}},
            {"Command2", {318, 237, 79, 25}}, {"Filter", {288, 186, 109, 21}},
        };
        for (const auto &[name, place] : places)
            QCOMPARE(child<QWidget>(open, name)->geometry(), place);
        auto *filter = child<QComboBox>(open, "Filter");
        QCOMPARE(filter->count(), 2);
        QCOMPARE(filter->itemText(0), QStringLiteral("*.cho"));
        QCOMPARE(filter->itemText(1), QStringLiteral("*.*"));
        // Nothing remembered: the current folder, highlighted in the folder list.
        auto *folders = child<QTreeView>(open, "Dir1");
        const auto *folderModel = static_cast<QFileSystemModel *>(folders->model());
        QCOMPARE(folderModel->filePath(folders->currentIndex()), QDir::currentPath());
        QVERIFY(folders->visualRect(folders->currentIndex()).isValid());
        auto *files = child<QListView>(open, "File1");
        QCOMPARE(static_cast<QFileSystemModel *>(files->model())->filePath(files->rootIndex()),
                 QDir::currentPath());

        // Under *.cho nothing is listed, so Command1 is refused with the Stop icon and the window
        // stays open.
        chooseFolder(open, work->path());
        click(open, "Command1");
        QCOMPARE(messageTexts(),
                 QStringList{"Could not load the file, must be chord (.cho) file."});
        QCOMPARE(messages[0].icon, MessageIcon::Stop);
        QVERIFY(open->isVisible());
        // setCurrentIndex does not emit activated, which only a user's pick does, so the signal is
        // emitted by hand.
        filter->setCurrentIndex(1);
        emit filter->activated(1);
        selectFile(open, QStringLiteral("notes.txt"));
        click(open, "Command1");
        // The text file is refused too, adding a second message.
        QCOMPARE(messages.size(), 2);
        click(open, "Command2");
        // Command2 closes without loading anything, so the table keeps the count start-up loaded.
        QVERIFY(dialog("FinnFil") == nullptr);
        QVERIFY(window->isEnabled());
        QCOMPARE(window->model().chordSets().table().ChordCount(), 61);
    }

    void aDriveThatCannotBeReadIsRefusedInTheSystemsWords()
    {
        trigger(window.get(), "EditAkkFil");
        auto *drives = child<QComboBox>(dialog("FinnFil"), "Drive1");
        QCOMPARE(drives->itemText(0), QStringLiteral("/"));
        const int before = drives->currentIndex();
        // A volume that went away after the list was made.
        drives->addItem(workFile(QStringLiteral("gone")));
        // The added entry names a path that does not exist. Its refusal carries the C library's
        // text for the error, with no icon, and the list returns to the drive chosen before.
        drives->setCurrentIndex(drives->count() - 1);
        emit drives->activated(drives->count() - 1);
        QCOMPARE(messageTexts(), QStringList{"No such file or directory"});
        QCOMPARE(messages[0].icon, MessageIcon::None);
        QCOMPARE(drives->currentIndex(), before);
        drives->setCurrentIndex(0);
        // Picking "/" lists it with no further message.
        emit drives->activated(0);
        auto *files = child<QListView>(dialog("FinnFil"), "File1");
        QCOMPARE(static_cast<QFileSystemModel *>(files->model())->filePath(files->rootIndex()),
                 QStringLiteral("/"));
        QCOMPARE(messages.size(), 1);
    }

    void thePictureUseHandsOverTheLoadedPicture()
    {
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(workFile(QStringLiteral("blue.bmp"))));
        QString takenPath;
        QImage taken;
        // The callback receives the picked path and its loaded image, and returning true accepts
        // them. Command1 with nothing picked is refused first, in the picture wording.
        OpenFileDialog *open
            = ShowPictureChooser(*window, *window, [&](const QString &path, const QImage &image) {
                  takenPath = path;
                  taken = image;
                  return true;
              });
        QCOMPARE(child<QLabel>(open, "Label1")->text(),
                 QStringLiteral("Open background file (.bmp or .jpg)"));
        QCOMPARE(child<QComboBox>(open, "Filter")->itemText(0), QStringLiteral("*.bmp;*.jpg"));
        chooseFolder(open, work->path());
        click(open, "Command1");
        QCOMPARE(
            messageTexts(),
            QStringList{"Could not load the file, must be bitmap (.bmp) or JPEG (.jpg) file."});
        selectFile(open, QStringLiteral("blue.bmp"));
        click(open, "Command1");
        QCOMPARE(takenPath, workFile(QStringLiteral("blue.bmp")));
        QCOMPARE(taken.size(), QSize(4, 3));
        QCOMPARE(taken.pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(window->isEnabled());
        // The picture's folder is remembered in the model's file places.
        QCOMPARE(window->model().filePlaces().pictures.folder, work->path().toStdString());
    }

    // A typed change is not dropped by the arrows without a question.
    void theArrowAsksBeforeLeavingAChangedChord()
    {
        const QString path = writeChords(QStringLiteral("two.cho"), {"one", "two"});
        // Renaming chord 1 and pressing Fremover asks first. Cancel stays on record 1 with the
        // typed name. Yes saves the record in place, moves to record 2 and shows its name.
        openInEditor(path);
        auto *name = child<QLineEdit>(editor(), "Text1");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("renamed"));
        answers = {MessageAnswer::Cancel};
        click(editor(), "Fremover");
        QCOMPARE(messageTexts(), QStringList{"Save the changes to chord 1?"});
        QCOMPARE(messages[0].icon, MessageIcon::Question);
        QCOMPARE(name->text(), QStringLiteral("renamed"));
        QCOMPARE(editor()->editor().recordNo(), 1);
        answers = {MessageAnswer::Yes};
        click(editor(), "Fremover");
        QCOMPARE(editor()->editor().recordNo(), 2);
        QCOMPARE(name->text(), QStringLiteral("two"));
        // Only the first 20 bytes, record 1's name field, are compared; the combo box shows the
        // padded name as well.
        QCOMPARE(read(path).left(20), QByteArray("renamed").leftJustified(20));
        QCOMPARE(child<QComboBox>(editor(), "AkkordBox")->itemText(0),
                 QStringLiteral("renamed").leftJustified(20));
    }

    // The name field takes what a chord file can hold, in Windows-1252.
    void theNameFieldRefusesWhatTheFileCannotHold()
    {
        const QString path = writeChords(QStringLiteral("one.cho"), {"one"});
        openInEditor(path);
        auto *name = child<QLineEdit>(editor(), "Text1");
        // A key event with Qt::Key_unknown carries only the text. The euro sign exists in
        // Windows-1252 and is kept. The check mark does not, so it is dropped with a message, and
        // the "7" typed before it still arrives.
        name->selectAll();
        // Typed as a keyboard layout with these characters would send them.
        for (const QString &typed :
             {QStringLiteral("\u20ac"), QStringLiteral("7"), QStringLiteral("\u2713")})
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, typed, Qt::NoModifier);
        QCOMPARE(name->text(), QStringLiteral("\u20ac7"));
        QCOMPARE(messageTexts(),
                 QStringList{
                     QStringLiteral("The character \"\u2713\" cannot be stored in a chord file.")});
        click(editor(), "Lagre");
        // In Windows-1252 the euro sign is byte 0x80; the space after "7" is the padding of the
        // 20-byte name.
        QCOMPARE(read(path).left(3),
                 QByteArray("\x80"
                            "7 "));
    }

    // F1 in the editor opens the help at the editor's part.
    void f1InTheEditorOpensItsHelp()
    {
        trigger(window.get(), "VelgAkkFil");
        QVERIFY(editor()->menuAction(QStringLiteral("Innhold"))->isEnabled());
        editor()->activateWindow();
        // F1 is the Innhold shortcut. The help window is then found among the top-level widgets,
        // and CloseHelp closes it so it does not outlive the test.
        QTest::keyClick(editor(), Qt::Key_F1);
        settle();
        HelpWindow *help = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *h = qobject_cast<HelpWindow *>(w); h != nullptr && h->isVisible())
                help = h;
        }
        QVERIFY(help != nullptr);
        QCOMPARE(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/chordfiles.html")));
        QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("The chord file editor")));
        CloseHelp();
    }

    // The file list lists files, never folders, whatever their names and
    // also after the user has been in them.
    void theOpenWindowListsOnlyFiles()
    {
        // A folder named like a chord file and a plain one are both visited before the work
        // folder. Neither may linger in the list, and the *.* filter must not bring them in
        // either.
        writeChords(QStringLiteral("a.cho"), {"one"});
        QVERIFY(QDir(work->path()).mkdir(QStringLiteral("folder.cho")));
        QVERIFY(QDir(work->path()).mkdir(QStringLiteral("plain")));
        trigger(window.get(), "EditAkkFil");
        QDialog *open = dialog("FinnFil");
        chooseFolder(open, work->filePath(QStringLiteral("plain")));
        chooseFolder(open, work->filePath(QStringLiteral("folder.cho")));
        chooseFolder(open, work->path());
        // The folder is read in the background: what matters is the list once it settles.
        QTRY_COMPARE_WITH_TIMEOUT(listedFiles(open), QStringList{"a.cho"}, 5000);
        auto *filter = child<QComboBox>(open, "Filter");
        filter->setCurrentIndex(1);
        emit filter->activated(1);
        QTRY_COMPARE_WITH_TIMEOUT(listedFiles(open), QStringList{"a.cho"}, 5000);
        click(open, "Command2");
    }

    // Both windows show the full path of their folder above the lists and
    // take a typed one: a folder is shown, a file taken as picked.
    void theFileWindowsShowAndTakeATypedPath()
    {
        const QString path = writeChords(QStringLiteral("a.cho"), {"one", "two"});
        QVERIFY(QDir(work->path()).mkdir(QStringLiteral("sub")));
        trigger(window.get(), "EditAkkFil");
        QDialog *open = dialog("FinnFil");
        auto *field = child<QLineEdit>(open, "PathText");
        QVERIFY(field != nullptr);
        // The path field sits above the folder list: its bottom is higher than Dir1's top in the
        // window's coordinates.
        QVERIFY(field->geometry().bottom()
                < child<QWidget>(open, "Dir1")->mapTo(open, QPoint()).y());
        chooseFolder(open, work->path());
        QCOMPARE(field->text(), work->path());
        // The field shows the folder in clean form, so "/sub/.." comes back as the work folder. A
        // relative "sub" is taken from the folder shown.
        typePath(open, work->path() + QStringLiteral("/sub/.."));
        QCOMPARE(field->text(), work->path());
        typePath(open, QStringLiteral("sub"));
        auto *files = child<QListView>(open, "File1");
        QCOMPARE(static_cast<QFileSystemModel *>(files->model())->filePath(files->rootIndex()),
                 work->filePath(QStringLiteral("sub")));
        // A file goes through the checks of a pick.
        typePath(open, work->filePath(QStringLiteral("none.txt")));
        QCOMPARE(messageTexts(),
                 QStringList{"Could not load the file, must be chord (.cho) file."});
        // A wrong file type is refused and the window stays open, with the shown folder moved to
        // the file's folder.
        QVERIFY(open->isVisible());
        // Relative to the folder shown, which is the typed file's folder now.
        QCOMPARE(field->text(), work->path());
        // A typed file in a missing folder gives the zero-chords refusal. The field keeps the
        // typed text and the list stays on the work folder.
        typePath(open, work->filePath(QStringLiteral("missing/a.cho")));
        QCOMPARE(messageTexts().size(), 2);
        QCOMPARE(messageTexts().last(),
                 QStringLiteral("Could not load the file. It contains zero chords!"));
        QCOMPARE(field->text(), work->filePath(QStringLiteral("missing/a.cho")));
        QCOMPARE(static_cast<QFileSystemModel *>(files->model())->filePath(files->rootIndex()),
                 work->path());
        // A relative file name is taken from the shown folder and loaded: two chords.
        typePath(open, QStringLiteral("a.cho"));
        QVERIFY(dialog("FinnFil") == nullptr);
        QCOMPARE(window->model().chordSets().table().ChordCount(), 2);

        trigger(window.get(), "VelgAkkFil");
        trigger(editor(), "JeppNyAkkord");
        addChord(QStringLiteral("fifth"), {7});
        trigger(editor(), "LagreAkkord");
        QDialog *saveAs = dialog("LagreSom");
        QVERIFY(saveAs != nullptr);
        // The save-as window is 257 by 280 plus the path strip. An existing folder typed into it
        // becomes the chosen folder.
        QCOMPARE(saveAs->size(), QSize(257, 280 + PathStripHeight));
        typePath(saveAs, work->filePath(QStringLiteral("sub")));
        QCOMPARE(child<QLineEdit>(saveAs, "PathText")->text(),
                 work->filePath(QStringLiteral("sub")));
        // A folder that is not there is refused; the lists and the typed
        // text stay for the user to mend.
        const QString missing = work->filePath(QStringLiteral("missing/typed"));
        typePath(saveAs, missing);
        QCOMPARE(messageTexts().last(), QStringLiteral("Not ok drive, directory or filename"));
        QCOMPARE(child<QLineEdit>(saveAs, "PathText")->text(), missing);
        auto *folders = child<QTreeView>(saveAs, "Dir1");
        QCOMPARE(
            static_cast<QFileSystemModel *>(folders->model())->filePath(folders->currentIndex()),
            work->filePath(QStringLiteral("sub")));
        // A typed path ending in a name saves there with ".cho" added. The result is one record of
        // 33 bytes, and it becomes the editor's working file.
        typePath(saveAs, work->filePath(QStringLiteral("sub/typed")));
        QVERIFY(dialog("LagreSom") == nullptr);
        QCOMPARE(read(work->filePath(QStringLiteral("sub/typed.cho"))).size(), 33);
        QCOMPARE(editor()->editor().workingFilePath(),
                 work->filePath(QStringLiteral("sub/typed.cho")).toStdString());
    }
    // The close box or Alt+F4 on the main window while the editor is up:
    // the editor closes first, through its own question; Cancel keeps both,
    // and once both are gone no window is left behind.
    void closingTheMainWindowClosesTheEditorFirst()
    {
        trigger(window.get(), "VelgAkkFil");
        trigger(editor(), "JeppNyAkkord");
        addChord(QStringLiteral("fifth"), {7});
        answers = {MessageAnswer::Cancel};
        // Closing the main window hands the close to the editor's question first. Cancel leaves
        // both open, with the main window still disabled behind the editor.
        closeAsTheWindowManagerDoes(window.get());
        QCOMPARE(messageTexts(), QStringList{"Do you want to save your file before closing?"});
        QVERIFY(window->isVisible());
        QVERIFY(editor() != nullptr && editor()->isVisible());
        QVERIFY(!window->isEnabled());

        // The program's own event loop ends once the last window has gone;
        // the timer only ends a loop that would run on without a window.
        answers = {MessageAnswer::No};
        // Both timers fire only once exec runs, so the close happens inside the loop. The 5 s exit
        // with 99 ends only a loop that did not end on its own; exec returning 0 means the loop
        // quit when the last window closed.
        QTimer::singleShot(0, this, [this] { closeAsTheWindowManagerDoes(window.get()); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(editor() == nullptr);
        QVERIFY(!window->isVisible());
        // Every top-level widget must be hidden, and a failure names the one left. Answering No
        // also discarded New.cho.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(!QFile::exists(program->filePath(QStringLiteral("New.cho"))));
    }
};

// QTEST_MAIN makes the application and runs the private slots in order, with init and cleanup
// around each test. The moc file is included because the Q_OBJECT class is declared in this file.
QTEST_MAIN(ChordFileWindowsTest)
#include "ChordFileWindowsTest.moc"
