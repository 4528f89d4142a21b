// The Tuning and Capo menus of the Guitar neck menu, chosen with the mouse on
// the real menus, and what follows: the title, the name line, the greyed
// frets under a capo, presses there, and the settings file.

#include "ui/MainWindow.h"
#include "ui/NameLine.h"
#include "ui/NeckView.h"

#include "support/TestWindow.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace fretscape;

class TuningMenuTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTemporaryDir> folder;
    QStringList messages;

    void press(int s, int f)
    {
        const NeckCell &c = window->model().board().cell(s, f);
        QTest::mouseClick(window->neckView(), Qt::LeftButton, {},
                          QPoint(c.ButtonX + 9, c.ButtonY + 10));
    }
    void mark(const char *shape)
    {
        for (int s = 1; s <= 6; ++s) {
            if (shape[s - 1] != 'x')
                press(s, shape[s - 1] - '0');
        }
    }
    // Opens a submenu of the Guitar neck menu and clicks one of its items.
    void choose(const char *menuName, const char *itemName)
    {
        auto *menu = window->menuBar()->findChild<QMenu *>(QString::fromLatin1(menuName));
        QVERIFY(menu);
        QAction *item = window->menuAction(QString::fromLatin1(itemName));
        QVERIFY(item);
        menu->popup(window->mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QTRY_VERIFY(!menu->isVisible());
    }
    QByteArray settingsAfterClosing()
    {
        window->close();
        QFile file(folder->filePath(QStringLiteral("Fretscape.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        messages.clear();
        QVERIFY(test::WriteSettings(folder->path(), test::FirstRunSettings()));
        QVERIFY(test::StartWindow(window, test::WindowOptions(folder->path(), messages)));
    }
    void cleanup()
    {
        window.reset();
        folder.reset();
    }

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
        QCOMPARE(window->windowTitle(), QStringLiteral("Fretscape - Drop D (D2 A2 D3 G3 B3 E4)"));
        QCOMPARE(window->model().board().cell(1, 0).NoteLetter, 'D');
        mark("000232");
        QCOMPARE(window->nameLine()->best(), QStringLiteral("D"));
        QCOMPARE(settingsAfterClosing(),
                 test::FirstRunSettings().toUtf8() + "Tuning=D2 A2 D3 G3 B3 E4\n");

        // The next start-up comes back in drop D.
        QVERIFY(test::StartWindow(window, test::WindowOptions(folder->path(), messages)));
        QCOMPARE(window->model().board().tuning().OpenPitches[0], 38);
        QVERIFY(window->menuAction(QStringLiteral("Tuning-drop-d"))->isChecked());
    }

    void theCapoGreysTheFretsBelowItAndTheyIgnorePresses()
    {
        const QImage before = window->neckView()->view();
        choose("CapoMenu", "Capo-2");
        QCOMPARE(window->windowTitle(), QStringLiteral("Fretscape - capo 2"));
        const QImage after = window->neckView()->view();
        const NeckCell &open = window->model().board().cell(3, 0);
        const NeckCell &above = window->model().board().cell(3, 5);
        // Below the capo the neck is greyed; above it unchanged.
        const QPoint below(open.ButtonX + 2, open.ButtonY - 2);
        const QPoint free(above.ButtonX + 2, above.ButtonY - 2);
        QVERIFY(after.pixel(below) != before.pixel(below));
        QCOMPARE(after.pixel(free), before.pixel(free));

        press(2, 0);
        press(2, 1);
        QVERIFY(!window->model().board().cell(2, 0).Active);
        QVERIFY(!window->model().board().cell(2, 1).Active);
        press(2, 2);
        QVERIFY(window->model().board().cell(2, 2).Active);
        QCOMPARE(window->model().board().cell(2, 2).MidiNote, 47);

        QCOMPARE(settingsAfterClosing(), test::FirstRunSettings().toUtf8() + "Capo=2\n");
    }

    void aCustomTuningOutOfReachIsRefused()
    {
        // The dialog and the message are modal: a timer answers them as they show.
        QTimer poll;
        bool refused = false;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *dialog = qobject_cast<QInputDialog *>(modal)) {
                auto *field = dialog->findChild<QLineEdit *>();
                field->selectAll();
                QTest::keyClicks(field, QStringLiteral("D2 A2 D3 G3 B3 C5"));
                QTest::keyClick(field, Qt::Key_Return);
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                refused = box->text().contains(QStringLiteral("String 6 cannot be tuned to C5"));
                box->accept();
                poll.stop();
            }
        });
        poll.start(20);
        choose("TuningMenu", "Tuning-custom");
        QTRY_VERIFY(!poll.isActive());
        QVERIFY(refused);
        QVERIFY(window->model().board().tuning().standardPitches());
        QVERIFY(window->menuAction(QStringLiteral("Tuning-standard"))->isChecked());
    }
};

QTEST_MAIN(TuningMenuTest)
#include "TuningMenuTest.moc"
