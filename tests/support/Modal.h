#pragma once
// Driving modal windows in Qt tests: a step runs on the next modal window
// once it is up, as a user would answer it.

#include <QApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace fretscape::test {

// Runs the step on the next modal window once it is up; the step closes
// it, and a step that fails on the way closes it too.
inline void whenModal(std::function<void(QWidget *)> step)
{
    QTimer::singleShot(10, [step] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            whenModal(step);
            return;
        }
        QPointer<QWidget> window = modal;
        step(modal);
        if (window && window->isVisible()) {
            qWarning() << "left open:" << window->metaObject()->className()
                       << window->windowTitle();
            window->close();
        }
    });
}

} // namespace fretscape::test
