// A press that arrives while the neck is being reset waits until the reset
// is done: on an X server a real click on the neck is queued (xdotool)
// before Clear runs, and must be carried out on the clean neck afterwards,
// not in the middle of the reset, where the reset would wipe it again
// while the screen shows the note.

#include "midi/RecordingMidiOutput.h"
#include "support/TestWindow.h"
#include "ui/NeckView.h"

#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>
#include <thread>

using namespace fretscape;

class ResetInputTest : public QObject
{
    Q_OBJECT

private slots:
    void pressDuringResetLandsAfterIt()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X server (run under xvfb-run)");
        QTemporaryDir folder;
        QStringList messages;
        RecordingMidiOutput midi;
        std::unique_ptr<MainWindow> window;
        QVERIFY(test::WriteSettings(folder.path(), test::FirstRunSettings()));
        QVERIFY(test::StartWindow(window, test::WindowOptions(folder.path(), messages), &midi));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        Model &model = window->model();
        const auto marked = [&model] { return model.board().cellAt(PositionIndexOf(1, 8)).Active; };
        const auto clickTheNote = [&] {
            const NeckCell &c = model.board().cellAt(PositionIndexOf(1, 8));
            const QPoint at = window->neckView()->mapToGlobal(QPoint(c.ButtonX, c.ButtonY));
            QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                       {QStringLiteral("mousemove"), QString::number(at.x()),
                                        QString::number(at.y()), QStringLiteral("click"),
                                        QStringLiteral("1")}),
                     0);
        };
        auto *clear = window->surface()->findChild<QPushButton *>(QStringLiteral("SSCommand1"));
        // The window has settled where the click lands: a plain click marks the note.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                clickTheNote();
                QTest::qWait(200);
                if (marked())
                    return true;
                QTest::mouseClick(clear, Qt::LeftButton);
                return false;
            }(),
            5000);
        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(!marked());

        // The click reaches the program's queue while it does not look.
        clickTheNote();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        QTest::mouseClick(clear, Qt::LeftButton);
        QTest::qWait(300);
        // The press came after the reset: the note it marked is still marked.
        QVERIFY(marked());
    }
};

QTEST_MAIN(ResetInputTest)
#include "ResetInputTest.moc"
