#pragma once
// The main window as start-up leaves it, for Qt tests: its files in the
// test's folder, message boxes recorded and answered with OK.

#include "ui/MainWindow.h"
#include "ui/NeckView.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace fretscape::test {

// The settings file as a first run leaves it, with another neck picture if given.
inline QString FirstRunSettings(const QString &neck = QStringLiteral("Built-in"))
{
    return QStringLiteral("[General]\nBackground Colour= 8421376\nHelp Text=True\nVolume=-100\n"
                          "Rest=-30\nDuration=-400\nBackground Picture=None\n"
                          "Background Active=False\nChordfile=Built-in\nText Colour= 0\n"
                          "Guitar Neck=%1\nButtons=Built-in\n")
        .arg(neck);
}

// Puts the settings file the next start-up reads into the folder.
[[nodiscard]] inline bool WriteSettings(const QString &folder, const QString &settings)
{
    QFile ini(folder + QStringLiteral("/Fretscape.ini"));
    return ini.open(QIODevice::WriteOnly)
        && ini.write(settings.toUtf8()) == settings.toUtf8().size();
}

// A window over the folder, without the information panel's pause, whose
// message boxes are recorded in `messages` and answered with OK.
inline MainWindowOptions WindowOptions(const QString &folder, QStringList &messages)
{
    MainWindowOptions options;
    options.infoPanelMilliseconds = 0;
    options.programFolder = folder;
    options.messages = [&messages](const std::string &text, MessageIcon, MessageButtons) {
        messages << QString::fromStdString(text);
        return MessageAnswer::Ok;
    };
    return options;
}

// Makes the window, runs its start-up, shows it and waits until it is
// exposed; false when it never is.
[[nodiscard]] inline bool StartWindow(std::unique_ptr<MainWindow> &window,
                                      const MainWindowOptions &options, MidiOutput *midi = nullptr)
{
    window = std::make_unique<MainWindow>(midi, options);
    window->startUp();
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
}

// The base of a Qt test class of the main window: each test makes a fresh
// folder and opens the window over it; the window's message boxes are
// recorded in `messages`.
class WindowTest : public QObject
{
protected:
    // A fresh folder holding SETTINGS as its settings file (none if nullopt).
    [[nodiscard]] bool makeFolder(const std::optional<QString> &settings = FirstRunSettings())
    {
        folder = std::make_unique<QTemporaryDir>();
        return !settings || WriteSettings(folder->path(), *settings);
    }
    // The window started over the folder, with no message recorded yet.
    [[nodiscard]] bool openWindow()
    {
        messages.clear();
        return StartWindow(window, WindowOptions(folder->path(), messages));
    }
    // The window closed, then its folder removed.
    void closeWindowAndFolder()
    {
        window.reset();
        folder.reset();
    }

    // Opens a submenu of the window's menus (the Tuning or Capo menu) and
    // clicks one of its items.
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

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<MainWindow> window;
    QStringList messages;
};

// A press in the middle of the note button of string s, fret f.
inline void PressNote(MainWindow &window, int s, int f, Qt::MouseButton button = Qt::LeftButton)
{
    const NeckCell &c = window.model().board().cell(s, f);
    QTest::mouseClick(window.neckView(), button, {}, QPoint(c.ButtonX + 9, c.ButtonY + 10));
}

} // namespace fretscape::test
