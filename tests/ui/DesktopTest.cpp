// The program as an installed desktop program: where it finds the data it
// ships and keeps its own files, its icon, and the open window starting in
// the chord library.

#include "ui/Artwork.h"
#include "ui/MainWindow.h"
#include "ui/ProgramFolder.h"

#include <QAction>
#include <QDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QPushButton>
#include <QtTest>

using namespace fretscape;

// Test slots that build program, share and home folder layouts under one temporary root, shared by
// every slot, and check how the program finds its shipped data, picks its own folder, copies
// default settings, draws its icon and opens the chord library. Each slot uses its own top-level
// names ("build", "prefix", "first", "tree"…), so folders made by an earlier case or slot never
// change a later one.
class DesktopTest : public QObject
{
    Q_OBJECT

private:
    // Every path in these tests is made relative to this folder, which QTemporaryDir removes with
    // its contents when the test object is destroyed.
    QTemporaryDir root;

    // Creates the folder and any missing parents under the root and returns its absolute path;
    // mkpath also succeeds when the folder already exists, so making "prefix/bin" before its
    // subfolders, or twice, is harmless.
    QString make(const QString &folder)
    {
        const QString path = root.filePath(folder);
        QDir().mkpath(path);
        return path;
    }
    // Processes pending events and then delivers deferred deletes, so a dialog closed with
    // deleteLater is really gone before findChild looks for it again.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() { RegisterLayoutFonts(); }

    // Each case makes its folders, then asks for "chords" from the program's folder. For
    // "prefix/bin" only the share copy exists, so that is returned; "mixed/bin" has both, and the
    // one beside the program wins; "bare" has share/fretscape but no chords in it, so nothing is
    // found.
    void shippedDataIsFoundBesideTheProgramOrInTheInstalledShare()
    {
        struct Case {
            const char *program; // the executable's folder
            QStringList folders; // made under the root
            const char *expected; // the chord library, "" for none
        };
        const Case cases[] = {
            {"build", {"build/chords"}, "build/chords"},
            {"prefix/bin",
             {"prefix/bin", "prefix/share/fretscape/chords"},
             "prefix/share/fretscape/chords"},
            // A copy with its own library beside it uses that one.
            {"mixed/bin", {"mixed/bin/chords", "mixed/share/fretscape/chords"}, "mixed/bin/chords"},
            // An installed copy without the library, and a bare program.
            {"bare/bin", {"bare/bin", "bare/share/fretscape/buttons"}, ""},
            {"alone", {"alone"}, ""},
        };
        for (const Case &c : cases) {
            for (const QString &folder : c.folders)
                make(folder);
            // An empty expected text stands for "no folder" and becomes an empty QString to
            // compare with.
            const QString expected = *c.expected ? root.filePath(c.expected) : QString();
            QCOMPARE(ShippedDataFolderFor(root.filePath(c.program), QStringLiteral("chords")),
                     expected);
        }
    }

    // The user's data folder does not exist beforehand: the installed case must create it, which
    // the isDir check proves.
    void anInstalledCopyKeepsItsFilesInTheUsersDataFolder()
    {
        const QString userData = root.filePath(QStringLiteral("home/data/Fretscape"));
        // A build tree or a portable copy keeps them beside itself.
        const ProgramFolders build = ProgramFolderFor(make(QStringLiteral("tree/build")), userData);
        // "tree/build" has no share/fretscape/chords near it, so it counts as a build tree and
        // keeps its files in its own folder.
        QCOMPARE(build.own, root.filePath(QStringLiteral("tree/build")));
        QVERIFY(build.defaults.isEmpty());
        // Installed into a prefix it could write to: still the user's folder,
        // with the shipped data as the defaults.
        make(QStringLiteral("local/share/fretscape/chords"));
        const ProgramFolders installed
            = ProgramFolderFor(make(QStringLiteral("local/bin")), userData);
        QCOMPARE(installed.own, userData);
        QVERIFY(QFileInfo(userData).isDir());
        // The defaults are the share/fretscape folder itself, not its chords subfolder.
        QCOMPARE(installed.defaults, root.filePath(QStringLiteral("local/share/fretscape")));
    }

