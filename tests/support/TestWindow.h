#pragma once
// The main window as start-up leaves it, for Qt tests: its files in the
// test's folder, message boxes recorded and answered with OK.

#include "ui/MainWindow.h"

#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>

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

// Shown and exposed; `beeps` (when given) hears the system beep.
inline std::unique_ptr<MainWindow> StartWindow(const QString &folder, QStringList &messages,
                                               std::function<void()> beeps = {})
{
    MainWindowOptions options;
    options.infoPanelMilliseconds = 0;
    options.programFolder = folder;
    options.messages = [&messages](const std::string &text, MessageIcon, MessageButtons) {
        messages << QString::fromStdString(text);
        return MessageAnswer::Ok;
    };
    options.beeps = std::move(beeps);
    auto window = std::make_unique<MainWindow>(nullptr, options);
    window->startUp();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the main window was not exposed");
    return window;
}

} // namespace fretscape::test
