#pragma once
// The main window as start-up leaves it, for Qt tests: its files in the
// test's folder, message boxes recorded and answered with OK.

#include "ui/MainWindow.h"

#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>

namespace fretscape::test {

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