    // The shipped file is made read-only, so the writable check below shows that the user's copy
    // is writable even when its source is not.
    void theFirstStartCopiesTheShippedSettingsAndNeverOverwritesTheUsers()
    {
        const QString shipped = make(QStringLiteral("first/share/fretscape"));
        const QByteArray defaults = "[General]\nHelp Text=True\n";
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // An unreadable or missing file reads as "(missing)", so it can never match an expected
        // empty or real content by accident.
        const auto read = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
        };
        write(shipped + QStringLiteral("/Fretscape.ini"), defaults);
        QFile::setPermissions(shipped + QStringLiteral("/Fretscape.ini"),
                              QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        struct Case {
            const char *name;
            const char *own; // the user's file before, nullptr for none
            bool copied;
            QByteArray after;
        };
        // First start and an empty file both get the defaults copied; a file with the user's own
        // settings is left as it is and nothing is copied.
        const Case cases[] = {
            {"first start", nullptr, true, defaults},
            {"a file of the user's", "[General]\nHelp Text=False\n", false,
             "[General]\nHelp Text=False\n"},
            // What an interrupted write may leave: no settings at all.
            {"an empty file", "", true, defaults},
        };
        for (const Case &c : cases) {
            // Each case gets its own home folder, named after the case, so one case's file never
            // reaches another.
            const QString user = make(QStringLiteral("first/home/") + QLatin1String(c.name));
            const QString own = user + QStringLiteral("/Fretscape.ini");
            if (c.own)
                write(own, c.own);
            // The first folder is where the user's settings live, the second holds the shipped
            // defaults; the result tells whether a copy was made.
            QCOMPARE(CopyDefaultSettings({user, shipped}), c.copied);
            QCOMPARE(read(own), c.after);
            QVERIFY2(QFileInfo(own).isWritable(), c.name);
        }
        // A build tree or a portable copy has no defaults: nothing is made.
        const QString tree = make(QStringLiteral("first/tree"));
        // With an empty defaults folder there is nothing to copy: the call returns false and
        // creates no file.
        QVERIFY(!CopyDefaultSettings({tree, {}}));
        QVERIFY(!QFileInfo::exists(tree + QStringLiteral("/Fretscape.ini")));
    }

    // The icon must offer exactly these six sizes, in this order.
    void theIconShowsAGreenAndAYellowNoteAtEverySize()
    {
        const QIcon icon = ProgramIcon();
        const QList<QSize> sizes{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(icon.availableSizes(), sizes);
        for (const QSize &size : sizes) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            // Sample points are given on a 64-pixel grid and scaled to each size: at 16 px, (15,
            // 19) becomes pixel (3, 4) and (46, 41) becomes (11, 10).
            const auto at = [&](qreal x, qreal y) {
                return image.pixelColor(qFloor(x * size.width() / 64),
                                        qFloor(y * size.height() / 64));
            };
            // The balls' lit upper parts, before and behind the fret.
            const QColor green = at(15, 19);
            const QColor yellow = at(46, 41);
            QVERIFY2(green.green() > green.red() + 40 && green.green() > green.blue() + 40,
                     qPrintable(green.name()));
            QVERIFY2(yellow.red() > 180 && yellow.green() > 140 && yellow.blue() < 120,
                     qPrintable(yellow.name()));
            // The top-left corner must be fully transparent at every size.
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        }
    }

    // The message callback answers Ok to everything, so no message box blocks the test; the chord
    // library folder is replaced by the FRETSCAPE_CHORD_LIBRARY build path.
    void theOpenWindowStartsInTheChordLibraryAndLoadsFromIt()
    {
        QTemporaryDir program;
        MainWindowOptions options;
        options.infoPanelMilliseconds = 0;
        options.programFolder = program.path();
        options.messages
            = [](const std::string &, MessageIcon, MessageButtons) { return MessageAnswer::Ok; };
        MainWindow window(nullptr, options);
        Model::StartUpOptions startUp = StartUpFolders(program.path());
        startUp.chordLibraryFolder = FRETSCAPE_CHORD_LIBRARY;
        window.startUp(startUp);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The action opens the "FinnFil" dialog; settle lets it be created before it is looked
        // for.
        window.findChild<QAction *>(QStringLiteral("EditAkkFil"))->trigger();
        settle();
        auto *open = window.findChild<QDialog *>(QStringLiteral("FinnFil"));
        QVERIFY(open != nullptr);
        auto *list = open->findChild<QListView *>(QStringLiteral("File1"));
        auto *files = static_cast<QFileSystemModel *>(list->model());
        // The file list must start in the chord library itself.
        QCOMPARE(files->filePath(list->rootIndex()), QStringLiteral(FRETSCAPE_CHORD_LIBRARY));
        // QFileSystemModel fills its rows in the background, so the count is polled until the
        // library's two entries are listed.
        QTRY_VERIFY(files->rowCount(list->rootIndex()) == 2);
        list->setCurrentIndex(files->index(files->rootPath() + QStringLiteral("/Scales.cho")));
        QTest::mouseClick(open->findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        settle();
        // After the button press the dialog has been deleted, not just hidden.
        QVERIFY(window.findChild<QDialog *>(QStringLiteral("FinnFil")) == nullptr);
        QCOMPARE(window.model().chordSets().origin(),
                 std::string(FRETSCAPE_CHORD_LIBRARY) + "/Scales.cho");
        // The loaded table must hold more than 80 chords, showing that Scales.cho was really read.
        QVERIFY(window.model().chordSets().table().ChordCount() > 80);
    }
};

// QTEST_MAIN creates the application and runs every private slot in order; the moc include is
// needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
